#pragma once
// The save-slot page of the sample application: four slot items (save, load, delete, the slot's
// picture and its description) and a test value of the working store, written from a text input.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/KeshScreen.h"

namespace kesh {

class ExampleSaveSlotItem : public BaseObject {
    KESH_OBJECT(ExampleSaveSlotItem, BaseObject)
public:
    // What a slot's description holds, as JSON.
    struct SlotParam {
        std::string time;
        std::string slotName;
        std::string ToJson() const;
        // Missing fields read as empty; none for text that is not a JSON object.
        static std::optional<SlotParam> FromJson(const std::string& json);
    };

    static constexpr const char* EmptyText = "空空如也";
    // The local time in sortable form (2026-12-27T00:41:05); tests may replace it.
    static std::function<std::string()>& Now() { return Run().Now; }
    static std::string LocalTimeNow();

    Ptr<Button> saveBtn;
    Ptr<Button> loadBtn;
    Ptr<Button> deleteBtn;
    Ptr<RawImage> iconImg;
    Ptr<Text> infoText;
    std::string slotName;

    void OnAwake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    // At the end of the frame: captures the screen and saves the slot with it.
    void OnClickSave();
    void OnClickLoad();
    void OnClickDelete();

private:
    Routine SaveAtEndOfFrame();
    void OnSlotChanged(const std::string& changed);
    // The picture shown by iconImg.
    std::unique_ptr<Texture2D> icon;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<std::string()> Now;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class ExampleSaveSlot : public KeshView {
    KESH_OBJECT(ExampleSaveSlot, KeshView)
public:
    static constexpr int SlotCount = 4;

    Ptr<GameObject> slotItem;
    Ptr<Transform> slotParent;
    Ptr<InputField> inputField;
    Ptr<Text> textField;
    // Made on the first show.
    std::optional<std::vector<Ptr<ExampleSaveSlotItem>>> _slotItems;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnShowIng(const ScreenArgs& args) override;
    // The input's text under "Test" in the working store.
    void ClickSave();
    void ClickBack();
    void RefreshTest();

private:
    void OnReload() { RefreshTest(); }
    void CreateItems();
};

}  // namespace kesh
