#pragma once
// Rooms of triggers and actions built in code on the world fixture, with a probe action that
// records when it is executed and when it runs, on a clock of 1/8 s frames.

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {

// Writes "enter NAME@T" when executed and "run NAME@T" when it runs (T in seconds); `hold` keeps
// it from running over. It checks that no other probe runs inside its own run.
class ProbeAction : public world::BaseAction {
    KESH_OBJECT(ProbeAction, world::BaseAction)
public:
    static inline std::vector<std::string>* journal = nullptr;
    static inline bool inside = false;
    bool hold = false;

    void OnEnter() override {
        Write("enter");
        BaseAction::OnEnter();
    }
    void RunningLogic() override {
        EXPECT_FALSE(inside) << "re-entrant run of " << gameObject()->name;
        inside = true;
        Write("run");
        inside = false;
        if (!hold) RunOver();
    }

private:
    void Write(const char* what) {
        if (journal) journal->push_back(std::string(what) + " " + gameObject()->name + "@" + Seconds(Time::time()));
    }

public:
    static std::string Seconds(float seconds) {
        std::string text = std::to_string(seconds);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

class StateMachineTest : public WorldTest {
protected:
    void SetUp() override {
        frameDelta = 0.125f;
        WorldTest::SetUp();
        ProbeAction::journal = &journal;
    }
    void TearDown() override {
        ProbeAction::journal = nullptr;
        WorldTest::TearDown();
    }

    // An inactive object under `parent` (a room root until Activate).
    GameObject* Node(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        if (!parent) go->SetActive(false);
        return go;
    }
    ProbeAction* Probe(const std::string& name, GameObject* parent, float delay = 0, float wait = 0) {
        auto* probe = Node(name, parent)->AddComponent<ProbeAction>();
        probe->delayTime = delay;
        probe->waitTime = wait;
        return probe;
    }
    template <class T>
    T* Add(const std::string& name, GameObject* parent) {
        return Node(name, parent)->AddComponent<T>();
    }
    static void Activate(GameObject* root) { root->SetActive(true); }
    // A room whose trigger starts on demand: `first` and then the probe Next.
    template <class T>
    T* Room(GameObject*& room) {
        room = Node("Room");
        trigger = room->AddComponent<world::StatusTrigger>();
        trigger->triggerType = 0;
        T* first = Add<T>("First", room);
        Probe("Next", room);
        return first;
    }

    static void SetDoor(const std::string& value) { GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "door", value)); }
    static StatusParam Door(const std::string& value = "1") { return StatusParam(SaveType::GameStatus, "door", value); }

    // The journal lines of one kind ("enter" or "run").
    std::vector<std::string> Lines(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.rfind(kind + " ", 0) == 0) out.push_back(line.substr(kind.size() + 1));
        return out;
    }

    std::vector<std::string> journal;
    world::StatusTrigger* trigger = nullptr;
};

}  // namespace kesh::test
