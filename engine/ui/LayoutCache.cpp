// The layout cache: a record per layout root of everything its layout read, so that a rebuild
// of inputs that did not change is skipped, and a list root (one horizontal or vertical group over
// plain children) is laid out again from the first child whose inputs changed.

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/EndedLives.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/StructureVersion.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutParts.h"

namespace kesh {
using namespace layout;

namespace {
// An object whose values the layout reads, and where they sit in a record's words.
constexpr std::uint32_t kNotListed = UINT32_MAX;
template <class T>
struct Watched {
    const T* object;
    LifeId life;
    std::uint32_t at;
    std::uint32_t count;                // words (a group's settings; the others' are fixed)
    std::uint32_t listed = kNotListed;  // of a list root's child: its place among the list's children
};
template <class T>
Watched<T> Watch(const T* object, size_t at, size_t count = 0) {
    return {object, object->Life(), static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(count), kNotListed};
}

// The words of each kind of input, the same for the walk and for the check against a record
// (built in registers: the check compares them word by word).
constexpr size_t kRectWords = 10, kElementWords = 7, kGraphicWords = 2;
template <size_t N>
using Words = std::array<std::uint32_t, N>;
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
Words<kRectWords> RectWords(const RectTransform* rt) {
    return {Bits(rt->anchorMin.x),        Bits(rt->anchorMin.y), Bits(rt->anchorMax.x), Bits(rt->anchorMax.y), Bits(rt->anchoredPosition.x),
            Bits(rt->anchoredPosition.y), Bits(rt->sizeDelta.x), Bits(rt->sizeDelta.y), Bits(rt->pivot.x),     Bits(rt->pivot.y)};
}
Words<kElementWords> ElementWords(const LayoutElement* e) {
    return {e->ignoreLayout ? 1u : 0u, Bits(e->minWidth),      Bits(e->minHeight),     Bits(e->preferredWidth),
            Bits(e->preferredHeight),  Bits(e->flexibleWidth), Bits(e->flexibleHeight)};
}
Words<1> FitterWord(const ContentSizeFitter* f) {
    return {static_cast<std::uint32_t>(f->horizontalFit) | static_cast<std::uint32_t>(f->verticalFit) << 8};
}
Words<kGraphicWords> GraphicWords(const Graphic* g) { return {Bits(g->preferredWidth()), Bits(g->preferredHeight())}; }
Words<2> RootWords(const RectTransform* root) {
    Rect r = root->rect();
    return {Bits(r.width), Bits(r.height)};
}
template <size_t N>
void Put(std::uint32_t* at, const Words<N>& now) {
    for (size_t i = 0; i < N; ++i) at[i] = now[i];
}
// The rect fields and element sizes are compared two words at a time.
static_assert(sizeof(Vector2) == 2 * sizeof(std::uint32_t));
std::uint64_t Pair(const std::uint32_t* at) {
    std::uint64_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
std::uint64_t Pair(const Vector2& v) {
    std::uint64_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}
std::uint64_t Pair(float a, float b) { return Bits(a) | static_cast<std::uint64_t>(Bits(b)) << 32; }
constexpr unsigned kBothAxes = 3;
// The axes a difference of (x, y) word pairs bears on.
unsigned AxesOf(std::uint64_t diff) { return ((diff & 0xffffffffu) ? 1u : 0u) | ((diff >> 32) ? 2u : 0u); }
// These put the values now in the words, and give the axes of those that differed.
unsigned RectDiffered(std::uint32_t* at, const RectTransform* rt) {
    const std::uint64_t diff = (Pair(at) ^ Pair(rt->anchorMin)) | (Pair(at + 2) ^ Pair(rt->anchorMax)) |
                               (Pair(at + 4) ^ Pair(rt->anchoredPosition)) | (Pair(at + 6) ^ Pair(rt->sizeDelta)) |
                               (Pair(at + 8) ^ Pair(rt->pivot));
    if (diff == 0) return 0;
    Put(at, RectWords(rt));
    return AxesOf(diff);
}
unsigned ElementDiffered(std::uint32_t* at, const LayoutElement* e) {
    const std::uint64_t sizes = (Pair(at + 1) ^ Pair(e->minWidth, e->minHeight)) |
                                (Pair(at + 3) ^ Pair(e->preferredWidth, e->preferredHeight)) |
                                (Pair(at + 5) ^ Pair(e->flexibleWidth, e->flexibleHeight));
    const bool ignoreChanged = at[0] != (e->ignoreLayout ? 1u : 0u);
    if (sizes == 0 && !ignoreChanged) return 0;
    Put(at, ElementWords(e));
    return ignoreChanged ? kBothAxes : AxesOf(sizes);
}
// Puts `now` at `at`; true when it differed.
template <size_t N>
bool Differed(std::uint32_t* at, const Words<N>& now) {
    std::uint32_t diff = 0;
    for (size_t i = 0; i < N; ++i) diff |= at[i] ^ now[i];
    if (diff == 0) return false;
    Put(at, now);
    return true;
}
// A group's settings, two words a value.
void SettingsWords(const std::vector<std::uintptr_t>& settings, std::uint32_t* out) {
    for (std::uintptr_t v : settings) {
        auto wide = static_cast<std::uint64_t>(v);
        *out++ = static_cast<std::uint32_t>(wide);
        *out++ = static_cast<std::uint32_t>(wide >> 32);
    }
}

// Everything a layout under a root reads, in walk order, for telling an unchanged layout from a
// changed one: objects, their active state and order, rect fields, element, group and fitter
// settings, graphics' preferred sizes. The same walk lists the layout's controllers and the
// objects whose values it took, with where they sit in the words: while the hierarchy's
// structure stays as it was (StructureVersion), those objects are read again in place of a walk.
struct Walk {
    std::vector<std::uint32_t> words;
    std::uint32_t* p = nullptr;
    std::uint32_t* end = nullptr;
    // Enabled groups and fitters of active objects: objects in walk order, an object's fitters
    // before its groups.
    struct Controller {
        Behaviour* behaviour;
        bool isGroup;
    };
    std::vector<Controller> controllers;
    std::vector<Watched<RectTransform>> rects;
    std::vector<Watched<LayoutElement>> elements;
    std::vector<Watched<LayoutGroup>> groups;
    std::vector<Watched<ContentSizeFitter>> fitters;
    std::vector<Watched<Graphic>> graphics;
    std::vector<std::uintptr_t> settings;
    bool destroyPending = false;  // a layout part marked for destruction was met
    // What each component of an active object is to the layout, in walk order. A component found
    // at the same place as in the last walk (same instance) takes its kind from there rather
    // than from the type registry.
    struct Kind {
        int id;
        Part part;
    };
    std::vector<Kind> kinds;
    size_t kindCount = 0;
    const Kind* last = nullptr;
    size_t lastCount = 0;

    void Begin(const std::vector<Kind>* lastKinds, size_t lastKindCount) {
        p = words.data();
        end = p + words.size();
        controllers.clear(), rects.clear(), elements.clear(), groups.clear(), fitters.clear(), graphics.clear();
        destroyPending = false;
        kindCount = 0;
        last = lastKinds ? lastKinds->data() : nullptr;
        lastCount = lastKinds ? lastKindCount : 0;
    }
    Part KindOf(const Component* c) {
        const int id = c->GetInstanceID();
        const size_t at = kindCount++;
        Part part = at < lastCount && last[at].id == id ? last[at].part : PartOf(c);
        kinds[at] = {id, part};
        return part;
    }
    size_t Size() const { return static_cast<size_t>(p - words.data()); }
    void Reserve(size_t n) {
        if (static_cast<size_t>(end - p) >= n) return;
        size_t at = Size();
        words.resize(std::max(words.size() * 2, at + n + 256));
        p = words.data() + at;
        end = words.data() + words.size();
    }
    // Writers: room for them is reserved first.
    void Word(std::uint32_t v) { *p++ = v; }
    void Pointer(const void* ptr) {
        auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(ptr));
        Word(static_cast<std::uint32_t>(v));
        Word(static_cast<std::uint32_t>(v >> 32));
    }
};

// A child of a list root as the list solver reads it: where its sizes come from.
struct ListChild {
    RectTransform* rect;
    SizeParts parts;
    std::uint32_t rectAt;     // its rect fields in the words
    std::uint32_t elementAt;  // its element's values in the words (with an element)
};

// The list solver's sizes of the children taking part, read once per axis (content sizes again
// while placing, as the group's own pass reads them).
struct ListSizes {
    float min, preferred, flexible;
    bool fromGraphic;
};

// The list solver's last solve of one axis, from which the next may resume at the first child
// whose inputs changed: the children before it have the same sizes, the running totals before
// each child are the same sums, and (along the stacking axis, with the same stretch factors and
// start) the same places.
struct SolvedAxis {
    bool valid = false;   // sizes and totalsBefore
    bool placed = false;  // posBefore, for `placedWith`
    std::vector<ListSizes> sizes;
    std::vector<std::array<float, 3>> totalsBefore;  // min, preferred, flexible before child i (and after all)
    std::vector<float> posBefore;
    std::array<std::uint32_t, 3> placedWith{};  // bits of the min-max lerp, flexible multiplier, start
};

struct Recorded {
    Ptr<RectTransform> root;
    std::vector<std::uint32_t> words;
    size_t size = 0;
    std::vector<Walk::Kind> kinds;
    size_t kindCount = 0;
    // The structure the walk met; while it holds, the lists below are what a walk would find.
    std::uint64_t structure = 0;
    std::vector<Walk::Controller> controllers;
    std::vector<Watched<RectTransform>> rects;
    std::vector<Watched<LayoutElement>> elements;
    std::vector<Watched<LayoutGroup>> groups;
    std::vector<Watched<ContentSizeFitter>> fitters;
    std::vector<Watched<Graphic>> graphics;
    std::vector<LifeId> lives;  // of every object above
    // EndedLives() when `lives` were last all found alive (none since: still alive).
    std::uint64_t livesEnded = UINT64_MAX;
    // Set when the layout is one horizontal or vertical group on the root (with at most a fitter
    // beside it) over children that control nothing: the list solver lays it out.
    HorizontalOrVerticalLayoutGroup* listGroup = nullptr;
    ContentSizeFitter* listFitter = nullptr;
    bool listVertical = false;
    std::vector<ListChild> listChildren;
    std::vector<ListChild> listTaking;  // the children taking part (not ignoring layout)
    bool takingStale = true;
    bool listHasGraphics = false;             // a taking child has a graphic (sizes read anew each time)
    std::vector<std::uint32_t> takingBefore;  // per list child and one past: taking children before it
    SolvedAxis solved[2];
    // Set by ReadAgain: per axis the first list child whose inputs changed (0 for a change of the
    // root, its parts or anything else, kNotListed for none).
    std::uint32_t firstChanged[2] = {0, 0};
};

// By root; an entry counts only while its root lives (a new object at a dead root's address
// finds no record).
struct RecordTable {
    std::unordered_map<const RectTransform*, Recorded> byRoot;
    size_t purgeAt = 64;

