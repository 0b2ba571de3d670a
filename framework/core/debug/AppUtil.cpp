/*
 * Writes dialog and notification requests to the debug log. Titles, labels and callbacks are
 * ignored, so no handler runs whatever the caller passes.
 */
#include "framework/core/debug/AppUtil.h"

#include <ctime>

#include "engine/core/Debug.h"

namespace kesh {

void AppUtil::ShowAlertDialog(const std::string&, const std::string&, const std::string& message, const std::string&, const std::string&,
                              const std::string&, const std::function<void()>&, const std::function<void()>&,
                              const std::function<void()>&) {
    Debug::Log("showAlertDialog:" + message);
}

void AppUtil::ShowAlertDialog(const std::string&, const std::string& message, const std::string&, const std::string&, const std::string&) {
    Debug::Log("showAlertDialog:" + message);
}

void AppUtil::PushNotification(const std::string&, const std::string& message, Clock::time_point date, bool) {
    Debug::Log("【推送通知】:" + message + "==" + DateText(date));
}

void AppUtil::PushNotification(const std::string& title, const std::string& message, int seconds) {
    // Turns the delay into a time point, so that both overloads log a date through DateText.
    PushNotification(title, message, Clock::now() + std::chrono::seconds(seconds), false);
}

std::string AppUtil::DateText(Clock::time_point date) {
    std::time_t t = Clock::to_time_t(date);
    std::tm local{};
    // Fills the local struct; plain localtime would use one shared between threads.
    localtime_r(&t, &local);
    // With a four-digit year the text takes 19 characters and a terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace kesh
