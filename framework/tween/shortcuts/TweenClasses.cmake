# The short-form tween classes are written at build time by tween_class_create_tool from the
# shortcut member tables, into the build folder, and compiled into framework_tween.
set(KESH_TWEEN_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(tween_generated_dir ${KESH_TWEEN_GENERATED}/framework/tween/shortcuts)

# The tool reads only the tables (macros) and the standard library, so it is built alone.
add_executable(tween_class_create_tool ${CMAKE_SOURCE_DIR}/tools/tweenclass/TweenClassCreateMain.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/TweenClassCreateTool.cpp)
target_include_directories(tween_class_create_tool PRIVATE ${CMAKE_SOURCE_DIR})

set(tween_generated_files)
foreach(name TweenParamShortCutExtensions.h TweenParamShortCutExtensions.cpp TweenToShortCutExtensions.h
             TweenToShortCutExtensions.cpp TweenFromShortCutExtensions.h TweenFromShortCutExtensions.cpp TweenShortCutForms.h)
  list(APPEND tween_generated_files ${tween_generated_dir}/${name})
endforeach()
add_custom_command(
  OUTPUT ${tween_generated_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:tween_class_create_tool> ${KESH_TWEEN_GENERATED}
  DEPENDS tween_class_create_tool
  COMMENT "Writing the short-form tween classes"
  VERBATIM)
target_sources(framework_tween PRIVATE ${tween_generated_files})
target_include_directories(framework_tween PUBLIC ${KESH_TWEEN_GENERATED})
