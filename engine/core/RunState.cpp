#include "engine/core/RunState.h"

#include <stdexcept>
#include <unordered_map>

namespace kesh {

namespace {
struct Kind {
    std::string name;
    const void* identity;
    void* (*make)();
    void (*drop)(void*);
};

// One set of state objects: a run's, or the stand-alone one used between runs.
struct Set {
    std::vector<void*> objects;  // by slot; null until made
    std::vector<int> made;       // slots in making order
    bool run = false;
};

struct Registry {
    std::vector<Kind> kinds;
    std::unordered_map<std::string, int> slots;
    Set* current = nullptr;
};

Registry& R() {
    // Never freed: objects of a set may outlive the order of exit.
    static Registry* r = new Registry();
    return *r;
}

void* MakeIn(Set& set, int slot) {
    if (set.objects.size() <= static_cast<size_t>(slot)) set.objects.resize(slot + 1, nullptr);
    if (!set.objects[slot]) {
        // Made before it is stored: a constructor may read other state of the set.
        void* made = R().kinds[slot].make();
        if (set.objects.size() <= static_cast<size_t>(slot)) set.objects.resize(slot + 1, nullptr);
        if (!set.objects[slot]) {
            set.objects[slot] = made;
            set.made.push_back(slot);
        } else {
            R().kinds[slot].drop(made);
        }
    }
    return set.objects[slot];
}

void DropAll(Set* set) {
    // Last made, first dropped; one made again while this runs (a destructor reading it) goes too.
    while (!set->made.empty()) {
        int slot = set->made.back();
        set->made.pop_back();
        void* object = set->objects[slot];
        R().kinds[slot].drop(object);
        set->objects[slot] = nullptr;
    }
    if (R().current == set) R().current = nullptr;
    delete set;
}
}  // namespace

int RunState::Add(const char* typeName, const void* identity, Make make, Drop drop) {
    Registry& r = R();
    auto found = r.slots.find(typeName);
    if (found != r.slots.end()) {
        if (r.kinds[found->second].identity != identity)
            throw std::logic_error(std::string("run state: two different types are named ") + typeName +
                                   "; give a file-private state a name of its own");
        return found->second;
    }
    int slot = static_cast<int>(r.kinds.size());
    r.kinds.push_back(Kind{typeName, identity, make, drop});
    r.slots.emplace(typeName, slot);
    return slot;
}

void* RunState::Object(int slot) {
    Registry& r = R();
    if (!r.current) r.current = new Set();
    return MakeIn(*r.current, slot);
}

bool RunState::InRun() { return R().current && R().current->run; }

std::vector<std::string> RunState::Names() {
    std::vector<std::string> names;
    for (const auto& k : R().kinds) names.push_back(k.name);
    return names;
}

void RunState::BeginRun() {
    Registry& r = R();
    if (r.current) DropAll(r.current);
    r.current = new Set();
    r.current->run = true;
    for (size_t slot = 0; slot < r.kinds.size(); ++slot) MakeIn(*r.current, static_cast<int>(slot));
}

void RunState::EndRun() {
    if (R().current) DropAll(R().current);
}

}  // namespace kesh
