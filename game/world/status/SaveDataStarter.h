#pragma once
// SaveDataStarter: the game's login. CheckLoginFlow opens the save files through the framework's
// login flow and, once that succeeds, registers SaveDataListener on the working store; the
// listener holds the fourteen game save managers in a fixed order, so every save, load and delete
// of the working store reaches them in that order and each reads its entry at once.
// SaveDataGetter reads the save flag and wipes the working save.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "framework/data/BaseLoginFlow.h"
#include "framework/data/SubSaveData.h"

namespace kesh {

class SaveDataStarter : public MonoBehaviour {
    KESH_OBJECT(SaveDataStarter, MonoBehaviour)
public:
    // No data of its own: its children are the game's save managers.
    class SaveDataListener : public Keshgame::SubSaveData<SaveDataListener> {
    protected:
        void OnInitHandle() override;
        void OnDataDeletedHandle() override;
    };

    // Text for the debug print.
    std::string context;

    // The login flow, held for the run. A second call after a successful login returns it and
    // calls neither handler; a call while a login runs is ignored by the flow.
    static Keshgame::BaseLoginFlow* CheckLoginFlow(Keshgame::BaseLoginFlow::SuccessHandle successHandle,
                                                   Keshgame::BaseLoginFlow::FailHandle failHandle);
    static void CleanLoginFlow() { Run().holdsFlow = false; }
    // The held flow; none before the first check, after CleanLoginFlow or once the framework
    // dropped its flow.
    static Keshgame::BaseLoginFlow* LoginFlow();
    void Text();

    struct RunData {
        // The flow itself stays with the framework's holder, which may drop it.
        bool holdsFlow = false;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
    // Made at every engine start after the framework's state: installs the game's status checks.
    struct StatusServicesRun {
        StatusServicesRun();
    };
};

class SaveDataGetter {
public:
    static constexpr const char* saveKey = "HasSave";
    static constexpr const char* saveChangeKey = "SaveChange";
    static constexpr const char* saveChangedKey = "SaveChangeOver";

    // The working store holds "HasSave" as true.
    static bool HasSaveData();
    // Deletes everything in the working store (every manager's deletion hook runs) and saves it.
    static void DeleteSaveData();
};

}  // namespace kesh
