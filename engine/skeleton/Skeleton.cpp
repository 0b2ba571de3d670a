/*
 * Holds the live pose of one skeleton: local bone transforms, slot colours and attachments, draw
 * order and the world matrices derived from them. Bones and slots are built from shared skeleton
 * data and can be reset to its setup values. Slots remember attachments by name, so a change of
 * skin can look them up again. Changes to local bone values reach the world matrices only through
 * UpdateWorldTransform, and PoseVersion compares those world values, so it should be asked after
 * that update.
 */
#include "engine/skeleton/Skeleton.h"

#include <bit>
#include <cmath>

namespace kesh::skeleton {

// Resets local values only; the world matrix stays as it was until UpdateWorldTransform.
void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

// (a, c) is the bone's x axis in world space, so its angle is the world rotation, in degrees from
// -180 to 180.
float Bone::WorldRotationX() const { return std::atan2(c, a) * Rad2Deg; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData) : data(std::move(skeletonData)) {
    // Reserving is required: children and slots store pointers into `bones`, which a reallocation
    // would leave dangling. Parents must also precede their children in the data, as
    // `bones[bd.parent]` has to exist already.
    bones.reserve(data->bones.size());
    for (const auto& bd : data->bones) bones.emplace_back(bd, bd.parent >= 0 ? &bones[bd.parent] : nullptr);
    slots.reserve(data->slots.size());
    for (const auto& sd : data->slots) slots.emplace_back(sd, &bones[sd.bone]);
    // Sized, and the skin chosen, before SetSlotsToSetupPose, which writes the draw order and
    // looks attachments up in the skin.
    drawOrder.resize(slots.size());
    skin = data->defaultSkin;
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones)
        if (b.data->name == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots)
        if (s.data->name == name) return &s;
    return nullptr;
}

// An empty name removes the skin, leaving the default skin as the fallback. An unknown name
// returns false and keeps the current one.
bool Skeleton::SetSkin(std::string_view skinName) {
    if (skinName.empty()) {
        SetSkin(static_cast<const Skin*>(nullptr));
        return true;
    }
    const Skin* found = data->FindSkin(skinName);
    if (!found) return false;
    SetSkin(found);
    return true;
}

void Skeleton::SetSkin(const Skin* newSkin) {
    skin = newSkin;
    // A name the new skin cannot resolve leaves the attachment null but is kept, so a later skin
    // can bring it back.
    for (auto& s : slots) s.attachment = s.attachmentName.empty() ? nullptr : GetAttachment(s.data->index, s.attachmentName);
}

const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (skin)
        if (const Attachment* a = skin->GetAttachment(slotIndex, attachmentName)) return a;
    // The default skin fills in what the current one lacks; when they are the same, a second
    // search is skipped.
    if (data->defaultSkin && data->defaultSkin != skin) return data->defaultSkin->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

// False means the slot is missing. An unknown attachment name still returns true and leaves the
// slot showing nothing.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* s = FindSlot(slotName);
    if (!s) return false;
    SetSlotAttachment(*s, attachmentName);
    return true;
}

void Skeleton::SetSlotAttachment(Slot& slot, std::string_view attachmentName) {
    // Skips the lookup only when the name is unchanged and resolved, or empty; an unresolved name
    // is tried again.
    if (slot.attachmentName == attachmentName && (slot.attachment || attachmentName.empty())) return;
    slot.attachmentName = attachmentName;
    slot.attachment = attachmentName.empty() ? nullptr : GetAttachment(slot.data->index, attachmentName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        drawOrder[i] = static_cast<int>(i);
        Slot& s = slots[i];
        s.color = s.data->color;
        // Clearing first defeats the early return in SetSlotAttachment, so the setup name is
        // looked up afresh.
        s.attachmentName.clear();
        s.attachment = nullptr;
        SetSlotAttachment(s, s.data->attachmentName);
    }
}

// One pass is enough only because parents come before their children in `bones`.
void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones) {
        float r = b.rotation * Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        // Rotation times scale: at 90 degrees with scales 2 and 1 this gives la 0, lb -1, lc 2, ld
        // 0, turning the x axis into (0, 2).
        float la = cs * b.scaleX, lb = -sn * b.scaleY, lc = sn * b.scaleX, ld = cs * b.scaleY;
        // The skeleton's own position and scale enter at root bones only; children inherit them
        // through the parent matrix.
        if (!b.parent) {
            b.a = la * scaleX;
            b.b = lb * scaleX;
            b.c = lc * scaleY;
            b.d = ld * scaleY;
            b.worldX = b.x * scaleX + x;
            b.worldY = b.y * scaleY + y;
            continue;
        }
        const Bone& p = *b.parent;
        b.a = p.a * la + p.b * lc;
        b.b = p.a * lb + p.b * ld;
        b.c = p.c * la + p.d * lc;
        b.d = p.c * lb + p.d * ld;
        // With a parent matrix of 0, -1, 2, 0 at (10, 5), a child at local (3, 0) lands at (10,
        // 11).
        b.worldX = p.a * b.x + p.b * b.y + p.worldX;
        b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    }
}

// Although const, it updates `seenPose` and `poseVersion`, so threads must not call it at the same
// time on one skeleton.
std::uint64_t Skeleton::PoseVersion() const {
    // Compares each word with the one seen last and writes it over in one pass.
    size_t at = 0;
    bool changed = false;
    auto put = [&](std::uint64_t word) {
        if (at == seenPose.size()) {
            seenPose.resize(at + 1);
            seenPose[at] = word;
            changed = true;
        } else if (seenPose[at] != word) {
            seenPose[at] = word;
            changed = true;
        }
        ++at;
    };
    // Compares bit patterns, so 0 and -0 count as different while an unchanged NaN does not.
    auto putFloat = [&](float v) { put(std::bit_cast<std::uint32_t>(v)); };
    auto putColor = [&](const Color& c) {
        putFloat(c.r);
        putFloat(c.g);
        putFloat(c.b);
        putFloat(c.a);
    };
    putColor(color);
    for (const Bone& b : bones)
        for (float v : {b.a, b.b, b.c, b.d, b.worldX, b.worldY}) putFloat(v);
    for (const Slot& s : slots) {
        putColor(s.color);
        // Compared by address: swapping the attachment raises the version, editing it in place
        // does not.
        put(reinterpret_cast<std::uintptr_t>(s.attachment));
        put(reinterpret_cast<std::uintptr_t>(s.bone));
    }
    for (int i : drawOrder) put(static_cast<std::uint32_t>(i));
    // Fewer words than last time is also a change; the leftover tail is cut off.
    if (at != seenPose.size()) {
        seenPose.resize(at);
        changed = true;
    }
    if (changed) ++poseVersion;
    return poseVersion;
}

}  // namespace kesh::skeleton
