#include "tests/game/world/EventProbe.h"

KESH_TYPE(kesh::test::ProbeEvent) { t.Field("label", &kesh::test::ProbeEvent::label); }