    Recorded* Find(const RectTransform* root) {
        auto it = byRoot.find(root);
        if (it == byRoot.end()) return nullptr;
        if (it->second.root.get() == root) return &it->second;
        byRoot.erase(it);
        return nullptr;
    }
    Recorded& Add(RectTransform* root) {
        if (byRoot.size() >= purgeAt) {
            std::erase_if(byRoot, [](const auto& e) { return !e.second.root; });
            purgeAt = std::max<size_t>(64, byRoot.size() * 2);
        }
        Recorded& r = byRoot[root];
        r.root = Ptr<RectTransform>(root);
        r.size = r.kindCount = 0;
        return r;
    }
};

RecordTable& Records() {
    static RecordTable table;
    return table;
}

Walk& CurrentWalk() {
    static Walk walk;
    return walk;
}

LayoutRebuilder::Counts counts;

constexpr size_t kNodeWords = 14, kPartWords = 10;

void TakeNode(const Transform* t, Walk& w) {
    const GameObject* go = t->gameObject();
    w.Reserve(kNodeWords + go->Components().size() * kPartWords);
    w.Pointer(t);
    w.Word(go->activeInHierarchy() ? 1 : 0);
    if (!go->activeInHierarchy()) return;
    if (IsRect(t)) {
        auto* rt = static_cast<const RectTransform*>(t);
        w.rects.push_back(Watch(rt, w.Size()));
        Put(w.p, RectWords(rt));
        w.p += kRectWords;
    }
    const size_t firstController = w.controllers.size();
    if (w.kinds.size() < w.kindCount + go->Components().size()) w.kinds.resize(std::max(w.kinds.size() * 2, w.kindCount + 64));
    for (const auto& c : go->Components()) {
        Part part = w.KindOf(c.get());
        if (part == Part::Other) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        w.Pointer(b);
        w.Word((b->enabled() ? 1u : 0u) | (b->IsDestroyPending() ? 2u : 0u));
        if (b->IsDestroyPending()) w.destroyPending = true;
        if (!b->enabled()) continue;
        switch (part) {
            case Part::Element: {
                auto* e = static_cast<const LayoutElement*>(b);
                w.elements.push_back(Watch(e, w.Size()));
                Put(w.p, ElementWords(e));
                w.p += kElementWords;
                break;
            }
            case Part::Group: {
                auto* g = static_cast<const LayoutGroup*>(b);
                w.settings.clear();
                AppendLayoutSettings(*g, w.settings);
                w.Reserve(w.settings.size() * 2);
                w.groups.push_back(Watch(g, w.Size(), w.settings.size() * 2));
                SettingsWords(w.settings, w.p);
                w.p += w.settings.size() * 2;
                w.controllers.push_back({b, true});
                break;
            }
            case Part::Fitter: {
                auto* f = static_cast<const ContentSizeFitter*>(b);
                w.fitters.push_back(Watch(f, w.Size()));
                Put(w.p, FitterWord(f));
                w.p += 1;
                w.controllers.push_back({b, false});
                break;
            }
            case Part::Graphic: {
                auto* g = static_cast<const Graphic*>(b);
                w.graphics.push_back(Watch(g, w.Size()));
                Put(w.p, GraphicWords(g));
                w.p += kGraphicWords;
                break;
            }
            default:
                break;
        }
    }
    // An object sizes itself before it places its children.
    if (w.controllers.size() - firstController > 1)
        std::stable_partition(w.controllers.begin() + static_cast<std::ptrdiff_t>(firstController), w.controllers.end(),
                              [](const Walk::Controller& c) { return !c.isGroup; });
    w.Word(static_cast<std::uint32_t>(t->childCount()));
    for (const Transform* c : t->Children()) TakeNode(c, w);
}

void Take(const RectTransform* root, Walk& w, const Recorded* last) {
    if (last)
        w.Begin(&last->kinds, last->kindCount);
    else
        w.Begin(nullptr, 0);
    w.Reserve(2);
    // The root's own size follows its parent's rectangle.
    Put(w.p, RootWords(root));
    w.p += 2;
    TakeNode(root, w);
}

// The recorded objects read again, each against its words, which take the values now.
// Changed: the axes the changed inputs bear on (bit 0 widths, bit 1 heights).
struct Inputs {
    bool stale = false;
    unsigned changed = 0;
};

Inputs ReadAgain(const RectTransform* root, Recorded& r, std::vector<std::uintptr_t>& settings) {
    if (r.livesEnded != EndedLives()) {
        for (LifeId life : r.lives)
            if (!ObjectLives::IsAlive(life)) return {true, 0};
        r.livesEnded = EndedLives();
    }
    std::uint32_t* words = r.words.data();
    Inputs out;
    r.firstChanged[0] = r.firstChanged[1] = kNotListed;
    auto note = [&r](unsigned axes, std::uint32_t listed) {
        const std::uint32_t at = listed == kNotListed ? 0 : listed;
        for (int axis = 0; axis < 2; ++axis)
            if (axes >> axis & 1u) r.firstChanged[axis] = std::min(r.firstChanged[axis], at);
    };
    out.changed = AxesOf(Pair(words) ^ Pair(RootWords(root).data()));
    if (out.changed) {
        Put(words, RootWords(root));
        note(out.changed, kNotListed);
    }
    for (const auto& w : r.rects) {
        const unsigned axes = RectDiffered(words + w.at, w.object);
        if (axes) {
            out.changed |= axes;
            note(axes, w.listed);
        }
    }
    for (const auto& w : r.elements) {
        const std::uint32_t ignored = words[w.at];
        const unsigned axes = ElementDiffered(words + w.at, w.object);
        if (axes) {
            out.changed |= axes;
            note(axes, w.listed);
        }
        // An item that starts or stops ignoring layout changes which children take part.
        if (words[w.at] != ignored) r.takingStale = true;
    }
    for (const auto& w : r.fitters)
        if (Differed(words + w.at, FitterWord(w.object))) {
            out.changed = kBothAxes;
            note(kBothAxes, kNotListed);
        }
    for (const auto& w : r.graphics) {
        const Words<kGraphicWords> now = GraphicWords(w.object);
        const unsigned axes = AxesOf(Pair(words + w.at) ^ Pair(now.data()));
        if (axes) {
            Put(words + w.at, now);
            note(axes, kNotListed);
        }
        out.changed |= axes;
    }
    static std::vector<std::uint32_t> settingWords;
    for (const auto& w : r.groups) {
        settings.clear();
        AppendLayoutSettings(*w.object, settings);
        if (settings.size() * 2 != w.count) return {true, 0};
        settingWords.resize(w.count);
        SettingsWords(settings, settingWords.data());
        if (std::memcmp(words + w.at, settingWords.data(), w.count * sizeof(std::uint32_t)) != 0) {
            std::memcpy(words + w.at, settingWords.data(), w.count * sizeof(std::uint32_t));
            out.changed = kBothAxes;
            note(kBothAxes, kNotListed);
        }
    }
    return out;
}

// After a rebuild: the words the rebuild can change (rectangles, content sizes that follow
// them, the root's size), read again.
void Refresh(const RectTransform* root, Recorded& r) {
    std::uint32_t* base = r.words.data();
    Put(base, RootWords(root));
    for (const auto& w : r.rects) Put(base + w.at, RectWords(w.object));
    for (const auto& w : r.graphics) Put(base + w.at, GraphicWords(w.object));
}

// Sizes bottom-up, then placement top-down, widths before heights.
void RunControllers(const std::vector<Walk::Controller>& list) {
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!it->isGroup) continue;
            auto* g = static_cast<LayoutGroup*>(it->behaviour);
            if (axis == 0)
                g->CalculateLayoutInputHorizontal();
            else
                g->CalculateLayoutInputVertical();
        }
        for (const Walk::Controller& c : list) {
            if (c.isGroup) {
                auto* g = static_cast<LayoutGroup*>(c.behaviour);
                if (axis == 0)
                    g->SetLayoutHorizontal();
                else
                    g->SetLayoutVertical();
            } else {
                auto* f = static_cast<ContentSizeFitter*>(c.behaviour);
                if (axis == 0)
                    f->SetLayoutHorizontal();
                else
                    f->SetLayoutVertical();
            }
        }
    }
}

