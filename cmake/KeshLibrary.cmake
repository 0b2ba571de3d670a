# kesh_sources(OUT RECURSE|FLAT dir...): every .cpp under the folders (relative to the source root).
function(kesh_sources out mode)
  set(sources)
  foreach(dir ${ARGN})
    if(mode STREQUAL "RECURSE")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kesh_all_libs(OUT): the engine and every layer above it that exists.
function(kesh_all_libs out)
  set(libs engine)
  foreach(lib framework game kits_service kits_antiaddiction)
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    endif()
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# The headers every library and test program precompiles: the standard library and JSON (a
# library of STD_ONLY gets the standard ones only, so nothing else compiles without its include).
set(KESH_PCH_STD_HEADERS <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set>
    <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(KESH_PCH_HEADERS ${KESH_PCH_STD_HEADERS} "${CMAKE_SOURCE_DIR}/engine/core/JsonExtern.h")
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/NoUnity.txt KESH_NO_UNITY REGEX "^[^#]")

# kesh_build_speed(TARGET [NO_UNITY] [STD_ONLY] [PCH header...])
# Precompiled headers (the common ones and the extra PCH headers) and, unless NO_UNITY, a unity
# build that leaves out the files of cmake/NoUnity.txt.
function(kesh_build_speed target)
  cmake_parse_arguments(ARG "NO_UNITY;STD_ONLY" "" "PCH" ${ARGN})
  if(KESH_PCH AND ARG_STD_ONLY)
    target_precompile_headers(${target} PRIVATE ${KESH_PCH_STD_HEADERS} ${ARG_PCH})
  elseif(KESH_PCH)
    target_precompile_headers(${target} PRIVATE ${KESH_PCH_HEADERS} ${ARG_PCH})
  endif()
  if(KESH_UNITY AND NOT ARG_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KESH_UNITY_BATCH})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source ${sources})
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${folder})
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
      if(relative IN_LIST KESH_NO_UNITY)
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()

# kesh_library(NAME DIRS dir... DEPS target... [PRIVATE_DEPS target...] [NO_UNITY] [STD_ONLY]
#              [PCH header...])
# One library from every .cpp under the given folders, built as unity files unless NO_UNITY; PCH
# adds headers to the precompiled ones, STD_ONLY keeps JSON out of them.
function(kesh_library name)
  cmake_parse_arguments(ARG "NO_UNITY;STD_ONLY" "" "DIRS;DEPS;PRIVATE_DEPS;PCH" ${ARGN})
  kesh_sources(sources RECURSE ${ARG_DIRS})
  if(NOT sources)
    # A folder with headers only (or not written yet).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    return()
  endif()
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set(speed)
  if(ARG_NO_UNITY)
    list(APPEND speed NO_UNITY)
  endif()
  if(ARG_STD_ONLY)
    list(APPEND speed STD_ONLY)
  endif()
  kesh_build_speed(${name} ${speed} PCH ${ARG_PCH})
  # Libraries in the order they are defined, which is the layer order.
  set_property(GLOBAL APPEND PROPERTY KESH_LIBRARIES ${name})
endfunction()

# kesh_registration(TARGET [EXTRA function...])
# Gives the program `target` its RegisterLinkedTypes() (engine/core/Registration.h): a call of the
# registration function of every library it links, lowest layer first, then the EXTRA functions
# (the program's own). Generated once every target exists (kesh_generate_registrations).
function(kesh_registration target)
  cmake_parse_arguments(ARG "" "" "EXTRA" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KESH_REGISTRATION_TARGETS ${target})
  set_property(GLOBAL PROPERTY KESH_REGISTRATION_EXTRA_${target} ${ARG_EXTRA})
endfunction()

