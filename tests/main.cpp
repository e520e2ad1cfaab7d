/*
 * Registers the program's types, then runs the Google Test suite.
 */
#include <gtest/gtest.h>

#include "app/all_types.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    app::RegisterAllTypes();
    return RUN_ALL_TESTS();
}
