#pragma once
// AppUtil: native dialogs and notifications. This platform has neither: each call only writes a
// log line.

#include <chrono>
#include <functional>
#include <string>

namespace kesh {

class AppUtil {
public:
    using Clock = std::chrono::system_clock;

    static void ShowAlertDialog(const std::string& goName, const std::string& title, const std::string& message,
                                const std::string& positiveLabel, const std::string& neutralLabel, const std::string& negativeLabel,
                                const std::function<void()>& positiveHandle, const std::function<void()>& neutralHandle,
                                const std::function<void()>& negativeHandle);
    static void ShowAlertDialog(const std::string& title, const std::string& message, const std::string& positiveLabel,
                                const std::string& neutralLabel, const std::string& negativeLabel);
    static void PushNotification(const std::string& title, const std::string& message, Clock::time_point date, bool everyDay);
    // At the present time plus the seconds, not repeated.
    static void PushNotification(const std::string& title, const std::string& message, int seconds);
    static void CleanNotifications() {}
    // Local time as "yyyy-MM-dd HH:mm:ss".
    static std::string DateText(Clock::time_point date);
};

}  // namespace kesh
