#pragma once
// LogUtils: the service kit's log writer, switched by ServiceConfig::showLog. Every line it writes
// has its passwords and tokens masked first.

#include <string>
#include <string_view>

namespace kesh {

class Object;

class LogUtils {
public:
    // An information line, only while ServiceConfig::Instance()->showLog is on.
    static void Log(std::string_view message, const Object* context = nullptr);
    static bool Enabled();

    // `text` with the value of every JSON member and query parameter whose name holds "password"
    // or "token" (any case) replaced by asterisks.
    static std::string MaskSecrets(std::string_view text);
};

}  // namespace kesh
