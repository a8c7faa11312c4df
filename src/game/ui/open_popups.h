#pragma once
// Which popups and panels are open, by controller class name in the order they opened (topmost
// last), for tools: each one says when it opens and when it has closed.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class OpenPopups {
  public:
    // Opening one that is open already puts it on top.
    static void Opened(std::string_view name);
    static void Closed(std::string_view name);
    static const std::vector<std::string>& Names();
};

}  // namespace game
