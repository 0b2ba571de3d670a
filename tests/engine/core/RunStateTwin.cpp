// A file-private state named as one of RunStateTest.cpp: another type of the same name.

#include "engine/core/RunState.h"

namespace {
struct Twin {
    double wider[8] = {};
};
}  // namespace

namespace run_state_test {
void RegisterTheOtherTwin() { kesh::RunState::Register<Twin>(); }
}  // namespace run_state_test