// Whether the walked layout is one the list solver lays out, and if so its children.
void FindList(const RectTransform* root, Recorded& r, bool destroyPending) {
    r.listGroup = nullptr;
    r.listFitter = nullptr;
    r.listChildren.clear();
    r.takingStale = true;
    if (destroyPending) return;
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    bool vertical = false;
    for (const Walk::Controller& c : r.controllers) {
        if (c.behaviour->gameObject() != root->gameObject()) return;
        if (!c.isGroup) {
            if (fitter) return;
            fitter = static_cast<ContentSizeFitter*>(c.behaviour);
            continue;
        }
        // Only the two group types themselves: a derived group may lay out its own way.
        const TypeInfo* type = &c.behaviour->GetType();
        if (group || (type != &HorizontalLayoutGroup::StaticType() && type != &VerticalLayoutGroup::StaticType())) return;
        group = static_cast<HorizontalOrVerticalLayoutGroup*>(c.behaviour);
        vertical = type == &VerticalLayoutGroup::StaticType();
    }
    if (!group) return;
    // Where each object's values sit in the words.
    static std::unordered_map<const void*, std::pair<std::uint32_t, std::uint32_t*>> at;
    at.clear();
    for (auto& w : r.rects) at.emplace(w.object, std::pair{w.at, &w.listed});
    for (auto& w : r.elements) at.emplace(w.object, std::pair{w.at, &w.listed});
    for (Transform* t : root->Children()) {
        if (!IsRect(t) || !t->gameObject()->activeInHierarchy()) continue;
        SizeParts parts = PartsOf(t->gameObject());
        auto rect = at.find(t), element = parts.element ? at.find(parts.element) : at.end();
        if (rect == at.end() || (parts.element && element == at.end())) {
            r.listChildren.clear();
            return;
        }
        const auto index = static_cast<std::uint32_t>(r.listChildren.size());
        *rect->second.second = index;
        if (parts.element) *element->second.second = index;
        r.listChildren.push_back({static_cast<RectTransform*>(t), parts, rect->second.first, parts.element ? element->second.first : 0});
    }
    r.listGroup = group;
    r.listFitter = fitter;
    r.listVertical = vertical;
}

