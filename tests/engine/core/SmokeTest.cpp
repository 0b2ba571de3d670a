/*
 * Passes whenever the test program compiles, links and starts at all.
 */
#include "tests/support/EngineFixture.h"
using namespace kesh;
TEST(Smoke, Builds) { SUCCEED(); }
