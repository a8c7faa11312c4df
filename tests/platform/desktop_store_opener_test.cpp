// Only a plain web or store address goes to the desktop's opener.
#include "platform/desktop_store_opener.h"

#include <gtest/gtest.h>

namespace {

// Runs the address check over a table of accepted and refused addresses, naming the address when a
// row fails.
TEST(StoreAddress, OnlyAPlainWebOrStoreAddressIsOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // An accepted scheme is not enough: a space or line break later in the address refuses it too,
    // as the two example.org rows show.
    for (Case c : {Case{"market://details?id=io.carmerge.game", true},
                   Case{"https://example.org/carmerge", true}, Case{"http://example.org/a?b=c&d=e", true},
                   Case{"", false}, Case{"--help", false}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"https://example.org/a b", false},
                   Case{"https://example.org/\n--x", false}, Case{"/usr/bin/xterm", false}}) {
        EXPECT_EQ(platform::IsOpenableStoreAddress(c.url), c.openable) << c.url;
    }
}

}  // namespace