void TakeLists(const RectTransform* root, Recorded& r, Walk& w, std::uint64_t structure) {
    r.kinds.swap(w.kinds);
    r.kindCount = w.kindCount;
    r.controllers.swap(w.controllers);
    r.rects.swap(w.rects);
    r.elements.swap(w.elements);
    r.groups.swap(w.groups);
    r.fitters.swap(w.fitters);
    r.graphics.swap(w.graphics);
    r.lives.clear();
    auto addLives = [&r](const auto& list) {
        for (const auto& watched : list) r.lives.push_back(watched.life);
    };
    addLives(r.rects), addLives(r.elements), addLives(r.groups), addLives(r.fitters), addLives(r.graphics);
    r.livesEnded = UINT64_MAX;
    r.structure = structure;
    r.solved[0].valid = r.solved[1].valid = false;
    FindList(root, r, w.destroyPending);
}

float FloatAt(const std::uint32_t* w) { return std::bit_cast<float>(*w); }

// A list's children read from the record's words, which hold their values now, and placed
// there as on the objects.
template <int axis>
struct ListSource {
    const ListChild* children;  // those taking part
    ListSizes* sizes;
    std::uint32_t* words;
    SolvedAxis* solved;
    size_t from;  // the first child whose inputs may have changed since the last solve

