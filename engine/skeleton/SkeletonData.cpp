/*
 * Turns skeleton JSON into a SkeletonData and answers lookups by name over its lists. ReadJson
 * parses the text and passes one SkeletonData through a reader per section: bones, slots, skins,
 * events, animations, then mixes. The order matters, because later readers resolve names to
 * indices or pointers through the Find methods and need the earlier lists filled. A reader that
 * meets a broken rule throws ReadError, which ReadJson catches, dropping the partly filled data.
 * Simple fields that are missing or of the wrong type mostly take a default instead.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/JsonIO.h"
#include "engine/core/TypeRegistry.h"

namespace kesh::skeleton {

using OJson = nlohmann::ordered_json;

// Must run again after a size or placement field changes, since corners holds a stored result. The
// half extents are scaled first, then rotated, then moved by x and y. With width 100, height 50,
// scaleX 2, scaleY 1 and rotation 90, hw is 100 and hh is 25, so the first corner (-100, -25)
// lands at (x + 25, y - 100).
void Attachment::ComputeCorners() {
    float hw = width * 0.5f * scaleX, hh = height * 0.5f * scaleY;
    float r = rotation * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    const Vector2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {x + local[i].x * cs - local[i].y * sn, y + local[i].x * sn + local[i].y * cs};
}

// Replaces an attachment already stored under the same slot and name. A std::map keeps its entries
// in place, so pointers handed out by GetAttachment stay valid while others are added.
void Skin::SetAttachment(int slotIndex, const std::string& attachmentName, Attachment attachment) {
    attachments[{slotIndex, attachmentName}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    auto it = attachments.find(std::pair<int, std::string>(slotIndex, std::string(attachmentName)));
    return it == attachments.end() ? nullptr : &it->second;
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    int i = FindBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[i];
}

// Returns the stored index, which equals the position in the list because ReadBones sets it to the
// list's size just before each push. The -1 for an unknown name is what FindBone turns into null.
int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (const auto& b : bones)
        if (b.name == boneName) return b.index;
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : &slots[i];
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (const auto& s : slots)
        if (s.name == slotName) return s.index;
    return -1;
}

// The first match in file order wins. The pointer refers to the heap object owned by the
// unique_ptr, so it survives growth of the list.
Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s->name == skinName) return s.get();
    return nullptr;
}

EventData* SkeletonData::FindEvent(std::string_view eventName) const {
    for (const auto& e : events)
        if (e->name == eventName) return e.get();
    return nullptr;
}

Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a->name == animationName) return a.get();
    return nullptr;
}

namespace {

struct ReadError {
    std::string message;
};

// On a JSON value that is not an object, find gives end(), so a malformed entry yields the
// fallback instead of throwing. A value of another type, such as "x": "5", does the same.
float Num(const OJson& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Str(const OJson& j, const char* key, const std::string& fallback = "") {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Takes an HTML colour string or a list of at least three numbers, with alpha 1 when the fourth is
// absent: [1, 0, 0] is opaque red. A string that does not parse is an error, while a shorter list
// or another type keeps the fallback.
Color ReadColor(const OJson& j, const char* key, Color fallback = Color::white()) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    Color c = fallback;
    if (it->is_string()) {
        if (!ParseHtmlColor(it->get<std::string>(), c)) throw ReadError{std::string("bad colour \"") + it->get<std::string>() + "\""};
    } else if (it->is_array() && it->size() >= 3) {
        c = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), it->size() > 3 ? (*it)[3].get<float>() : 1.f};
    }
    return c;
}

// Stricter than Member: a value that is present but not an array is an error, and only a missing
// key counts as no keys. The empty list is static because a reference to it is returned.
const OJson& Keys(const OJson& j, const char* key, const std::string& where) {
    static const OJson empty = OJson::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) throw ReadError{where + ": \"" + key + "\" is not a list of keys"};
    return *it;
}

// A member by reference (an empty value when missing), safe to iterate.
const OJson& Member(const OJson& j, const char* key) {
    // A null JSON value iterates zero times, both directly and through items(), so callers can
    // loop over a missing section without a check.
    static const OJson none;
    auto it = j.find(key);
    return it == j.end() ? none : *it;
}

bool Stepped(const OJson& key) { return Str(key, "curve") == "stepped"; }

void ReadBones(const OJson& doc, SkeletonData& data) {
    const OJson& list = Member(doc, "bones");
    for (const auto& jb : list) {
        BoneData b;
        b.index = static_cast<int>(data.bones.size());
        b.name = Str(jb, "name");
        if (b.name.empty()) throw ReadError{"a bone has no name"};
        if (data.FindBone(b.name)) throw ReadError{"bone \"" + b.name + "\" appears twice"};
        std::string parent = Str(jb, "parent");
        if (!parent.empty()) {
            // The bone being read is not in the list yet, so naming itself or a later bone as
            // parent gives -1 and fails. A parent's index is therefore lower than its child's.
            b.parent = data.FindBoneIndex(parent);
            if (b.parent < 0) throw ReadError{"bone \"" + b.name + "\": parent \"" + parent + "\" must come before it"};
        } else if (!data.bones.empty()) {
            throw ReadError{"bone \"" + b.name + "\" has no parent; only the first bone is the root"};
        }
        b.length = Num(jb, "length", 0);
        b.x = Num(jb, "x", 0);
        b.y = Num(jb, "y", 0);
        b.rotation = Num(jb, "rotation", 0);
        b.scaleX = Num(jb, "scaleX", 1);
        b.scaleY = Num(jb, "scaleY", 1);
        data.bones.push_back(std::move(b));
    }
    if (data.bones.empty()) throw ReadError{"the skeleton has no bones"};
}

void ReadSlots(const OJson& doc, SkeletonData& data) {
    for (const auto& js : Member(doc, "slots")) {
        SlotData s;
        s.index = static_cast<int>(data.slots.size());
        s.name = Str(js, "name");
        if (s.name.empty()) throw ReadError{"a slot has no name"};
        std::string bone = Str(js, "bone");
        // A missing "bone" reads as "" and fails here too, because ReadBones refuses bones with an
        // empty name.
        s.bone = data.FindBoneIndex(bone);
        if (s.bone < 0) throw ReadError{"slot \"" + s.name + "\": unknown bone \"" + bone + "\""};
        s.color = ReadColor(js, "color");
        s.attachmentName = Str(js, "attachment");
        data.slots.push_back(std::move(s));
    }
}

// Walks three levels: skin, slot name, attachment name. The slot name is resolved to its index,
// which forms the attachment's key together with its name. A skin without a name is called
// "default" and so can serve as the default skin.
void ReadSkins(const OJson& doc, SkeletonData& data) {
    for (const auto& jskin : Member(doc, "skins")) {
        auto skin = std::make_unique<Skin>(Str(jskin, "name", "default"));
        for (const auto& [slotName, entries] : Member(jskin, "attachments").items()) {
            int slot = data.FindSlotIndex(slotName);
            if (slot < 0) throw ReadError{"skin \"" + skin->name + "\": unknown slot \"" + slotName + "\""};
            for (const auto& [attachmentName, ja] : entries.items()) {
                Attachment a;
                a.name = attachmentName;
                a.path = Str(ja, "path");
                a.x = Num(ja, "x", 0);
                a.y = Num(ja, "y", 0);
                a.rotation = Num(ja, "rotation", 0);
                a.scaleX = Num(ja, "scaleX", 1);
                a.scaleY = Num(ja, "scaleY", 1);
                a.width = Num(ja, "width", 0);
                a.height = Num(ja, "height", 0);
                a.color = ReadColor(ja, "color");
                // Needs the size and placement read above, and has to come before the move, since
                // the skin hands its attachments out as const.
                a.ComputeCorners();
                skin->SetAttachment(slot, attachmentName, std::move(a));
            }
        }
        data.skins.push_back(std::move(skin));
    }
    data.defaultSkin = data.FindSkin("default");
}

// The values read here also act as defaults: an event key in an animation that omits a field
// copies it from its definition.
void ReadEvents(const OJson& doc, SkeletonData& data) {
    for (const auto& [eventName, je] : Member(doc, "events").items()) {
        auto e = std::make_unique<EventData>();
        e->name = eventName;
        e->intValue = static_cast<int>(Num(je, "int", 0));
        e->floatValue = Num(je, "float", 0);
        e->stringValue = Str(je, "string");
        e->audioPath = Str(je, "audio");
        e->volume = Num(je, "volume", 1);
        e->balance = Num(je, "balance", 0);
        data.events.push_back(std::move(e));
    }
}

// Fills one timeline from a list of keys and adds it to the animation. The values function writes
// the components its timeline type uses into v, from one for a rotation up to four for a colour.
template <class T>
void AddCurve(Animation& anim, std::unique_ptr<T> timeline, const OJson& keys, const std::string& where,
              void (*values)(const OJson&, float*)) {
    float lastTime = -1;
    for (const auto& k : keys) {
        float time = Num(k, "time", 0);
        // Equal times pass, so 0, 0.5, 0.5 is accepted while 0.5, 0.2 throws. Starting lastTime at
        // -1 lets a first key at 0 through.
        if (time < lastTime) throw ReadError{where + ": keys out of time order"};
        lastTime = time;
        float v[4];
        values(k, v);
        timeline->AddKey(time, v, Stepped(k));
    }
    // A property without keys leaves no timeline behind, so callers can pass an empty list.
    if (timeline->KeyCount() > 0) anim.timelines.push_back(std::move(timeline));
}

// Builds the timelines in a fixed order: bones, slots, draw order, events. Names are resolved
// against data here, so the timelines hold indices and event pointers, and an unknown name fails
// the whole read.
std::unique_ptr<Animation> ReadAnimation(const std::string& name, const OJson& ja, const SkeletonData& data) {
    auto anim = std::make_unique<Animation>(name, 0.f);
    std::string where = "animation \"" + name + "\"";
    for (const auto& [boneName, jb] : Member(ja, "bones").items()) {
        int bone = data.FindBoneIndex(boneName);
        if (bone < 0) throw ReadError{where + ": unknown bone \"" + boneName + "\""};
        std::string w = where + " bone \"" + boneName + "\"";
        AddCurve(*anim, std::make_unique<RotateTimeline>(bone), Keys(jb, "rotate", w), w,
                 +[](const OJson& k, float* v) { v[0] = Num(k, "angle", 0); });
        AddCurve(*anim, std::make_unique<TranslateTimeline>(bone), Keys(jb, "translate", w), w,
                 +[](const OJson& k, float* v) { v[0] = Num(k, "x", 0); v[1] = Num(k, "y", 0); });
        AddCurve(*anim, std::make_unique<ScaleTimeline>(bone), Keys(jb, "scale", w), w,
                 +[](const OJson& k, float* v) { v[0] = Num(k, "x", 1); v[1] = Num(k, "y", 1); });
    }
    for (const auto& [slotName, js] : Member(ja, "slots").items()) {
        int slot = data.FindSlotIndex(slotName);
        if (slot < 0) throw ReadError{where + ": unknown slot \"" + slotName + "\""};
        std::string w = where + " slot \"" + slotName + "\"";
        const OJson& attachmentKeys = Keys(js, "attachment", w);
        if (!attachmentKeys.empty()) {
            auto attach = std::make_unique<AttachmentTimeline>(slot);
            for (const auto& k : attachmentKeys) attach->AddKey(Num(k, "time", 0), Str(k, "name"));
            anim->timelines.push_back(std::move(attach));
        }
        AddCurve(*anim, std::make_unique<ColorTimeline>(slot), Keys(js, "color", w), w, +[](const OJson& k, float* v) {
            // A key without a colour reads as white, the default of ReadColor.
            Color c = ReadColor(k, "color");
            v[0] = c.r;
            v[1] = c.g;
            v[2] = c.b;
            v[3] = c.a;
        });
    }
    const OJson& orderKeys = Keys(ja, "drawOrder", where);
    if (!orderKeys.empty()) {
        auto timeline = std::make_unique<DrawOrderTimeline>();
        for (const auto& k : orderKeys) {
            std::vector<int> order;
            for (const auto& sn : Member(k, "order")) {
                int slot = data.FindSlotIndex(sn.get<std::string>());
                if (slot < 0) throw ReadError{where + ": draw order names unknown slot " + sn.dump()};
                order.push_back(slot);
            }
            // An empty order is let through, but a partial one is not: with 5 slots, a key lists
            // either 0 or 5 names.
            if (!order.empty() && order.size() != data.slots.size())
                throw ReadError{where + ": a draw order key must list every slot"};
            timeline->AddKey(Num(k, "time", 0), std::move(order));
        }
        anim->timelines.push_back(std::move(timeline));
    }
    const OJson& eventKeys = Keys(ja, "events", where);
    if (!eventKeys.empty()) {
        std::vector<AnimationEvent> keyed;
        for (const auto& k : eventKeys) {
            AnimationEvent e;
            std::string eventName = Str(k, "name");
            // Points into the definitions owned by the same SkeletonData, so the keyed event must
            // not outlive it.
            e.data = data.FindEvent(eventName);
            if (!e.data) throw ReadError{where + ": unknown event \"" + eventName + "\""};
            e.time = Num(k, "time", 0);
            e.intValue = static_cast<int>(Num(k, "int", static_cast<float>(e.data->intValue)));
            e.floatValue = Num(k, "float", e.data->floatValue);
            e.stringValue = Str(k, "string", e.data->stringValue);
            e.volume = Num(k, "volume", e.data->volume);
            e.balance = Num(k, "balance", e.data->balance);
            keyed.push_back(std::move(e));
        }
        // Event keys may be written in any order, unlike curve keys. The stable sort keeps file
        // order among equal times: A at 0.5, B at 0.2, C at 0.5 becomes B, A, C.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        auto timeline = std::make_unique<EventTimeline>();
        for (auto& e : keyed) timeline->AddKey(std::move(e));
        anim->timelines.push_back(std::move(timeline));
    }
    float duration = 0;
    for (const auto& t : anim->timelines) duration = std::max(duration, t->LastTime());
    // The file's own "duration" wins over the computed one, even when shorter. Timelines ending at
    // 0.8 and 1.2 give 1.2, but "duration": 2 makes it 2; without timelines the result is 0.
    anim->duration = Num(ja, "duration", duration);
    if (anim->duration < 0) throw ReadError{where + ": negative duration"};
    return anim;
}

// Animation names are stored as written, without a lookup. A missing or non-object "mix" leaves
// the default mix at 0 and the pair list empty.
void ReadMixes(const OJson& doc, SkeletonData& data) {
    auto it = doc.find("mix");
    if (it == doc.end() || !it->is_object()) return;
    data.defaultMix = Num(*it, "default", 0);
    for (const auto& p : it->value("pairs", OJson::array()))
        data.mixes.emplace_back(Str(p, "from"), Str(p, "to"), Num(p, "duration", 0));
}

}  // namespace

// On success error is left untouched, so the returned pointer is what tells the outcome.
std::unique_ptr<SkeletonData> SkeletonData::ReadJson(std::string_view text, const std::string& name, std::string& error) {
    std::optional<OJson> parsed = JsonIO::ParseOrdered(text, true);
    if (!parsed || !parsed->is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    const OJson& doc = *parsed;
    auto data = std::make_unique<SkeletonData>();
    data->name = name;
    try {
        ReadBones(doc, *data);
        ReadSlots(doc, *data);
        ReadSkins(doc, *data);
        ReadEvents(doc, *data);
        for (const auto& [animName, ja] : Member(doc, "animations").items())
            data->animations.push_back(ReadAnimation(animName, ja, *data));
        ReadMixes(doc, *data);
    } catch (const ReadError& e) {
        error = e.message;
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // Reached when a conversion inside the JSON library throws, such as a text entry in a
        // colour's number list.
        error = e.what();
        return nullptr;
    }
    return data;
}

}  // namespace kesh::skeleton
