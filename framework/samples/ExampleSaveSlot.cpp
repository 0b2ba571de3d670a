/*
 * Runs a page of save slots, each item showing and changing one named slot through
 * SaveSlotManager. The page builds its items on the first show and refreshes them on every show;
 * between shows, an enabled item redraws itself when the manager reports its slot as changed.
 * Saving waits for the end of the frame, then stores a screenshot and a small JSON description,
 * which Refresh later reads back. The page's test text is separate: it lives in SaveDataManager
 * and is redrawn on show and on reload.
 */
#include "framework/samples/ExampleSaveSlot.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
#include "engine/input/Input.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/util/KeshTool.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SaveSlotManager.h"

namespace kesh {

using Keshgame::SaveDataManager;
using Keshgame::SaveSlotManager;

namespace {
constexpr const char* kTestKey = "Test";

void SetShown(const Ptr<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

// ---- slot record ------------------------------------------------------------------------------------

std::string ExampleSaveSlotItem::SlotParam::ToJson() const { return nlohmann::json{{"time", time}, {"slotName", slotName}}.dump(); }

std::optional<ExampleSaveSlotItem::SlotParam> ExampleSaveSlotItem::SlotParam::FromJson(const std::string& json) {
    std::optional<nlohmann::json> parsed = kesh::JsonIO::Parse(json, true);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& tree = *parsed;
    // A field of the wrong type reads as empty, just like a missing one: {"time": 5, "slotName":
    // "Slot1"} gives an empty time and the name Slot1.
    auto text = [&tree](const char* key) {
        auto it = tree.find(key);
        return it != tree.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return SlotParam{text("time"), text("slotName")};
}

std::string ExampleSaveSlotItem::LocalTimeNow() {
    // A replacement set through Now() wins over the system clock, and its text is returned as it
    // is, without a check of the form.
    if (Now()) return Now()();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format yields 19 characters for a four-digit year, so with the terminator it fits well
    // within 32.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return buffer;
}

// ---- slot item --------------------------------------------------------------------------------------

void ExampleSaveSlotItem::OnAwake() {
    BaseObject::OnAwake();
    if (saveBtn) saveBtn->onClick.AddListener(Delegate<void()>(this, &ExampleSaveSlotItem::OnClickSave));
    if (loadBtn) loadBtn->onClick.AddListener(Delegate<void()>(this, &ExampleSaveSlotItem::OnClickLoad));
    if (deleteBtn) deleteBtn->onClick.AddListener(Delegate<void()>(this, &ExampleSaveSlotItem::OnClickDelete));
}

void ExampleSaveSlotItem::OnEnabled() {
    BaseObject::OnEnabled();
    // Added here and removed in OnDisabled with the same object and method, so the manager's list
    // holds the item only while it is enabled. Changes made in between are picked up by the
    // Refresh that the page runs on show.
    SaveSlotManager::OnSlotChangedHandle().Add(Delegate<void(const std::string&)>(this, &ExampleSaveSlotItem::OnSlotChanged));
}

void ExampleSaveSlotItem::OnDisabled() {
    SaveSlotManager::OnSlotChangedHandle().Remove(Delegate<void(const std::string&)>(this, &ExampleSaveSlotItem::OnSlotChanged));
    BaseObject::OnDisabled();
}

void ExampleSaveSlotItem::OnSlotChanged(const std::string& changed) {
    if (changed == slotName) Refresh();
}

void ExampleSaveSlotItem::Refresh() {
    SetShown(saveBtn, true);
    Keshgame::SlotDescriptionData* descriptions = SaveSlotManager::SlotDescriptionData();
    // Without description data the slot counts as unsaved: load and delete are hidden, and the
    // text becomes EmptyText.
    bool saved = descriptions && descriptions->HasSlotParam(slotName);
    SetShown(loadBtn, saved);
    SetShown(deleteBtn, saved);
    icon.reset();
    if (saved) {
        const Keshgame::SlotSaveParam* picture = descriptions->GetSlotSaveParam(slotName);
        if (picture && !picture->iconPng.empty()) {
            auto loaded = std::make_unique<Texture2D>(2, 2);
            // A picture that fails to load leaves icon null, and the slot still shows as saved.
            if (loaded->LoadImage(std::string(picture->iconPng.begin(), picture->iconPng.end()))) icon = std::move(loaded);
        }
    }
    // The item keeps ownership through icon while the image only refers to it, so icon has to live
    // as long as it is displayed. With no picture this clears the texture.
    if (iconImg) iconImg->texture = Ptr<Texture2D>(icon.get());
    if (!infoText) return;
    if (!saved) {
        infoText->SetText(EmptyText);
        return;
    }
    // A description that cannot be parsed falls back to empty fields and shows as a lone "_"; a
    // normal one reads like Slot1_2026-12-27T00:41:05.
    SlotParam param = SlotParam::FromJson(descriptions->GetSlotParam(slotName)).value_or(SlotParam{});
    infoText->SetText(param.slotName + "_" + param.time);
}

void ExampleSaveSlotItem::OnClickSave() { StartCoroutine(SaveAtEndOfFrame()); }

Routine ExampleSaveSlotItem::SaveAtEndOfFrame() {
    // Capturing waits until the frame has been drawn, so the screenshot shows a finished picture.
    co_await WaitForEndOfFrame{};
    std::unique_ptr<Texture2D> capture =
        KeshTool::CaptureScreenshot(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    SlotParam param{LocalTimeNow(), slotName};
    Keshgame::SlotParamData data;
    // A failed capture does not stop the save; iconPng stays empty, which Refresh treats as having
    // no picture.
    if (capture) {
        std::string png = capture->EncodeToPNG();
        data.iconPng.assign(png.begin(), png.end());
    }
    data.info = param.ToJson();
    std::string name = slotName;
    // Both callbacks capture nothing, so they do not depend on this item. They only log; the
    // redraw comes through OnSlotChanged.
    SaveSlotManager::SaveSlot(
        name, &data, [](const std::string& saved) { Debug::Log("存储成功:" + saved); },
        [](const std::string& failed, const std::string& reason) { Debug::LogError("存储失败:" + failed + "===" + reason); });
}

void ExampleSaveSlotItem::OnClickLoad() { SaveSlotManager::LoadSlot(slotName); }

void ExampleSaveSlotItem::OnClickDelete() { SaveSlotManager::DeleteSlot(slotName); }

// ---- slot page --------------------------------------------------------------------------------------

void ExampleSaveSlot::OnEnabled() {
    KeshView::OnEnabled();
    SaveDataManager::defaultEvent().OnReloadHandle.Add(Delegate<void()>(this, &ExampleSaveSlot::OnReload));
}

void ExampleSaveSlot::OnDisabled() {
    SaveDataManager::defaultEvent().OnReloadHandle.Remove(Delegate<void()>(this, &ExampleSaveSlot::OnReload));
    KeshView::OnDisabled();
}

void ExampleSaveSlot::OnShowIng(const ScreenArgs& args) {
    KeshView::OnShowIng(args);
    // The optional tells "not built yet" from "built but empty", so the items are made once and
    // reused on later shows.
    if (!_slotItems) CreateItems();
    for (const Ptr<ExampleSaveSlotItem>& item : *_slotItems)
        if (item) item->Refresh();
    RefreshTest();
}

void ExampleSaveSlot::CreateItems() {
    // Filled before the early return, because OnShowIng dereferences the list right after this
    // call. If the parent or template is unset, the list stays empty and later shows do not try
    // again.
    _slotItems.emplace();
    if (!slotParent || !slotItem) return;
    KeshTool::CleanChildren(slotParent.get());
    for (int i = 1; i <= SlotCount; ++i) {
        auto* item = KeshTool::Instance<ExampleSaveSlotItem>(slotItem.get(), slotParent.get());
        if (!item) continue;
        // The names run from Slot1 to Slot4 and double as the keys for saving, loading and
        // deleting, so changing the pattern makes the items address other slots.
        item->gameObject()->name = "Slot" + std::to_string(i);
        item->slotName = item->gameObject()->name;
        _slotItems->push_back(Ptr<ExampleSaveSlotItem>(item));
    }
}

void ExampleSaveSlot::RefreshTest() {
    if (textField) textField->SetText(std::string("测试数据：") + SaveDataManager::GetData(kTestKey, ""));
}

void ExampleSaveSlot::ClickSave() {
    // Only the store is written here; textField follows at the next RefreshTest.
    if (inputField) SaveDataManager::SetData(kTestKey, inputField->text);
}

void ExampleSaveSlot::ClickBack() { GUIControl::ChangeView(ScreenName::Menu); }

}  // namespace kesh

KESH_TYPE(kesh::ExampleSaveSlotItem) {
    using I = kesh::ExampleSaveSlotItem;
    // slotName is registered as well, but CreateItems overwrites it on the items it makes.
    KESH_FIELDS(I, saveBtn, loadBtn, deleteBtn, iconImg, infoText, slotName);
    t.Method("OnClickSave", &I::OnClickSave);
    t.Method("OnClickLoad", &I::OnClickLoad);
    t.Method("OnClickDelete", &I::OnClickDelete);
}

KESH_TYPE(kesh::ExampleSaveSlot) {
    using S = kesh::ExampleSaveSlot;
    // _slotItems is not among the fields; CreateItems fills it at run time.
    KESH_FIELDS(S, slotItem, slotParent, inputField, textField);
    t.Method("ClickSave", &S::ClickSave);
    t.Method("ClickBack", &S::ClickBack);
}
