/*
 * Turns the dragged angle into a clock time and sets both hands from it. A drag remembers its
 * starting hour; each move derives the minutes from the angle and the hour from the turn count,
 * then refreshes the optional label.
 */
#include "framework/media/drag/ClockDragControl.h"

#include "framework/core/util/KeshTool.h"
#include "framework/core/util/TransformExtension.h"

namespace kesh {

void ExampleClock::CheckUnlock(int hour, int minutes) {
    if (label) label->SetText(KeshTool::FillZero(hour, 2) + ":" + KeshTool::FillZero(minutes, 2));
}

void ExampleClock::OnAwake() {
    BaseObject::OnAwake();
    CheckUnlock(0, 0);
}

// Clockwise is negative, so minute 15 is -90 degrees, reported as 270.
float ClockDragControl::CurrentAngle() const { return KeshTool::RotationBetween360(static_cast<float>(curMinutes * -minutesToDegrees)); }

void ClockDragControl::UpdateClock(int hour, int minutes) {
    curHour = hour;
    curMinutes = minutes;
    ChangeHour(hour, minutes);
    ChangeMinutes(minutes);
}

void ClockDragControl::ChangeHour(int hour, int minutes) {
    // The hour hand creeps with the minutes: 3:30 gives -15 - 90 = -105 degrees.
    float degrees = minutes / 60.f * -hoursToDegrees + static_cast<float>(hour * -hoursToDegrees);
    if (hourStick) TransformExtension::SetLocalAngleZ(hourStick.get(), degrees);
}

void ClockDragControl::ChangeMinutes(int minutes) {
    if (mimutesStick) TransformExtension::SetLocalAngleZ(mimutesStick.get(), static_cast<float>(minutes * -minutesToDegrees));
}

void ClockDragControl::OnDragAngleBeginHandle(float angle, int count) {
    KeshDragAround::OnDragAngleBeginHandle(angle, count);
    cacheHour = curHour;
}

void ClockDragControl::OnDragAngleMoveHandle(float angle, int count) {
    KeshDragAround::OnDragAngleMoveHandle(angle, count);
    if (angle == 0) return;
    // Angle 270 becomes 90 and then minute 15; fractions of a minute are cut off.
    int minutes = static_cast<int>(KeshTool::RotationBetween360(-angle) / minutesToDegrees);
    // Count is added to the hour cached at drag begin, not to curHour, which would add it again on
    // every move.
    UpdateClock(cacheHour + count, minutes);
    if (clock) clock->CheckUnlock(CurrentHour(), curMinutes);
}

}  // namespace kesh

KESH_TYPE(kesh::ExampleClock) { KESH_FIELDS(kesh::ExampleClock, label); }

KESH_TYPE(kesh::ClockDragControl) {
    using T = kesh::ClockDragControl;
    KESH_FIELDS(T, hourStick, mimutesStick, clock);
}
