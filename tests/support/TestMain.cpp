// The main of every test program: the libraries it links register first, then the tests run.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Registration.h"

int main(int argc, char** argv) {
    // Tests never reach the desktop's secret store; the one test of it starts a bus of its own.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    kesh::RegisterLinkedTypes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
