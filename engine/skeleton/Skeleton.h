#pragma once
// Skeleton: one posed instance of skeleton data: bones with local and world transforms, slots
// with colour and attachment, the draw order and the current skin.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace kesh::skeleton {

class Bone {
public:
    explicit Bone(const BoneData& data, Bone* parent) : data(&data), parent(parent) { SetToSetupPose(); }
    const BoneData* data;
    Bone* parent;
    // Local pose, relative to the parent (degrees for rotation).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform: [a b; c d] and the origin, in skeleton space.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    void SetToSetupPose();
    Vector2 LocalToWorld(Vector2 local) const { return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY}; }
    // The world rotation of the bone's x axis, in degrees.
    float WorldRotationX() const;

    // Blending scratch (see Blend): the pass that last touched each property and its base value.
    std::uint32_t rotateStamp = 0, translateStamp = 0, scaleStamp = 0;
    float baseRotation = 0, baseX = 0, baseY = 0, baseScaleX = 1, baseScaleY = 1;
};

class Slot {
public:
    Slot(const SlotData& data, Bone* bone) : data(&data), bone(bone), color(data.color) {}
    const SlotData* data;
    Bone* bone;
    Color color;
    std::string attachmentName;              // "" for none
    const Attachment* attachment = nullptr;  // resolved through the skin; null when missing or none

    std::uint32_t colorStamp = 0, attachmentStamp = 0;
    Color baseColor;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data; }
    std::vector<Bone>& Bones() { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }
    // Slot indices from back to front.
    std::vector<int>& DrawOrder() { return drawOrder; }
    const std::vector<int>& DrawOrder() const { return drawOrder; }

    Bone* RootBone() { return bones.empty() ? nullptr : &bones[0]; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // The whole skeleton's tint, multiplied into every slot.
    Color color;
    // Placement of the root in skeleton space, and a flip by negative scale.
    float x = 0, y = 0, scaleX = 1, scaleY = 1;

    const Skin* GetSkin() const { return skin; }
    // Sets the skin by name ("" or null for none); false when the data has no such skin.
    // Slots keep their attachment names, now resolved through the new skin.
    bool SetSkin(std::string_view skinName);
    void SetSkin(const Skin* newSkin);
    // Looks an attachment up in the current skin, then in the default skin.
    const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    // Sets a slot's attachment by name ("" for none); false when the slot is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    void SetSlotAttachment(Slot& slot, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    // A fresh blending pass stamp.
    std::uint32_t NextPass() { return ++pass; }
    std::uint32_t drawOrderStamp = 0;

    // Raised whenever what a drawing of the skeleton reads changed since the last call: bone world
    // transforms, slot colours and attachments, the draw order, the tint. The pose is compared
    // with the one seen last, so fields written directly count as well as animation, skins and
    // UpdateWorldTransform; a pose set again to the same values does not.
    std::uint64_t PoseVersion() const;

private:
    std::shared_ptr<const SkeletonData> data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;
    const Skin* skin = nullptr;
    std::uint32_t pass = 0;
    // The pose at the last PoseVersion call, as words.
    mutable std::vector<std::uint64_t> seenPose;
    mutable std::uint64_t poseVersion = 0;
};

}  // namespace kesh::skeleton
