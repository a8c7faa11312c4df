#pragma once
// Shares the rows of a large picture among worker threads. Painting a pixel reads only the
// painting's own inputs and writes only that pixel, so every worker keeps to its rows and the
// picture comes out the same as painted on one thread.
#include <cstddef>
#include <functional>

namespace app::art {

// How many threads are worth starting for `pixels` pixels: one for anything the size of a sprite
// (sprites are already painted several at once), up to eight for a picture the size of the track.
int RowBandWorkers(std::size_t pixels);

// Calls `rows(from, to)` for bands of rows covering [y0, y1) once each, on `workers` threads.
void InRowBands(int y0, int y1, int workers, const std::function<void(int from, int to)>& rows);

}  // namespace app::art