    const ListChild& Child(size_t i) const { return children[i]; }
    // As SizesOf reads a child without a group of its own.
    void Read(const ListChild& c, ListSizes& s) const {
        const std::uint32_t* e = c.parts.element ? words + c.elementAt : nullptr;
        const float min = e ? FloatAt(e + 1 + axis) : -1, preferred = e ? FloatAt(e + 3 + axis) : -1,
                    flexible = e ? FloatAt(e + 5 + axis) : -1;
        s.min = min >= 0 ? min : 0;
        s.fromGraphic = false;
        if (preferred >= 0) {
            s.preferred = std::max(s.min, preferred);
        } else if (!c.parts.graphic) {
            s.preferred = std::max(s.min, 0.f);
        } else {
            s.fromGraphic = true;
            s.preferred =
                c.parts.severalGraphics
                    ? std::max(s.min, GraphicPreferred(c.rect->gameObject(), axis))
                    : std::max(s.min, std::max(0.f, axis == 0 ? c.parts.graphic->preferredWidth() : c.parts.graphic->preferredHeight()));
        }
        s.flexible = flexible >= 0 ? flexible : 0;
    }
    void Sizes(size_t i, bool placing, float& min, float& preferred, float& flexible) const {
        ListSizes& s = sizes[i];
        if (!placing || s.fromGraphic) Read(Child(i), s);
        min = s.min, preferred = s.preferred, flexible = s.flexible;
    }
    float Size(size_t i) const { return Axis(Child(i).rect->rect().size(), axis); }
    void Place(size_t i, float pos, float size) const {
        const ListChild& c = Child(i);
        std::uint32_t* f = words + c.rectAt;
        const float anchor = PlacedAnchor(axis);
        const float position = PlacedPosition(axis, pos, size, FloatAt(f + 8 + axis));
        // Compared as floats, as on the object.
        if (FloatAt(f + axis) == anchor && FloatAt(f + 2 + axis) == anchor && FloatAt(f + 6 + axis) == size &&
            FloatAt(f + 4 + axis) == position)
            return;
        RectTransform* rt = c.rect;
        SetAxis(rt->anchorMin, axis, anchor);
        SetAxis(rt->anchorMax, axis, anchor);
        SetAxis(rt->sizeDelta, axis, size);
        SetAxis(rt->anchoredPosition, axis, position);
        rt->hasChanged = true;
        f[axis] = f[2 + axis] = Bits(anchor);
        f[6 + axis] = Bits(size);
        f[4 + axis] = Bits(position);
    }
    void Shift(size_t i, float pos) const { Place(i, pos, Size(i)); }

