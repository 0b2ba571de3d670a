/*
 * Pushes the stored switches into the application at initialisation; the static accessors work on
 * the application's live values, so later changes through them leave the fields untouched.
 */
#include "framework/core/settings/KeshGameSetting.h"

#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"

namespace kesh {

void KeshGameSetting::OnInitHandle() {
    RunInBackground(runInBackground);
    NeverSleep(neverSleep);
}

bool KeshGameSetting::RunInBackground() { return Application::runInBackground(); }
void KeshGameSetting::RunInBackground(bool value) { Application::runInBackground() = value; }
bool KeshGameSetting::NeverSleep() { return Application::sleepTimeout() == Application::NeverSleep; }
void KeshGameSetting::NeverSleep(bool value) {
    // Turning it off selects the system's sleep setting, not whatever timeout was in force before.
    Application::sleepTimeout() = value ? Application::NeverSleep : Application::SystemSleepSetting;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshGameSetting) { KESH_FIELDS(kesh::KeshGameSetting, runInBackground, neverSleep, defaultUserId); }
