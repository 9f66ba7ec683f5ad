#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // A test program run on its own, from any folder, finds the content of the tree it was built
    // from and draws as it does under ctest; the variables, when set, say otherwise.
    ::setenv("ZORBLY_CONTENT", ZORBLY_SOURCE_CONTENT, 0);
    ::setenv("LP_NUM_THREADS", "0", 0);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
