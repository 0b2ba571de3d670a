#pragma once
// LogUtils: the service kit's log writer, switched by ServiceConfig::showLog. Every line it writes
// is masked by the kits' one rule (KitLogMask) and cut to a bounded length first.

#include <cstddef>
#include <string>
#include <string_view>

#include "kits/base/KitLogMask.h"

namespace kesh {

class Object;

class LogUtils {
public:
    // An information line, only while ServiceConfig::Instance()->showLog is on.
    static void Log(std::string_view message, const Object* context = nullptr);
    static bool Enabled();

    static std::string MaskSecrets(std::string_view text) { return KitLogMask::MaskSecrets(text); }
    static std::string Bounded(std::string_view text, size_t limit = KitLogMask::MaxLoggedChars) {
        return KitLogMask::Bounded(text, limit);
    }
};

}  // namespace kesh
