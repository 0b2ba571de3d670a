/*
 * Shared base of the input rows: resets the tip, and turns a failed check into the row's own tip
 * text.
 */
#include "kits/service/panels/InputFormBase.h"

#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

using panels::SetLabel;

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length: "a中" is 1 + 3 bytes and 2 units, a four-byte
        // emoji is 2 units alone.
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        units += len == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
        i += len;
    }
    return units;
}

void InputFormBase::Init() { SetLabel(text_Tips, ""); }

bool InputFormBase::CheckToTips() {
    bool ok = CheckInput();
    SetLabel(text_Tips, "");
    if (!ok) SetLabel(text_Tips, CheckTips());
    return ok;
}

}  // namespace kesh

KESH_TYPE(kesh::InputFormBase) { KESH_FIELDS(kesh::InputFormBase, text_Tips); }