    // Sizing resumes at `from` with the running totals the last solve had there.
    size_t CalcFrom(float totals[3]) const {
        if (from) std::copy_n(solved->totalsBefore[from].data(), 3, totals);
        return from;
    }
    void CalcAt(size_t i, float min, float preferred, float flexible) const { solved->totalsBefore[i] = {min, preferred, flexible}; }
    // Placing along the stack (in order) resumes at `from` when the stretch factors and start are
    // bit for bit the last solve's: every child before it would go where it is.
    size_t PlaceFrom(bool resumable, float lerp, float multiplier, float& pos) const {
        const std::array<std::uint32_t, 3> with{Bits(lerp), Bits(multiplier), Bits(pos)};
        const bool same = solved->placed && solved->placedWith == with;
        solved->placedWith = with;
        solved->placed = resumable;
        if (!same || !resumable || !from) return 0;
        pos = solved->posBefore[from];
        return from;
    }
    void PlaceAt(size_t k, float pos) const { solved->posBefore[k] = pos; }
};

// Lays out a list root on `axes` from its record (whose words were just brought up to date);
// the words of the children follow what it places. Each axis reads only inputs of its own (and
// the group's and fitter's settings, which count for both), so an axis whose inputs all hold
// still would place every child where it is.
template <int axis>
void SolveListAxis(Recorded& r, std::uint32_t firstChanged) {
    HorizontalOrVerticalLayoutGroup& g = *r.listGroup;
    SolvedAxis& s = r.solved[axis];
    const size_t n = r.listTaking.size();
    // Sizes read from a child's rectangle or its content may move without its inputs moving.
    const bool controlled = axis == 0 ? g.childControlWidth : g.childControlHeight;
    size_t from = 0;
    if (s.valid && controlled && !r.listHasGraphics) from = firstChanged >= r.listChildren.size() ? n : r.takingBefore[firstChanged];
    if (!s.valid) {
        s.sizes.resize(n);
        s.totalsBefore.resize(n + 1);
        s.posBefore.resize(n + 1);
        s.placed = false;
    }
    ListSource<axis> source{r.listTaking.data(), s.sizes.data(), r.words.data(), &s, from};
    LayoutSolve::Calc<axis>(g, r.listVertical, r.listTaking.size(), source);
    if (r.listFitter) {
        if (axis == 0)
            r.listFitter->SetLayoutHorizontal();
        else
            r.listFitter->SetLayoutVertical();
    }
    LayoutSolve::Place<axis>(g, r.listVertical, r.listTaking.size(), source);
    s.valid = controlled && !r.listHasGraphics;
}

