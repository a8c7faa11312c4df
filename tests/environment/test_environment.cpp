// Linked into every test executable: what each test process needs in its environment, whether it
// runs under CTest or by hand. (A list given to gtest_discover_tests as ENVIRONMENT arrives split
// into separate properties, so only its first entry would count.)
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        // No display and no sound card needed.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The painted art is kept in the build tree, so a test run paints it once for all its processes.
        setenv("CARMERGE_ART_CACHE", CARMERGE_TEST_ART_CACHE, 0);
    }
} const environment;

}  // namespace
