#pragma once
// Skeleton data: the shared, read-only description of a skeleton (bones, slots, skins, event
// definitions, animations) read from our JSON skeleton format (docs/skeleton-format.md).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"

namespace kesh::skeleton {

// A bone's setup pose, relative to its parent. Index order puts every parent before its children.
struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A draw slot on a bone: its setup colour and attachment name ("" for none).
struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    Color color;
    std::string attachmentName;
};

// An image (or, with no image, a plain coloured quad) placed on a slot's bone.
struct Attachment {
    std::string name;
    std::string path;  // resource path of the image, "" for none
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color color;
    // The quad's corners in bone space: bottom-left, top-left, top-right, bottom-right.
    Vector2 corners[4];
    void ComputeCorners();
};

// A named set of attachments keyed by slot and attachment name.
class Skin {
public:
    explicit Skin(std::string name) : name(std::move(name)) {}
    std::string name;
    void SetAttachment(int slotIndex, const std::string& attachmentName, Attachment attachment);
    const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    size_t Count() const { return attachments.size(); }

private:
    std::map<std::pair<int, std::string>, Attachment, std::less<>> attachments;
};

// The definition of an animation event, with its default values and its sound.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1, balance = 0;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;  // in file order
    Skin* defaultSkin = nullptr;               // the skin named "default", if any
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;  // in file order
    // Mixes written in the file: the default and the (from, to) pairs.
    float defaultMix = 0;
    std::vector<std::tuple<std::string, std::string, float>> mixes;

    const BoneData* FindBone(std::string_view boneName) const;
    int FindBoneIndex(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    int FindSlotIndex(std::string_view slotName) const;
    Skin* FindSkin(std::string_view skinName) const;
    EventData* FindEvent(std::string_view eventName) const;
    Animation* FindAnimation(std::string_view animationName) const;

    // Reads the JSON skeleton format; null with `error` set when the text is not a valid skeleton.
    static std::unique_ptr<SkeletonData> ReadJson(std::string_view text, const std::string& name, std::string& error);
};

}  // namespace kesh::skeleton
