/*
 * Keeps one index into a list of strings and builds, on demand, a pop-up of clickable rows to
 * change it. Click, submit and the exported Show method lead to Show, which hangs a full-canvas
 * cover with the list inside it from the root canvas. The handle to that cover, `blocker`, is also
 * the open or closed state: Show does nothing while it is set, and Hide clears it. A row's click
 * goes through Choose to Set, where the index is clamped, the caption refreshed and a change
 * reported.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/scene/ContentReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace kesh {

// Running the old index through Set fits it to the new list without telling listeners: index 4
// with three new options becomes 2, and -1 from an empty list becomes 0.
void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    Set(valueField, false);
}

// The range check matters because `valueField` is public and also filled under the name "value",
// neither of which clamps. The returned reference points into `options`, so it lasts only until
// that list changes.
const std::string& Dropdown::CaptionText() const {
    static const std::string none;
    return valueField >= 0 && valueField < static_cast<int>(options.size()) ? options[static_cast<size_t>(valueField)] : none;
}

void Dropdown::RefreshShownValue() {
    if (captionText) captionText->text = CaptionText();
}

void Dropdown::Set(int index, bool notify) {
    const int clamped = options.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != valueField;
    valueField = clamped;
    // Done even when the index stays the same, since the text behind it may have been replaced by
    // SetOptions.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(valueField);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !itemTemplate || options.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (!canvas || !own) return;
    Canvas* root = canvas->rootCanvas();

    // The blocker takes every click outside the list, last on the root canvas so it draws on top.
    GameObject* cover = GameObject::Create("DropdownList", root->transform(), true);
    auto* coverRect = static_cast<RectTransform*>(cover->transform());
    coverRect->anchorMin = {0, 0};
    coverRect->anchorMax = {1, 1};
    coverRect->sizeDelta = {0, 0};
    auto* shade = cover->AddComponent<Image>();
    // Invisible, but still a graphic, which gives the raycast something to hit for the Button
    // below.
    shade->color = {0, 0, 0, 0};
    auto* outside = cover->AddComponent<Button>();
    outside->transition = Transition::None;
    outside->onClick.AddListener(Delegate<void()>(this, "Hide", [this] { Hide(); }));
    blocker = cover;

    // The list's top left at the control's bottom left, as wide as the control.
    const Rect screen = RectTransformUtility::ScreenRect(own);
    Vector2 corner;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(coverRect, {screen.x, screen.y}, corner);
    const float rowHeight = itemTemplate->sizeDelta.y;
    GameObject* list = GameObject::Create("Items", cover->transform(), true);
    auto* listRect = static_cast<RectTransform*>(list->transform());
    // `corner` is measured from the cover's pivot, so anchoring at the cover's middle puts the
    // list there as long as that pivot is the centre.
    listRect->anchorMin = listRect->anchorMax = {0.5f, 0.5f};
    listRect->pivot = {0, 1};
    listRect->anchoredPosition = corner;
    listRect->sizeDelta = {own->rect().width, rowHeight * static_cast<float>(options.size())};

    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* row = Instantiate(itemTemplate->gameObject(), list->transform());
        if (!row) continue;
        row->name = "Item" + std::to_string(i);
        if (auto* rowRect = dynamic_cast<RectTransform*>(row->transform())) {
            rowRect->anchorMin = {0, 1};
            rowRect->anchorMax = {1, 1};
            rowRect->pivot = {0.5f, 1};
            // Rows hang from the list's top edge: with a row height of 30, row 2 starts at -60.
            rowRect->anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
            rowRect->sizeDelta = {0, rowHeight};
        }
        // `true` includes inactive objects, as the copy of an inactive template is not switched on
        // until the end of the loop.
        if (Text* label = row->GetComponentInChildren<Text>(true)) label->text = options[i];
        if (Button* pick = row->GetComponent<Button>())
            pick->onClick.AddListener(Delegate<void()>(this, "Choose", [this, i] { Choose(static_cast<int>(i)); }));
        row->SetActive(true);
    }
}

void Dropdown::Choose(int index) {
    // Closing first means that onValueChanged listeners see the list closed and can open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (!blocker) return;
    GameObject* cover = blocker.get();
    // Cleared before the cover is switched off, so a nested call to Hide returns at once.
    blocker = nullptr;
    // Not at once: the click that closes it may still be passing through its buttons.
    cover->SetActive(false);
    Destroy(cover);
}

std::vector<GameObject*> Dropdown::Rows() const {
    std::vector<GameObject*> rows;
    if (!blocker || blocker->transform()->childCount() == 0) return rows;
    // Relies on "Items" being the cover's first child, as Show creates it.
    Transform* list = blocker->transform()->GetChild(0);
    for (int i = 0; i < list->childCount(); ++i) rows.push_back(list->GetChild(i)->gameObject());
    return rows;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The cover hangs from the root canvas, not from this object, so disabling the control would
    // otherwise leave the list open.
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace kesh

KESH_TYPE(kesh::Dropdown) {
    using D = kesh::Dropdown;
    KESH_FIELDS(D, options, captionText, itemTemplate, onValueChanged);
    t.Field("value", &D::valueField);
    t.Method("Show", &D::Show).Method("Hide", &D::Hide);
}
