#pragma once
// What a command of the automation protocol answers: one line of text, or an error that starts
// with "error:"; and the words it was given after its name.
#include <string>
#include <utility>
#include <vector>

namespace app {

struct CommandResult {
    std::string text;
    bool error = false;

    static CommandResult Ok(std::string text = "ok") { return {std::move(text), false}; }
    static CommandResult Error(std::string message) { return {"error: " + std::move(message), true}; }
};

using CommandArgs = std::vector<std::string>;

}  // namespace app
