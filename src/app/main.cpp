/*
 * Turns the command line into one run mode and returns that mode's result as the exit status. A
 * parse error stops the program with status 2 before a mode starts, with the usage on standard
 * error; asking for help prints the same usage to standard output and succeeds.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_runner.h"
#include "app/render/screenshot_runner.h"
#include "app/simulator/simulate_runner.h"
#include "app/window/window_runner.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "carmerge: " << parsed.error << "\n" << app::UsageText();
        return 2;
    }
    // This refers into `parsed`, which lives until main returns, so the runners can take it by
    // reference.
    const app::Options& options = parsed.options;
    switch (options.mode) {
        case app::Mode::Help:
            std::cout << app::UsageText();
            return 0;
        case app::Mode::Headless:
            return app::RunHeadless(options, std::cin, std::cout, std::cerr);
        case app::Mode::Play:
            return app::RunWindow(options, std::cerr);
        case app::Mode::Screenshot:
            return app::RunScreenshot(options, std::cout, std::cerr);
        case app::Mode::Simulate:
            // Hours of play log a great deal; the summary is what the designer reads.
            engine::Log::SetStderrLevel(engine::LogLevel::Error);
            return app::RunSimulate(options, std::cout, std::cerr);
    }
    // Each case above returns, so this serves only a mode value that has no case.
    return 0;
}
