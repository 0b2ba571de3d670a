#pragma once
// Record: the base of plain serialisable data (nested content records, polymorphic record lists).

#include "engine/core/Object.h"

namespace kesh {

class Record : public Reflectable {
public:
    static const TypeInfo& StaticType();
    const TypeInfo& GetType() const override;
};

}  // namespace kesh
