// The main of every test program: the libraries it links register first, then the tests run.

#include <gtest/gtest.h>

#include "engine/core/Registration.h"

int main(int argc, char** argv) {
    kesh::RegisterLinkedTypes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
