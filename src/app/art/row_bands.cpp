#include "app/art/row_bands.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace app::art {

int RowBandWorkers(std::size_t pixels) {
    constexpr std::size_t kWorthSharing = std::size_t{1} << 18;  // a 512 by 512 picture
    if (pixels < kWorthSharing) return 1;
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores ? cores : 2u, 1u, 8u));
}

void InRowBands(int y0, int y1, int workers, const std::function<void(int from, int to)>& rows) {
    if (y1 <= y0) return;
    if (workers <= 1) {
        rows(y0, y1);
        return;
    }
    // Small bands taken in turn, so a worker whose rows are mostly empty takes more of them.
    constexpr int kBand = 16;
    std::atomic<int> next{y0};
    auto work = [&] {
        for (int from = next.fetch_add(kBand); from < y1; from = next.fetch_add(kBand))
            rows(from, std::min(y1, from + kBand));
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace app::art
