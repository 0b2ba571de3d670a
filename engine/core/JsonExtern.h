#pragma once
// The JSON value type. Its member functions are compiled once, in JsonExtern.cpp, instead of in
// every file that reads or writes JSON.

#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;
