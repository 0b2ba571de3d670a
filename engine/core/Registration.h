#pragma once
// Registration. Each library has one function, Register<Library>Types() (RegisterEngineCoreTypes,
// RegisterFrameworkMediaTypes, ...), in its Registration.cpp: it registers the library's types,
// engine modules and resource loaders, once. A program calls RegisterLinkedTypes() before
// Engine::Init; the build generates that function for every program from the libraries the
// program links, lowest layer first (cmake/KeshLibrary.cmake, kesh_registration).

namespace kesh {

void RegisterLinkedTypes();

}  // namespace kesh
