/*
 * Registers the counting motion's field and its Finish method by name.
 */
#include "tests/game/minigames/MiniGameFixture.h"

KESH_TYPE(kesh::test::CountingMotion) {
    using T = kesh::test::CountingMotion;
    KESH_FIELDS(T, seconds);
    t.Method("Finish", &T::Finish);
}
