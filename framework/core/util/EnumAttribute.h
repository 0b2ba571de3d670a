#pragma once
// EnumAttribute: marks an integer field whose inspector offers the names of an enumeration
// (one with KESH_ENUM_NAMES or KESH_ENUM_ENTRIES); GetEnumNames lists them in order.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace kesh {

class EnumAttribute {
public:
    // No type: GetEnumNames gives none.
    EnumAttribute() = default;
    template <class E>
    static EnumAttribute Of() {
        static_assert(std::is_enum_v<E> && EnumNames<E>::known, "EnumAttribute needs an enum with registered names");
        EnumAttribute attribute;
        attribute.names = [] {
            std::vector<std::string> out;
            for (const auto& entry : EnumNames<E>::Entries()) out.push_back(entry.first);
            return out;
        };
        return attribute;
    }

    std::optional<std::vector<std::string>> GetEnumNames() const {
        if (!names) return std::nullopt;
        return names();
    }

private:
    std::vector<std::string> (*names)() = nullptr;
};

}  // namespace kesh