# kesh_linked(OUT target): every target `target` links, directly or through others.
function(kesh_linked out target)
  set(seen ${${out}})
  foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${prop})
    if(NOT libs)
      continue()
    endif()
    foreach(lib ${libs})
      if(lib MATCHES "^\\$<LINK_ONLY:(.*)>$")
        set(lib ${CMAKE_MATCH_1})
      endif()
      if(TARGET ${lib} AND NOT lib IN_LIST seen)
        list(APPEND seen ${lib})
        kesh_linked(seen ${lib})
      endif()
    endforeach()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(kesh_generate_registrations)
  get_property(libraries GLOBAL PROPERTY KESH_LIBRARIES)
  get_property(targets GLOBAL PROPERTY KESH_REGISTRATION_TARGETS)
  foreach(target ${targets})
    set(linked)
    kesh_linked(linked ${target})
    set(declare "")
    set(call "")
    foreach(lib ${libraries})
      if(lib IN_LIST linked)
        string(REPLACE "_" ";" parts ${lib})
        set(fn "Register")
        foreach(part ${parts})
          string(SUBSTRING ${part} 0 1 head)
          string(TOUPPER ${head} head)
          string(SUBSTRING ${part} 1 -1 tail)
          string(APPEND fn "${head}${tail}")
        endforeach()
        string(APPEND fn "Types")
        string(APPEND declare "void ${fn}();\n")
        string(APPEND call "    ${fn}();\n")
      endif()
    endforeach()
    get_property(extra GLOBAL PROPERTY KESH_REGISTRATION_EXTRA_${target})
    foreach(fn ${extra})
      string(APPEND declare "void ${fn}();\n")
      string(APPEND call "    ${fn}();\n")
    endforeach()
    set(file ${CMAKE_BINARY_DIR}/generated/registration/${target}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "// Generated by the build: the libraries ${target} links, lowest layer first.
#include \"engine/core/Registration.h\"

namespace kesh {

${declare}
void RegisterLinkedTypes() {
${call}}

}  // namespace kesh
")
    target_sources(${target} PRIVATE ${file})
  endforeach()
endfunction()

# kesh_test(NAME DIRS dir... DEPS target... [LABELS label...] [NO_UNITY] [PER_CASE])
# One GoogleTest executable from every .cpp under the given test folders (and their topic
# subfolders), registered with CTest under the labels given and its own name
# (`ctest -L game_play` runs the tests of one library). Built as unity files unless NO_UNITY.
# Each suite is one CTest test (`ctest -R SuiteName`) whose cases run in one process; PER_CASE
# registers every case on its own instead, for programs whose cases are long runs of their own.
function(kesh_test name)
  cmake_parse_arguments(ARG "NO_UNITY;PER_CASE" "" "DIRS;DEPS;LABELS" ${ARGN})
  kesh_sources(sources RECURSE ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kesh_test_support kesh_test_main GTest::gtest GTest::gmock)
  # Types a test defines for itself register when the program loads; library types only through
  # the registration the test main runs.
  target_compile_definitions(${name} PRIVATE KESH_TYPES_REGISTER_ON_LOAD)
  if(ARG_NO_UNITY)
    kesh_build_speed(${name} NO_UNITY PCH <gtest/gtest.h> <gmock/gmock.h>)
  else()
    kesh_build_speed(${name} PCH <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  kesh_registration(${name})
  if(ARG_PER_CASE)
    string(REPLACE ";" "\\;" labels "${ARG_LABELS};${name}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "KESH_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                         LABELS "${labels}")
    return()
  endif()
  string(REPLACE ";" "|" labels "${ARG_LABELS};${name}")
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>" -D "CTEST_FILE=${suites_file}"
            -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "SOURCE_DIR=${CMAKE_SOURCE_DIR}" -D "LABELS=${labels}"
            -P ${CMAKE_SOURCE_DIR}/cmake/TestSuites.cmake
    BYPRODUCTS ${suites_file} VERBATIM)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
  file(WRITE ${include_file} "if(EXISTS [==[${suites_file}]==])\n  include([==[${suites_file}]==])\n"
                             "else()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
