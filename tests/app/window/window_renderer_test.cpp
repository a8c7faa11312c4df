/*
 * Checks renderer names against the expected verdict; the AMD card's string contains "LLVM 15.0.6"
 * just as the llvmpipe one contains LLVM, so a match on that word alone would fail here.
 */
#include "app/window/window_renderer.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowRenderer, TellsSoftwareRasterisersFromGraphicsCards) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    for (Case c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
          Case{"Software Rasterizer", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
          Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
          Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false}, Case{"", false}})
        EXPECT_EQ(app::IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
