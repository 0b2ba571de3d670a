#pragma once
// Clipboard: the system clipboard through SDL when a window exists; headless runs keep the text
// in the process only.

#include <string>
#include <string_view>

namespace kesh {

class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();
};

}  // namespace kesh
