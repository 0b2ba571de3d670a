/*
 * Logs a warning with the key and the demangled name of the wanted type when a typed read does not
 * match.
 */
#include "game/world/status/BlackBoard.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/core/Debug.h"

namespace kesh {

namespace {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer is released with std::free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void BlackBoard::LogWrongType(const std::string& key, const std::type_info& wanted) {
    Debug::LogWarning("BlackBoard: " + key + " is not a " + ReadableTypeName(wanted));
}

}  // namespace kesh
