#pragma once
// Shared fixture of the tween tests: quarter-second frames (factors add up exactly) and the
// settings asset present.

#include "engine/core/GameObject.h"
#include "framework/tween/FinishedCallbackList.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class TweenTest : public EngineTest {
protected:
    TweenTest() { frameDelta = 0.25f; }

    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/KeshTweenSetting.json", R"({"type": "KeshTweenSetting", "fields": {}})");
        Step();
    }

    TweenCallback Counter(int& count, const char* key = "count") {
        return TweenCallback(&count, key, [&count] { ++count; });
    }
};

}  // namespace kesh::test