void SolveList(Recorded& r, unsigned axes) {
    if (r.takingStale) {
        r.listTaking.clear();
        r.takingBefore.clear();
        r.listHasGraphics = false;
        for (const ListChild& c : r.listChildren) {
            r.takingBefore.push_back(static_cast<std::uint32_t>(r.listTaking.size()));
            if (c.parts.element && r.words[c.elementAt] != 0) continue;
            r.listTaking.push_back(c);
            if (c.parts.graphic) r.listHasGraphics = true;
        }
        r.takingBefore.push_back(static_cast<std::uint32_t>(r.listTaking.size()));
        r.takingStale = false;
        r.solved[0].valid = r.solved[1].valid = false;
    }
    // Heights none of whose inputs changed are where the last layout left them; widths laid out
    // again may change content heights (wrapped text), so heights follow them, from the start.
    if (axes & 1u) {
        SolveListAxis<0>(r, r.firstChanged[0]);
        axes |= 2u;
        r.firstChanged[1] = 0;
    }
    if (axes & 2u) SolveListAxis<1>(r, r.firstChanged[1]);
}

// After the list solver: the root's words and the content sizes (the children's are in place).
void RefreshList(const RectTransform* root, Recorded& r) {
    std::uint32_t* base = r.words.data();
    Put(base, RootWords(root));
    Put(base + r.rects.front().at, RectWords(root));
    for (const auto& w : r.graphics) Put(base + w.at, GraphicWords(w.object));
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    Recorded* record = Records().Find(root);
    Walk& w = CurrentWalk();
    if (record && record->structure == StructureVersion::Current()) {
        // The same objects and components as at the record: their values decide.
        Inputs inputs = ReadAgain(root, *record, w.settings);
        if (!inputs.stale && !inputs.changed) {
            ++counts.unchanged;
            std::erase_if(Pending(), [root](const Ptr<RectTransform>& p) { return !p || p.get() == root; });
            return;
        }
        if (!inputs.stale) {
            if (record->listGroup) {
                SolveList(*record, inputs.changed);
                RefreshList(root, *record);
                ++counts.listSolved;
            } else {
                BeginRebuildSession();
                RunControllers(record->controllers);
                EndRebuildSession();
                Refresh(root, *record);
            }
            ++counts.rebuilt;
            Rebuild(root);
            return;
        }
    }
    const std::uint64_t structure = StructureVersion::Current();
    Take(root, w, record);
    const size_t size = w.Size();
    if (record && record->size == size && std::memcmp(record->words.data(), w.words.data(), size * sizeof(std::uint32_t)) == 0) {
        // Only the structure's count moved (elsewhere): the record takes this walk's lists.
        TakeLists(root, *record, w, structure);
        ++counts.unchanged;
        std::erase_if(Pending(), [root](const Ptr<RectTransform>& p) { return !p || p.get() == root; });
        return;
    }
    // The controllers found by the walk are all live until the rebuild's handlers run.
    BeginRebuildSession();
    RunControllers(w.controllers);
    EndRebuildSession();
    if (!record) record = &Records().Add(root);
    // The record takes the walk's words and lists; the walk keeps the old buffers for the next call.
    record->words.swap(w.words);
    record->size = size;
    TakeLists(root, *record, w, structure);
    Refresh(root, *record);
    ++counts.rebuilt;
    Rebuild(root);
}

LayoutRebuilder::Counts LayoutRebuilder::RebuildCounts() { return counts; }

void LayoutRebuilder::Internal_Clear() {
    Pending().clear();
    Groups().clear();
    Records().byRoot.clear();
}

}  // namespace kesh
