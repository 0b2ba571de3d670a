/*
 * Turns JSON documents into object hierarchies, and copies live hierarchies by the same route. A
 * Builder walks the document, makes objects, transforms and components and records their ids in a
 * DocReadContext, which queues references until ResolveAll runs after the walk; BuildScene and
 * Copy then activate the result, BuildTemplate does not. Copying writes the original through a
 * CopyWriteContext and reads that document back with the checks off. A placed template is loaded
 * through Resources, copied the same way and given its overrides. Parts that do not fit are
 * reported and skipped or left at their defaults, while the rest still loads.
 */
#include "engine/scene/ContentReader.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/ConfinedPath.h"
#include "engine/core/JsonIO.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"

namespace kesh {

namespace {

// Numbers and strings share one key space: 7 and "7" name the same object. A value of another kind
// gives an empty key, which Register treats as no id.
std::string IdKey(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<long long>());
    return {};
}

// Objects nested deeper than this (children of children ...) are refused, with their subtree.
constexpr int MaxObjectDepth = 200;

// The count lives for the whole process, across documents, until ResetErrorCount sets it back.
// ReportError is what raises it.
int& ErrorCounter() {
    static int count = 0;
    return count;
}

// One step of a JSON pointer ("~" and "/" escaped).
std::string Token(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return "/" + out;
}

// A value as it appears in the file, shortened for a log line. Written piece by piece and only
// as far as the line shows it, so a huge or deeply nested value costs no more than a small one.
std::string Shown(const Json& v) {
    // The result has at most 48 characters: longer output is cut to 45 and "..." is added.
    constexpr size_t limit = 48;
    std::string out;
    auto scalar = [&](const Json& s) {
        if (!s.is_string()) {
            out += s.dump();
            return;
        }
        const auto& text = s.get_ref<const std::string&>();
        // Cutting at a byte count can split a UTF-8 character. The `replace` handler below writes
        // a substitute for the broken bytes, where the default handler would throw.
        Json cut = text.size() > limit ? text.substr(0, limit) : text;
        out += cut.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    struct Open {
        const Json* value;
        Json::const_iterator next;
        bool first;
    };
    // An explicit stack of the containers being written takes the place of recursion. For [1,[2]]
    // it holds the outer array, then both, then the outer again, and is empty once the last
    // bracket is written.
    std::vector<Open> open;
    auto show = [&](const Json& e) {
        if (!e.is_structured()) return scalar(e);
        out += e.is_array() ? '[' : '{';
        open.push_back({&e, e.cbegin(), true});
    };
    show(v);
    // The length is tested between steps, so the text may run past the limit by one piece before
    // the walk stops.
    while (!open.empty() && out.size() <= limit) {
        Open& top = open.back();
        if (top.next == top.value->cend()) {
            out += top.value->is_array() ? ']' : '}';
            open.pop_back();
            continue;
        }
        if (!top.first) out += ',';
        top.first = false;
        auto at = top.next++;
        if (top.value->is_object()) {
            scalar(Json(at.key()));
            out += ':';
        }
        show(*at);  // may grow `open`: `top` is not used after this
    }
    return out.size() > limit ? out.substr(0, limit - 3) + "..." : out;
}

// Whether `v` nests deeper than `limit` levels, found without recursion.
bool DeeperThan(const Json& v, int limit) {
    // The value itself is level 1 and scalars add no level: [[1]] has two levels, so it is deeper
    // than a limit of 1 but not of 2.
    std::vector<std::pair<const Json*, int>> todo{{&v, 1}};
    while (!todo.empty()) {
        auto [at, depth] = todo.back();
        todo.pop_back();
        if (!at->is_structured()) continue;
        if (depth > limit) return true;
        for (const Json& e : *at)
            if (e.is_structured()) todo.push_back({&e, depth + 1});
    }
    return false;
}

// Templates being built now, outermost first (their files), to refuse an include that returns
// to one of them.
std::vector<std::string>& TemplatesInProgress() {
    static std::vector<std::string> chain;
    return chain;
}

// A resource path from a document, checked against the content folder; false after the error.
bool ConfinedInContent(const std::string& path, const std::string& from) {
    // Leading slashes are dropped, so "/ui/menu" is judged as "ui/menu" below the content root and
    // not as an absolute path.
    std::string_view p = path;
    while (!p.empty() && p.front() == '/') p.remove_prefix(1);
    ConfinedPath placed = ConfinedPath::Inside(Resources::Root(), p, from);
    if (!placed) ContentReader::ReportError(placed.error);
    return bool(placed);
}

// The kinds of value the object format itself holds.
enum class Want { String, Bool, Layer, Id, Object, Array, Vector, Rotation };

// True for an empty container, so an empty array passes as a vector. For an object the values are
// tested, not the keys.
bool AllNumbers(const Json& v) {
    for (const Json& e : v)
        if (!e.is_number()) return false;
    return true;
}

// Decides by the JSON type and, for layers, vectors and rotations, by range or size too. A vector
// is one number or up to four, as an array or an object; a rotation needs one, three or four. Five
// numbers fit neither.
bool Fits(Want want, const Json& v) {
    switch (want) {
        case Want::String:
            return v.is_string();
        case Want::Bool:
            return v.is_boolean();
        case Want::Layer:
            return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 31;
        case Want::Id:
            return v.is_number_integer() || v.is_string();
        case Want::Object:
            return v.is_object();
        case Want::Array:
            return v.is_array();
        case Want::Vector:
            return v.is_number() || ((v.is_array() || v.is_object()) && v.size() <= 4 && AllNumbers(v));
        case Want::Rotation:
            return v.is_number() || ((v.is_array() || v.is_object()) && (v.size() == 3 || v.size() == 4) && AllNumbers(v));
    }
    return false;
}

// The words complete "must be ..." in the message of CheckKeys, so a new Want needs a case here as
// well as in Fits.
const char* Describe(Want want) {
    switch (want) {
        case Want::String:
            return "a string";
        case Want::Bool:
            return "true or false";
        case Want::Layer:
            return "a layer number from 0 to 31";
        case Want::Id:
            return "a number or a string";
        case Want::Object:
            return "an object";
        case Want::Array:
            return "an array";
        case Want::Vector:
            return "an array of numbers";
        case Want::Rotation:
            return "a number or an array of 3 numbers";
    }
    return "?";
}

// The tables below serve twice: CheckKeys refuses a listed key with a value of the wrong kind, and
// WarnUnknownKeys reports a key missing from the table. A key newly read by the Builder has to be
// added here, or documents using it get a warning.
struct KeyRule {
    const char* key;
    Want want;
};
constexpr KeyRule ObjectKeys[] = {
    {"id", Want::Id},          {"name", Want::String},      {"active", Want::Bool},          {"layer", Want::Layer},
    {"tag", Want::String},     {"transform", Want::Object}, {"rectTransform", Want::Object}, {"components", Want::Array},
    {"children", Want::Array}, {"template", Want::String}};
constexpr KeyRule ComponentKeys[] = {{"type", Want::String}, {"id", Want::Id}, {"enabled", Want::Bool}, {"fields", Want::Object}};
constexpr KeyRule PlacementKeys[] = {{"position", Want::Vector}, {"scale", Want::Vector}, {"rotation", Want::Rotation}, {"id", Want::Id}};

// Whether `given` can be read into a field whose default value writes as `current`. Only what
// the field's reader would drop or misread is refused; references (null by default) are checked
// when they resolve.
bool FieldFits(const Json& current, const Json& given) {
    // A null default tells nothing about the type expected, so the value passes here.
    if (current.is_null()) return true;
    if (current.is_boolean()) {
        if (given.is_boolean() || given.is_number()) return true;
        if (!given.is_string()) return false;
        const auto& s = given.get_ref<const std::string&>();
        return s == "true" || s == "false" || s == "1" || s == "0";
    }
    if (current.is_number()) return given.is_number() || given.is_boolean();
    // Strings also hold named enum values, which may be given as numbers.
    if (current.is_string()) return given.is_string() || given.is_number() || given.is_null();
    if (current.is_object()) return given.is_object();
    if (current.is_array()) {
        // An empty list shows no element type to compare with, so any array is let through.
        if (current.empty()) return given.is_array();
        // Numeric defaults are vectors, colours and the like. Against [0,0,0], [1,2] and 5 fit,
        // while [1,"a"] and "red" do not. The element count is not compared.
        bool numeric = AllNumbers(current);
        if (given.is_array()) return !numeric || AllNumbers(given);
        if (!numeric) return false;
        if (given.is_object()) return AllNumbers(given);
        if (given.is_number()) return true;
        return given.is_string() && current.size() == 4;  // a colour as "#RRGGBB"
    }
    return true;
}

// Writes nothing back: used only to see how a field's default value looks.
struct ProbeWriteContext : WriteContext {
    // References come out as null, which FieldFits accepts whatever the document gives.
    Json WriteRef(const Object*) override { return Json(); }
};

// Resolves references once every object of the document exists.
class DocReadContext : public ReadContext {
public:
    explicit DocReadContext(std::string source, bool checked = true) : source(std::move(source)), checked(checked) {}

    std::map<std::string, Object*> ids;
    std::vector<Ptr<Object>> externals;
    std::string source;
    bool checked;  // documents written by the copier are well formed: no checks

    void RequestRef(const Json& spec, const TypeInfo& want, std::function<void(Object*)> assign) override {
        // Queued, because the object meant may stand further on in the document. The spec is
        // copied but the type is kept by address, so `want` must live until ResolveAll.
        pending.push_back({spec, &want, std::move(assign)});
    }

    void ResolveAll() {
        // Calls each setter, with null when nothing was found. A setter must not request another
        // reference, since that would grow `pending` while this loop walks it.
        for (auto& p : pending) p.assign(Resolve(p.spec, *p.want));
        pending.clear();
    }

    void Error(const std::string& pointer, const std::string& text) { ContentReader::ReportError(source + " " + pointer + ": " + text); }
    void Warning(const std::string& pointer, const std::string& text) { Debug::LogWarning(source + " " + pointer + ": " + text); }

    // Reads the fields of `target` from `values` (at `pointer`), warning about each field the
    // type does not have or whose value does not fit; those keep their defaults.
    void ReadFields(Reflectable& target, const Json& values, const std::string& pointer, const std::string& where,
                    std::initializer_list<const char*> skip = {}) {
        const TypeInfo& type = target.GetType();
        // The copier wrote these fields from the same type, so probing and comparing them is left
        // out.
        if (!checked) {
            type.ReadFields(target, values, *this);
            return;
        }
        Json accepted = Json::object();
        ProbeWriteContext probe;
        for (auto item : values.items()) {
            const std::string& key = item.key();
            const Json& value = item.value();
            if (std::find_if(skip.begin(), skip.end(), [&](const char* k) { return key == k; }) != skip.end()) continue;
            const FieldInfo* field = type.FindField(key);
            if (!field) {
                Warning(pointer + Token(key), where + ": " + type.name + " has no field \"" + key + "\"; ignored");
                continue;
            }
            // Tested before the value is compared or copied into `accepted`, because copying a
            // Json value recurses once per level.
            if (DeeperThan(value, JsonIO::MaxDepth)) {
                Warning(pointer + Token(key), where + ": field \"" + key + "\" of " + type.name + " nests deeper than " +
                                                  std::to_string(JsonIO::MaxDepth) + " levels; the default is kept");
                continue;
            }
            // The field's present value serves as the sample of its type. On a freshly made
            // component that is the default; on a copied template's transform it is the template's
            // value.
            Json current = field->write(target, probe);
            if (!FieldFits(current, value)) {
                Warning(pointer + Token(key), where + ": field \"" + key + "\" of " + type.name + " cannot be " + Shown(value) +
                                                  " (its default is " + Shown(current) + "); the default is kept");
                continue;
            }
            accepted[key] = value;
        }
        // The accepted fields are read in one call, so a field refused above is simply absent and
        // keeps what it had.
        type.ReadFields(target, accepted, *this);
    }

private:
    struct Pending {
        Json spec;
        const TypeInfo* want;
        std::function<void(Object*)> assign;
    };
    std::vector<Pending> pending;

    // Lets a document name an object where a component is wanted, and the other way round. An id
    // of an object put in a Transform field yields that object's Transform; an id of a component
    // in a GameObject field yields its owner; an id of one component in a field for another type
    // yields the sibling of that type. If nothing matches, the field gets null without an error
    // line.
    Object* Adapt(Object* found, const TypeInfo& want) {
        if (!found) return nullptr;
        if (found->GetType().IsA(want)) return found;
        if (auto* go = dynamic_cast<GameObject*>(found)) {
            if (want.isComponent) return go->GetComponent(want);
        }
        if (auto* c = dynamic_cast<Component*>(found)) {
            if (GameObject::StaticType().IsA(want) || want.IsA(GameObject::StaticType())) return c->gameObject();
            if (want.isComponent) return c->gameObject()->GetComponent(want);
        }
        return nullptr;
    }

    // Accepted forms: a bare string is an asset path, a bare integer an id, and an object holds
    // "ref" (an id), "ext" (an index into `externals`) or "asset" (a path). An id that is a string
    // must therefore be written {"ref": "door"}, since "door" alone would be loaded as an asset.
    // Other kinds, null among them, give null silently.
    Object* Resolve(const Json& spec, const TypeInfo& want) {
        if (spec.is_string()) return LoadAsset(spec.get<std::string>(), want);
        if (spec.is_number_integer()) return ById(spec, want);
        if (!spec.is_object()) return nullptr;
        if (auto it = spec.find("ref"); it != spec.end()) return ById(*it, want);
        if (auto it = spec.find("ext"); it != spec.end() && it->is_number_integer()) {
            // A negative index turns into a huge unsigned number and fails the range test below.
            size_t i = it->get<size_t>();
            return i < externals.size() ? Adapt(externals[i].get(), want) : nullptr;
        }
        if (auto it = spec.find("asset"); it != spec.end() && it->is_string()) return LoadAsset(it->get<std::string>(), want);
        return nullptr;
    }

    Object* ById(const Json& id, const TypeInfo& want) {
        auto it = ids.find(IdKey(id));
        if (it == ids.end()) {
            ContentReader::ReportError("unresolved reference " + Shown(id) + " in " + source);
            return nullptr;
        }
        return Adapt(it->second, want);
    }

    Object* LoadAsset(const std::string& path, const TypeInfo& want) {
        // An empty path counts as no asset and is no error.
        if (path.empty()) return nullptr;
        if (checked && !ConfinedInContent(path, source + ": asset reference (" + want.name + ")")) return nullptr;
        Object* o = Resources::Load(path, want);
        if (!o) ContentReader::ReportError("missing asset " + path + " (" + want.name + ") in " + source);
        return o;
    }
};

// Declared ahead because the Builder copies templates with it while its body in turn needs the
// complete Builder.
GameObject* CopyUnactivated(const GameObject& original, Transform* parent, Scene* scene, bool asTemplate);

// Builds one document. All objects made by it share `ctx`, and so one id table and one queue of
// references; `asTemplate` marks each of them as part of a template.
struct Builder {
    DocReadContext& ctx;
    bool asTemplate;

    // Checks the keys of an object (or component) that the format itself reads; false (after one
    // error) when one does not fit, so the caller skips the whole thing.
    template <size_t N>
    bool CheckKeys(const Json& j, const KeyRule (&rules)[N], const std::string& pointer, const std::string& what) {
        if (!ctx.checked) return true;
        for (const KeyRule& rule : rules) {
            auto it = j.find(rule.key);
            // A missing key fits, as the readers have a default for it. The first key that does
            // not fit ends the check.
            if (it == j.end() || Fits(rule.want, *it)) continue;
            ctx.Error(pointer + Token(rule.key), "\"" + std::string(rule.key) + "\" of " + what + " must be " + Describe(rule.want) +
                                                     ", not " + Shown(*it) + "; skipped");
            return false;
        }
        return true;
    }

    template <size_t N>
    void WarnUnknownKeys(const Json& j, const KeyRule (&rules)[N], const std::string& pointer, const std::string& what) {
        if (!ctx.checked) return;
        for (auto item : j.items()) {
            const std::string& key = item.key();
            bool known = std::any_of(std::begin(rules), std::end(rules), [&](const KeyRule& r) { return key == r.key; });
            if (!known) ctx.Warning(pointer + Token(key), what + " has no key \"" + key + "\"; ignored");
        }
    }

    bool CheckObject(const Json& j, const std::string& pointer, const std::string& path) {
        if (!ctx.checked) return true;
        if (!j.is_object()) {
            ctx.Error(pointer, "an object must be a JSON object, not " + Shown(j) + "; skipped");
            return false;
        }
        std::string what = "object '" + path + "'";
        if (!CheckKeys(j, ObjectKeys, pointer, what)) return false;
        // The placement blocks are checked before anything is built, so a position such as "left"
        // drops the whole object with its children and leaves no half-made object behind.
        for (const char* key : {"transform", "rectTransform"})
            if (auto t = j.find(key); t != j.end() && !CheckKeys(*t, PlacementKeys, pointer + Token(key), what)) return false;
        WarnUnknownKeys(j, ObjectKeys, pointer, what);
        return true;
    }

    // Translates the short keys of a document into the transform's own field names and hands the
    // result to ReadFields. Other keys pass through by name, which is how the fields written by
    // the copier and those of a RectTransform arrive. The id is left out here because Register
    // deals with it.
    void ReadTransform(Transform& t, const Json& j, const std::string& pointer, const std::string& path) {
        if (!j.is_object()) return;
        Json fields = Json::object();
        for (auto& [key, value] : j.items()) {
            if (key == "position" || key == "scale" || key == "rotation" || key == "id") continue;
            if (DeeperThan(value, JsonIO::MaxDepth)) {
                ctx.Warning(pointer + Token(key), "object '" + path + "': \"" + key + "\" nests deeper than " +
                                                      std::to_string(JsonIO::MaxDepth) + " levels; ignored");
                continue;
            }
            fields[key] = value;
        }
        // Written after the loop, so "position" wins when the document also gives "localPosition".
        // The same holds for scale and rotation.
        if (auto p = j.find("position"); p != j.end()) fields["localPosition"] = *p;
        if (auto s = j.find("scale"); s != j.end()) fields["localScale"] = *s;
        if (auto r = j.find("rotation"); r != j.end()) {
            // Three numbers are Euler angles and one number is a turn about z; both become the
            // four numbers of a quaternion, so 90 is read like [0,0,90]. Four numbers are handed
            // on unchanged.
            if (r->is_array() && r->size() == 3 && AllNumbers(*r)) {
                Vector3 e{(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>()};
                Quaternion q = Quaternion::Euler(e);
                fields["localRotation"] = Json::array({q.x, q.y, q.z, q.w});
            } else if (r->is_number()) {
                Quaternion q = Quaternion::Euler(0, 0, r->get<float>());
                fields["localRotation"] = Json::array({q.x, q.y, q.z, q.w});
            } else {
                fields["localRotation"] = *r;
            }
        }
        ctx.ReadFields(t, fields, pointer, "object '" + path + "'");
    }

    // A second object under an id already taken would make references to it ambiguous: the first
    // keeps the id.
    void Register(const Json& j, Object* o, const std::string& pointer) {
        if (auto id = j.find("id"); id != j.end()) {
            std::string key = IdKey(*id);
            if (key.empty()) return;
            // emplace leaves an existing entry alone, and its false result is what reveals the
            // duplicate.
            if (!ctx.ids.emplace(key, o).second)
                ctx.Error(pointer + "/id", "duplicate id " + Shown(*id) + "; references go to its first use");
        }
    }

    // The path serves messages alone: "Title" under "Menu" is shown as "Menu/Title". It is made
    // before the object is checked, so both `j` and its name may be of the wrong kind, and then
    // the fallback is used.
    static std::string ChildPath(const std::string& parentPath, const Json& j, const char* fallback) {
        std::string name = fallback;
        if (j.is_object())
            if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    // Makes one object and then its children. The order matters: the transform has to exist before
    // Link, ReadTransform and the children use it, and ids are registered on the way so that
    // ResolveAll can find them. Returns null when this object is refused; its siblings are still
    // built, except past the depth limit.
    GameObject* Build(const Json& j, Transform* parent, Scene* scene, const std::string& pointer, const std::string& parentPath,
                      int depth = 1) {
        if (!ctx.checked && !j.is_object()) return nullptr;
        bool placement = j.is_object() && j.contains("template");
        // Past the limit the parent's path is enough for the error, which names the object above.
        std::string path = depth > MaxObjectDepth ? parentPath : ChildPath(parentPath, j, placement ? "(template)" : "GameObject");
        if (depth > MaxObjectDepth) {
            // The children below stay unread: the recursion never goes deeper than the limit.
            ctx.Error(pointer, "objects nest deeper than " + std::to_string(MaxObjectDepth) + " levels under '" +
                                   parentPath + "'; skipped");
            return nullptr;
        }
        // Has to run before the reads below, since j.value throws when a key holds a value of an
        // incompatible type.
        if (!CheckObject(j, pointer, path)) return nullptr;
        if (placement) {
            const Json& t = j["template"];
            if (!t.is_string()) return nullptr;
            return BuildFromTemplate(j, t.get<std::string>(), parent, scene, pointer, path);
        }
        bool rect = j.contains("rectTransform");
        auto owned = std::make_unique<GameObject>();
        GameObject* go = owned.get();
        go->name = j.value("name", std::string("GameObject"));
        go->layer = j.value("layer", 0);
        go->tag = j.value("tag", std::string("Untagged"));
        EngineAccess::SetActiveSelf(go, j.value("active", true));
        EngineAccess::TemplateFlag(go) = asTemplate;
        // Ownership passes to Lifecycle here, and `go` remains as a plain pointer to the same
        // object.
        Lifecycle::Adopt(std::move(owned));
        // The kind of transform is settled at creation by the presence of "rectTransform". If both
        // blocks are given they are applied to this one transform, "rectTransform" last.
        std::unique_ptr<Transform> tr = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
        EngineAccess::Attach(go, std::move(tr), HookFlags{}, true);
        Link(go, parent, scene);
        Register(j, go, pointer);
        if (auto tj = j.find("transform"); tj != j.end()) {
            ReadTransform(*go->transform(), *tj, pointer + "/transform", path);
            Register(*tj, go->transform(), pointer + "/transform");
        }
        if (auto rj = j.find("rectTransform"); rj != j.end()) {
            ReadTransform(*go->transform(), *rj, pointer + "/rectTransform", path);
            Register(*rj, go->transform(), pointer + "/rectTransform");
        }
        if (auto comps = j.find("components"); comps != j.end() && comps->is_array())
            for (size_t i = 0; i < comps->size(); ++i) BuildComponent(go, (*comps)[i], pointer + "/components/" + std::to_string(i), path);
        // Children get their place from the parent, so no scene is passed. At depth 200 the first
        // child is already refused at 201, and the loop stops there.
        if (auto kids = j.find("children"); kids != j.end() && kids->is_array())
            for (size_t i = 0; i < kids->size(); ++i)
                if (!Build((*kids)[i], go->transform(), nullptr, pointer + "/children/" + std::to_string(i), path, depth + 1) &&
                    depth == MaxObjectDepth)
                    break;  // one error for the whole level past the limit
        return go;
    }

    void BuildComponent(GameObject* go, const Json& cj, const std::string& pointer, const std::string& path) {
        std::string what = "a component of object '" + path + "'";
        if (!cj.is_object()) {
            if (ctx.checked) ctx.Error(pointer, what + " must be a JSON object, not " + Shown(cj) + "; skipped");
            return;
        }
        if (!CheckKeys(cj, ComponentKeys, pointer, what)) return;
        std::string typeName = cj.value("type", std::string());
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        // A registered type that is no component, or has no factory to make one, is refused just
        // like an unknown name.
        if (!type || !type->isComponent || !type->factory) {
            ctx.Error(pointer + "/type", "unknown component type '" + typeName + "' on " + path + "; skipped");
            return;
        }
        WarnUnknownKeys(cj, ComponentKeys, pointer, type->name + " of object '" + path + "'");
        std::unique_ptr<Reflectable> made = type->factory();
        // The isComponent test above is what permits this static_cast. Ownership moves from one
        // unique_ptr to the other without a gap that could throw.
        std::unique_ptr<Component> c(static_cast<Component*>(made.release()));
        Component* raw =
            EngineAccess::Attach(go, std::move(c), HookFlags{type->hasUpdate, type->hasLateUpdate, type->hasFixedUpdate}, true);
        // Attach may return null; then there is nothing to register or fill.
        if (!raw) return;
        // The enabled flag belongs to Behaviour, so it has no effect on other components.
        if (auto* b = dynamic_cast<Behaviour*>(raw); b && cj.contains("enabled") && cj["enabled"].is_boolean())
            b->SetEnabled(cj["enabled"].get<bool>());
        Register(cj, raw, pointer);
        // Plain fields are set now, while references among them wait for ResolveAll and are still
        // unset when this returns.
        if (auto f = cj.find("fields"); f != cj.end() && f->is_object())
            ctx.ReadFields(*raw, *f, pointer + "/fields", "object '" + path + "'");
    }

    // Places a copy of a template file, so the loaded template itself stays as it was. The
    // placement can then change the copy's name, active flag and transform values; keys it leaves
    // out keep what the template has.
    GameObject* BuildFromTemplate(const Json& j, const std::string& templatePath, Transform* parent, Scene* scene,
                                  const std::string& pointer, const std::string& path) {
        if (ctx.checked && !ConfinedInContent(templatePath, ctx.source + " " + pointer + "/template")) return nullptr;
        std::string file = Resources::FindFile(templatePath, GameObject::StaticType());
        auto& chain = TemplatesInProgress();
        // If a.json places b.json and b.json places a.json, the chain is [a.json, b.json] when
        // a.json comes up again, and the message shows "a.json -> b.json -> a.json". The
        // comparison relies on FindFile giving the same string that BuildTemplate received as its
        // source.
        if (auto at = std::find(chain.begin(), chain.end(), file); !file.empty() && at != chain.end()) {
            std::string cycle;
            for (auto it = at; it != chain.end(); ++it) cycle += *it + " -> ";
            ctx.Error(pointer + "/template", "template " + templatePath + " includes itself: " + cycle + file + "; object '" + path +
                                                 "' skipped");
            return nullptr;
        }
        auto* tpl = Resources::Load<GameObject>(templatePath);
        if (!tpl) {
            // Tells a file that exists but could not be built from one that was not found, so the
            // message points to the right cause.
            bool broken = Resources::LoadFailed(templatePath, GameObject::StaticType());
            ctx.Error(pointer + "/template", (broken ? "template " + templatePath + " did not load" : "missing template " + templatePath) +
                                                 " for object '" + path + "'; skipped");
            return nullptr;
        }
        // The copy resolves its inner references in a context of its own, so ids used inside the
        // template neither clash with this document's ids nor can be referenced from it.
        GameObject* go = CopyUnactivated(*tpl, parent, scene, asTemplate);
        if (!go) return nullptr;
        if (auto n = j.find("name"); n != j.end() && n->is_string()) go->name = n->get<std::string>();
        if (auto a = j.find("active"); a != j.end() && a->is_boolean()) EngineAccess::SetActiveSelf(go, a->get<bool>());
        if (auto tj = j.find("transform"); tj != j.end()) ReadTransform(*go->transform(), *tj, pointer + "/transform", path);
        if (auto rj = j.find("rectTransform"); rj != j.end()) ReadTransform(*go->transform(), *rj, pointer + "/rectTransform", path);
        // The placement's id stands for the root of the copy.
        Register(j, go, pointer);
        return go;
    }

    // Sets both ends of the link, which must agree: parent and child list, or root scene and its
    // roots. Appending keeps the order of the document. A parent takes precedence over a scene,
    // and with neither the object stays unlinked.
    void Link(GameObject* go, Transform* parent, Scene* scene) {
        if (parent) {
            EngineAccess::ParentLink(go->transform()) = parent;
            EngineAccess::ChildLinks(parent).push_back(go->transform());
        } else if (scene) {
            EngineAccess::RootScene(go) = scene;
            scene->roots.push_back(go);
        }
    }
};

void ActivateTree(GameObject* root) {
    // Newly built objects are inactive in the hierarchy until now.
    EngineAccess::RefreshActive(root);
}

// Writes a live hierarchy as a document, giving every object and component of it an id.
class CopyWriteContext : public WriteContext {
public:
    std::unordered_map<const Object*, int> ids;
    std::vector<Ptr<Object>> externals;

    // Copying a door whose script refers to its handle (a child) and to a player elsewhere writes
    // {"ref": n} for the handle and {"ext": 0} for the player. A second reference to that player
    // finds index 0 again.
    Json WriteRef(const Object* target) override {
        if (!target) return Json();
        if (auto it = ids.find(target); it != ids.end()) return Json{{"ref", it->second}};
        for (size_t i = 0; i < externals.size(); ++i)
            if (externals[i].get() == target) return Json{{"ext", i}};
        externals.emplace_back(const_cast<Object*>(target));
        return Json{{"ext", externals.size() - 1}};
    }

    // Numbers the entire hierarchy before Write starts; otherwise a reference to a part not yet
    // written would be taken for an outside object.
    void AssignIds(const GameObject& go) {
        int next = static_cast<int>(ids.size()) + 1;
        ids[&go] = next++;
        // The right side is evaluated before the entry is inserted, so the ids run on without
        // gaps: the first object gets 1 and its components 2, 3 and so on. The transform is among
        // the components and gets its id here.
        for (auto& c : go.Components()) ids[c.get()] = static_cast<int>(ids.size()) + 1;
        for (Transform* child : go.transform()->Children()) AssignIds(*child->gameObject());
    }

    // Produces the same format that Build reads, recursing through the children. AssignIds must
    // have covered `go`, as ids[] would otherwise quietly insert 0.
    Json Write(const GameObject& go) {
        Json j;
        j["id"] = ids[&go];
        j["name"] = go.name;
        j["active"] = go.activeSelf();
        j["layer"] = static_cast<int>(go.layer);
        j["tag"] = go.tag;
        Transform* t = go.transform();
        Json tj = t->GetType().WriteFields(*t, *this);
        tj["id"] = ids[t];
        // The key chosen here tells Build which kind of transform to make.
        j[dynamic_cast<RectTransform*>(t) ? "rectTransform" : "transform"] = tj;
        Json comps = Json::array();
        for (auto& c : go.Components()) {
            // The transform already has its own block, and parts waiting to be destroyed are not
            // carried into the copy. Children are filtered in the same way below.
            if (c.get() == t || c->IsDestroyPending()) continue;
            Json cj;
            cj["type"] = c->GetType().name;
            cj["id"] = ids[c.get()];
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) cj["enabled"] = b->enabled();
            cj["fields"] = c->GetType().WriteFields(*c, *this);
            comps.push_back(std::move(cj));
        }
        j["components"] = std::move(comps);
        Json kids = Json::array();
        for (Transform* child : t->Children())
            if (!child->gameObject()->IsDestroyPending()) kids.push_back(Write(*child->gameObject()));
        j["children"] = std::move(kids);
        return j;
    }
};

}  // namespace

// Builds all objects, then resolves references, then activates, so that no object becomes active
// before references between the roots are set. A refused root is left out of the result and the
// others stay. A document without "objects" gives an empty list and no error.
std::vector<GameObject*> ContentReader::BuildScene(const Json& doc, Scene* scene, const std::string& source) {
    std::vector<GameObject*> roots;
    DocReadContext ctx(source);
    Builder b{ctx, false};
    if (!doc.is_object()) {
        ctx.Error("", "a scene must be a JSON object with \"objects\", not " + Shown(doc));
        return roots;
    }
    auto list = doc.find("objects");
    if (list != doc.end() && !list->is_array()) ctx.Error("/objects", "\"objects\" must be an array, not " + Shown(*list));
    if (list != doc.end() && list->is_array())
        for (size_t i = 0; i < list->size(); ++i)
            if (GameObject* go = b.Build((*list)[i], nullptr, scene, "/objects/" + std::to_string(i), "")) roots.push_back(go);
    ctx.ResolveAll();
    for (GameObject* r : roots) ActivateTree(r);
    return roots;
}

// Builds into the template scene and leaves the result inactive, since ActivateTree is not called.
// Returns null when the root is refused.
GameObject* ContentReader::BuildTemplate(const Json& doc, const std::string& source) {
    auto& chain = TemplatesInProgress();
    chain.push_back(source);
    // Pops the chain on each way out, including the early return and an exception. A leftover
    // entry would make later placements of this file look like a cycle.
    struct Leave {
        std::vector<std::string>& chain;
        ~Leave() { chain.pop_back(); }
    } leave{chain};
    DocReadContext ctx(source);
    Builder b{ctx, true};
    const Json* rootJson = &doc;
    std::string pointer;
    if (!doc.is_object()) {
        ctx.Error("", "a template must be a JSON object, not " + Shown(doc));
        return nullptr;
    }
    // The root object may stand under "root", be the single entry of "objects", or be the document
    // itself. `pointer` follows the choice so that messages give the true place in the file.
    if (auto it = doc.find("root"); it != doc.end())
        rootJson = &*it, pointer = "/root";
    else if (auto o = doc.find("objects"); o != doc.end() && o->is_array() && o->size() == 1)
        rootJson = &(*o)[0], pointer = "/objects/0";
    GameObject* root = b.Build(*rootJson, nullptr, SceneList::Templates(), pointer, "");
    ctx.ResolveAll();
    return root;
}

// Reads a lone set of fields into an existing object. No ids are registered in this context, so a
// reference by id is reported as unresolved, while asset paths load as usual.
void ContentReader::ReadObjectFields(Reflectable& target, const Json& fields, const std::string& source, const std::string& pointer) {
    DocReadContext ctx(source);
    if (!fields.is_object()) {
        ctx.Error(pointer, "the fields of " + target.GetType().name + " must be an object, not " + Shown(fields));
        return;
    }
    // Settings files may hold their fields beside "type" instead of under "fields".
    ctx.ReadFields(target, fields, pointer, "settings", {"type"});
    ctx.ResolveAll();
}

// Common exit for errors in content: logs the text and counts it for ErrorCount. Warnings go to
// Debug directly and are not counted.
void ContentReader::ReportError(const std::string& text) {
    ++ErrorCounter();
    Debug::LogError(text);
}

int ContentReader::ErrorCount() { return ErrorCounter(); }
void ContentReader::ResetErrorCount() { ErrorCounter() = 0; }

namespace {
// Copies by writing the original to a document and building from it. The result is not yet active,
// so the caller can still rename, place or override it first.
GameObject* CopyUnactivated(const GameObject& original, Transform* parent, Scene* scene, bool asTemplate) {
    CopyWriteContext w;
    w.AssignIds(original);
    Json doc = w.Write(original);
    DocReadContext ctx("copy of " + original.name, false);
    // Taken over in the same order, because the "ext" numbers in the document are positions in
    // this list.
    ctx.externals = w.externals;
    Builder b{ctx, asTemplate};
    GameObject* go = b.Build(doc, parent, parent ? nullptr : scene, "", "");
    ctx.ResolveAll();
    return go;
}
}  // namespace

// The copy goes under `parent`, or to the roots of the active scene if there is none. Name and
// placement are set before ActivateTree, so the object becomes active with its final values.
GameObject* ContentReader::Copy(const GameObject& original, Transform* parent, bool worldPositionStays, const std::string& nameSuffix) {
    GameObject* go = CopyUnactivated(original, parent, parent ? nullptr : SceneList::Active(), false);
    if (!go) return nullptr;
    go->name += nameSuffix;
    // Gives the copy the original's position and rotation. Otherwise it keeps the original's local
    // values, now taken relative to the new parent. The local scale is copied unchanged either
    // way.
    if (worldPositionStays) {
        go->transform()->SetPosition(original.transform()->position());
        go->transform()->SetRotation(original.transform()->rotation());
    }
    ActivateTree(go);
    return go;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    return ContentReader::Copy(*original, parent, worldPositionStays, "(Clone)");
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    // False, because the position and rotation given are set below and replace the original's.
    GameObject* go = Instantiate(original, parent, false);
    if (!go) return nullptr;
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    return go;
}

GameObject* InstantiateInactive(const GameObject* original, Transform* parent, bool worldPositionStays) {
    // Left to Instantiate, which reports the error and returns null, before the flag of an
    // unusable object is touched.
    if (!original || !original->IsAlive()) return Instantiate(original, parent, worldPositionStays);
    // The copy takes the original's own flag; it is switched off quietly for the copy alone.
    auto* source = const_cast<GameObject*>(original);
    const bool wasActive = source->activeSelf();
    // Write reads this flag, so the document and the copy come out inactive. The former value goes
    // back right after the copy, whether or not one was made.
    EngineAccess::SetActiveSelf(source, false);
    GameObject* copy = Instantiate(original, parent, worldPositionStays);
    EngineAccess::SetActiveSelf(source, wasActive);
    return copy;
}

// Accepts an object or one of its components and moves the whole tree it belongs to, from the root
// down. Null or another kind of object is ignored.
void DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    Scene* persistent = SceneList::Persistent();
    // Already there: a second call must not add the root to the list again.
    if (EngineAccess::RootScene(root) == persistent) return;
    // Unlinked while RootScene still names the old scene; after that the root is entered in the
    // persistent one.
    EngineAccess::Unlink(root->transform());
    EngineAccess::RootScene(root) = persistent;
    persistent->roots.push_back(root);
}

}  // namespace kesh
