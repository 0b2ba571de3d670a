/*
 * Shows and removes pop-ups by name from two per-run maps: one of registered functions, one of
 * copies made from templates. A registered name takes precedence when showing, while removal looks
 * in both maps.
 */
#include "game/screens/LevelPopups.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "framework/core/util/KeshTool.h"
#include "game/screens/UI_HintForm.h"

namespace kesh {

void LevelPopups::Register(const std::string& name, ShowFn show, DestroyFn destroy) {
    Run().registered[name] = Entry{std::move(show), std::move(destroy)};
}

// A registered entry ends the search even when its show function is empty, so no template is
// tried. For a template copy `id` plays no part.
void LevelPopups::Show(const std::string& name, float x, float y, const std::string& id) {
    if (auto it = Run().registered.find(name); it != Run().registered.end()) {
        if (it->second.show) it->second.show(x, y, id);
        return;
    }
    GameObject* copy = Shown(name);
    if (!copy) {
        const std::string path = "UI/" + name;
        auto* form = Resources::Load<GameObject>(path);
        if (!form) {
            Debug::LogWarning("level pop-up " + name + ": no template " + path);
            return;
        }
        copy = kesh::Instantiate(form, HintLayers::Front(), false);
        if (!copy) return;
        copy->name = form->name;
        Run().copies[name] = Ptr<GameObject>(copy);
    }
    copy->SetActive(true);
    copy->transform()->SetPosition({x, y, 0});
}

// An entry can outlive its object; its Ptr then gives null, and Show makes a fresh copy that takes
// over the entry.
GameObject* LevelPopups::Shown(const std::string& name) {
    auto it = Run().copies.find(name);
    return it == Run().copies.end() ? nullptr : it->second.get();
}

// The registration stays in place, so the pop-up can be shown again, while the copy's entry is
// erased.
void LevelPopups::Destroy(const std::string& name) {
    if (auto it = Run().registered.find(name); it != Run().registered.end() && it->second.destroy) it->second.destroy();
    if (auto it = Run().copies.find(name); it != Run().copies.end()) {
        if (GameObject* copy = it->second.get()) KeshTool::DestroyObject(copy);
        Run().copies.erase(it);
    }
}

// Names are gathered first because Destroy erases from `copies`, which would invalidate a loop
// over that map. A name in both maps is listed once, and one of the four fixed names with no entry
// passes through Destroy without effect.
void LevelPopups::DestroyAll() {
    std::vector<std::string> order{Diary1908BPop, Dialog1929BPop, Radio1929GPop, Smoke64BPop};
    auto named = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) != order.end(); };
    for (const auto& [name, entry] : Run().registered)
        if (!named(name)) order.push_back(name);
    for (const auto& [name, copy] : Run().copies)
        if (!named(name)) order.push_back(name);
    for (const std::string& name : order) Destroy(name);
}

}  // namespace kesh
