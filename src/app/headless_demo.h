#pragma once
// A short run of the engine with no window, printing what happened: what `carmerge` plays
// until the window exists.
#include <cstdint>
#include <iosfwd>

namespace app {

int RunHeadlessDemo(std::ostream& out, std::uint64_t seed);

}  // namespace app
