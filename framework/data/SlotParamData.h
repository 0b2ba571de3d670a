#pragma once
// SlotParamData: what a caller gives when saving a save slot and gets back when asking about one:
// the slot's picture (PNG bytes, empty for none) and its description text.

#include <string>
#include <vector>

namespace Keshgame {

class SlotParamData {
public:
    std::vector<unsigned char> iconPng;
    std::string info;
};

}  // namespace Keshgame
