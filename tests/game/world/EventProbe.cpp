/*
 * Registers ProbeEvent with the type system, listing label as its field.
 */
#include "tests/game/world/EventProbe.h"

KESH_TYPE(kesh::test::ProbeEvent) { KESH_FIELDS(kesh::test::ProbeEvent, label); }
