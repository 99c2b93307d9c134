/*
 * Runs the tests within one offscreen Qt application, after Google Test has taken its own flags
 * from argv.
 */
#include <gtest/gtest.h>

#include "support/engine/Offscreen.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const test::Offscreen offscreen(argc, argv);
    return RUN_ALL_TESTS();
}
