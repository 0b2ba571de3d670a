#pragma once
// RichParamEntry: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <memory>
#include <string>

#include "engine/core/Record.h"
#include "engine/scene/Resources.h"
#include "framework/core/localisation/richtags/BaseRichParamData.h"

namespace kesh {

// One named parameter of a replacement.
class RichParamEntry : public Record {
    KESH_OBJECT(RichParamEntry, Record)
public:
    std::string key;
    std::shared_ptr<BaseRichParamData> value;
};

}  // namespace kesh
