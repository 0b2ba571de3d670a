#pragma once
// The framework's sample of an angle drag: a clock set by dragging its minute hand. A clockwise
// pass of the minute hand through 12 adds an hour, a counter-clockwise pass takes one away;
// ExampleClock shows the time as "HH:MM".

#include "engine/text/TextMeshLabel.h"
#include "framework/media/drag/KeshDragAround.h"

namespace kesh {

class ExampleClock : public BaseObject {
    KESH_OBJECT(ExampleClock, BaseObject)
public:
    Ptr<TextMeshLabel> label;

    void CheckUnlock(int hour, int minutes);
    void OnAwake() override;
};

class ClockDragControl : public KeshDragAround {
    KESH_OBJECT(ClockDragControl, KeshDragAround)
public:
    static constexpr int hoursToDegrees = 30;
    static constexpr int minutesToDegrees = 6;

    Ptr<Transform> hourStick;
    Ptr<Transform> mimutesStick;
    Ptr<ExampleClock> clock;
    int curHour = 0;
    int curMinutes = 0;
    int cacheHour = 0;

    // The hour modulo 12, keeping the sign of a negative hour.
    int CurrentHour() const { return curHour % 12; }
    int CurrentMinutes() const { return curMinutes; }
    float CurrentAngle() const override;

    void UpdateClock(int hour, int minutes);
    void ChangeHour(int hour, int minutes);
    void ChangeMinutes(int minutes);

    void OnDragAngleBeginHandle(float angle, int count) override;
    void OnDragAngleMoveHandle(float angle, int count) override;
};

}  // namespace kesh
