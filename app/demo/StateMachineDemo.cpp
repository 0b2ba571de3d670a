/*
 * Logs in, puts a prompt on a label, then polls the save file until the watched status turns up in
 * it. The check reads the file on disk, not the live state, so the label changes only after a
 * write. `saved` ends the polling for good.
 */
#include "app/demo/StateMachineDemo.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonIO.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/screens/GUIControl.h"
#include "game/world/status/SaveDataStarter.h"

namespace kesh::demo {

void StateMachineDemo::Start() {
    // The callback may run after the component is gone, so it holds a Ptr and tests it.
    Ptr<StateMachineDemo> self(this);
    Keshgame::BaseLoginFlow* flow = SaveDataStarter::CheckLoginFlow(
        [self] {
            if (self) self->Show(self->prompt);
        },
        [](const std::string& reason) { Debug::LogError("登录失败：" + reason); });
    // Covers a login that has already succeeded when the call returns; showing the same prompt
    // twice does no harm.
    if (flow && flow->IsSuccess()) Show(prompt);
}

void StateMachineDemo::OpenWindow(std::string name) {
    Debug::Log("state machine demo: window " + name);
    GUIControl::OpenWindow(name);
}

void StateMachineDemo::Show(const std::string& text) {
    if (GameObject* label = GameObject::Find(statusLabel))
        if (auto* t = label->GetComponent<Text>()) t->SetText(text);
}

void StateMachineDemo::Update() {
    if (saved || Time::time() < nextCheck) return;
    // Limits parsing to about four times a second: a check at 10 s puts the next at 10.25 s.
    nextCheck = Time::time() + 0.25f;
    JsonReadResult read =
        JsonIO::ParseFile((std::filesystem::path(Application::persistentDataPath()) / "savedatas" / "savedata.sav").string());
    // A missing or unreadable file only ends this check; the next one tries again.
    if (!read) return;
    const nlohmann::json& file = *read.json;
    if (!file.is_object() || !file.contains("GameStatusSaveManager") || !file["GameStatusSaveManager"].is_string()) return;
    // The manager's entry is JSON stored as a string inside the JSON file, hence the second parse.
    const auto entry = JsonIO::Parse(file["GameStatusSaveManager"].get<std::string>(), true);
    // The quotes make it match a whole name: "Bell" is not found in "Bell2".
    if (!entry || entry->dump().find("\"" + watchedStatus + "\"") == std::string::npos) return;
    saved = true;
    Debug::Log("state machine demo: the working file holds " + watchedStatus);
    Show("Saved: " + watchedStatus);
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::StateMachineDemo) {
    KESH_FIELDS(kesh::demo::StateMachineDemo, watchedStatus, statusLabel, prompt);
    t.Method("OpenWindow", &kesh::demo::StateMachineDemo::OpenWindow);
}
