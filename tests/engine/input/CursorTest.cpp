/*
 * Checks that the cursor's lock mode can be set and read back without hiding the cursor, and that
 * a restart returns both settings to their defaults.
 */
#include "engine/input/Cursor.h"

#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class CursorTest : public EngineTest {};

TEST_F(CursorTest, AHeadlessRunKeepsTheStateAndTheNextRunStartsShownAndFree) {
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    for (CursorLockMode mode : {CursorLockMode::Locked, CursorLockMode::Confined, CursorLockMode::None}) {
        Cursor::lockState(mode);
        EXPECT_EQ(Cursor::lockState(), mode);
        EXPECT_TRUE(Cursor::visible()) << "a lock leaves the visibility alone";
    }
    // Both settings leave their defaults first, so the checks after Restart prove a reset.
    Cursor::visible(false);
    Cursor::lockState(CursorLockMode::Locked);
    Restart();
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

}  // namespace
}  // namespace kesh::test
