#pragma once
// A 64-bit digest of everything a frame's draw list puts on screen, so the window can leave the
// screen as it is when nothing has changed since the frame it last drew (an idle game then
// costs next to nothing to show).
#include <cstdint>

#include "engine/core/math.h"

namespace engine {
struct DrawList;
}

namespace app {

std::uint64_t Fingerprint(const engine::DrawList& list, engine::Color background, int fieldWidth,
                          int fieldHeight);

}  // namespace app
