/*
 * Tests that splitting a range of rows among workers hands out each row exactly once. Every row
 * has its own counter, and the range is half-open, so y1 itself is never painted.
 */
#include "app/art/row_bands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(RowBands, EveryRowIsPaintedOnceWhateverTheWorkers) {
    struct Case {
        int y0, y1, workers;
    };
    const Case cases[] = {{0, 1, 8},    {0, 15, 3},  {0, 16, 2}, {5, 1000, 8},
                          {-20, 37, 4}, {0, 500, 1}, {3, 3, 4}};
    for (const Case& c : cases) {
        // Counters are atomic because bands may run on several threads. Rows are shifted by y0, so
        // row -20 uses slot 0.
        std::vector<std::atomic<int>> painted(static_cast<size_t>(c.y1 - c.y0 + 1));
        bool outside = false;
        app::art::InRowBands(c.y0, c.y1, c.workers, [&](int from, int to) {
            // An empty band counts as a fault too, so the range 3 to 3 must bring no call at all.
            if (from < c.y0 || to > c.y1 || from >= to) outside = true;
            for (int y = from; y < to && !outside; ++y) ++painted[static_cast<size_t>(y - c.y0)];
        });
        EXPECT_FALSE(outside) << c.y0 << ".." << c.y1;
        for (int y = c.y0; y < c.y1; ++y) EXPECT_EQ(painted[static_cast<size_t>(y - c.y0)], 1) << "row " << y;
    }
}

}  // namespace
