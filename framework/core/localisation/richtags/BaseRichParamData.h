#pragma once
// BaseRichParamData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>

#include "engine/core/Record.h"
#include "engine/scene/Resources.h"

namespace kesh {

// A parameter value of a replacement; it stands for one text.
class BaseRichParamData : public Record {
    KESH_OBJECT(BaseRichParamData, Record)
public:
    virtual std::string Text() const = 0;
};

}  // namespace kesh
