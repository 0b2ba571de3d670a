#pragma once
// DeepCopyHelper: copies of plain data through its saved form. A registered record goes through
// its fields' JSON (JsonIO), a save-data type through its to_json/from_json pair, so a copy shares
// nothing with its source.

#include <exception>
#include <string>
#include <type_traits>

#include "engine/core/JsonIO.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/status/SaveJson.h"

namespace kesh {

class DeepCopyHelper {
public:
    // A copy by a round trip through the type's saved form.
    template <class T>
    static T DeepCopy(const T& obj) {
        if constexpr (std::is_base_of_v<Record, T>) {
            T copy;
            JsonIO::FromJson(JsonIO::ToJson(obj), copy);
            return copy;
        } else {
            const SaveJson j = obj;
            return j.template get<T>();
        }
    }

    // There is no XML form of our data: the same round trip as DeepCopy.
    template <class T>
    static T SerializableXmlDeepCopy(const T& obj) {
        return DeepCopy(obj);
    }

    // Strings and plain values as they are; a record is a new one whose registered fields (its
    // bases' included) are each copied on their own. A field that cannot be copied (a reference to
    // a scene object, a value that does not read back) keeps the new record's default.
    template <class T>
    static T ReflectionDeepCopy(const T& obj) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            return obj;
        } else {
            static_assert(std::is_base_of_v<Record, T>, "ReflectionDeepCopy copies registered records");
            T copy;
            for (const TypeInfo* type = &obj.GetType(); type; type = type->base)
                for (const FieldInfo& field : type->fields) CopyField(field, obj, copy);
            return copy;
        }
    }

private:
    // References are not copied: they write as nothing and read back as none.
    struct NoReferences : ReadContext, WriteContext {
        void RequestRef(const Json&, const TypeInfo&, std::function<void(Object*)>) override {}
        Json WriteRef(const Object*) override { return Json(); }
    };

    static void CopyField(const FieldInfo& field, const Reflectable& from, Reflectable& to) {
        NoReferences refs;
        try {
            const Json value = field.write(from, refs);
            if (!value.is_null()) field.read(to, value, refs);
        } catch (const std::exception&) {
            // A field that fails keeps its default.
        }
    }
};

}  // namespace kesh
