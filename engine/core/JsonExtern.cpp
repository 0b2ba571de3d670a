/*
 * Compiles the JSON class once, for the header's extern template declaration.
 */
#include "engine/core/JsonExtern.h"

template class nlohmann::basic_json<>;
