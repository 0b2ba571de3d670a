#pragma once
// KitLogMask: the one masking rule for what the kits write to the log. Members and parameters
// whose names say they carry personal data or a secret lose their values, and a body is quoted
// only as a bounded prefix.

#include <cstddef>
#include <string>
#include <string_view>

namespace kesh {

class KitLogMask {
public:
    // The longest part of a text Bounded keeps.
    static constexpr size_t MaxLoggedChars = 2048;

    // Whether a member or parameter of this name carries personal data or a secret: its name
    // holds (any case) one of password, token, phone, mobile, sms, code, captcha, name, nickname,
    // idcard, email or account.
    static bool IsPersonalName(std::string_view name);

    // `text` with the value of every such JSON member (a text, number, literal, object or array,
    // at any depth) and of every such query or form parameter replaced by asterisks. Works on
    // any text, JSON or not, whole or cut short, without recursion.
    static std::string MaskSecrets(std::string_view text);

    // At most `limit` characters of `text`, masked, with the cut noted; for quoting bodies.
    static std::string Bounded(std::string_view text, size_t limit = MaxLoggedChars);
};

}  // namespace kesh
