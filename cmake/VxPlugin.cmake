# vx_add_plugin(<name> SOURCES <files...> [LIBS <targets...>] [EXPORTS <names...>])
#
# Builds an IDE plug-in as a loadable module named exactly <name>.so in the
# plug-in folder of the build tree. Symbols are hidden unless a source marks
# them for export, and every symbol must resolve at link time. Sources that
# only define exports (the entry, the description records and images) go in
# SOURCES: nothing references them, so from a static library in LIBS the
# linker would leave them out.
#
# Only the names the IDE looks up are exported (EXPORTS, patterns allowed;
# by default the request entry and the self-description); a version script
# keeps out the template code the standard headers mark as visible.
set(VX_PLUGIN_DEFAULT_EXPORTS main VXPlugin_* VXResource_* sFlags sDropInName sDisplayName)

function(vx_add_plugin name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;EXPORTS" ${ARGN})
  if(NOT P_EXPORTS)
    set(P_EXPORTS ${VX_PLUGIN_DEFAULT_EXPORTS})
  endif()
  vx_add_module(${name} SOURCES ${P_SOURCES} LIBS ide_host plugin_sdk ${P_LIBS} EXPORTS ${P_EXPORTS}
                OUTPUT_DIR ${VX_PLUGIN_DIR})
endfunction()

# vx_add_module(<name> SOURCES <files...> EXPORTS <names...> OUTPUT_DIR <folder> [LIBS <targets...>])
#
# A loadable module named exactly <name>.so in <folder>, with hidden
# symbols, every symbol resolved at link time, and only EXPORTS (patterns
# allowed) exported through a version script.
function(vx_add_module name)
  cmake_parse_arguments(P "" "OUTPUT_DIR" "SOURCES;LIBS;EXPORTS" ${ARGN})
  add_library(${name} MODULE ${P_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  vx_export_only(${name} ${P_EXPORTS})
endfunction()

# vx_export_only(<target> <names...>)
#
# Exports only <names> (patterns allowed) from the shared library or module
# <target>, and makes every symbol of it resolve at link time. The version
# script reaches the linker as an input file (a linker script holding a
# VERSION command), not inside an option: CMake escapes a `$` in a link
# option twice, which would break a build folder whose name holds one.
function(vx_export_only target)
  list(JOIN ARGN "; " exported)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  file(WRITE ${script} "VERSION {\n{\n  global: ${exported};\n  local: *;\n};\n}\n")
  target_link_libraries(${target} PRIVATE ${script})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# vx_add_plugin_library(<name> SOURCES <files...> [LIBS <targets...>])
#
# The code of a plug-in as a static library, so that tests can link it in
# and call it in-process while the plug-in module exports only its entry
# points. Built with hidden visibility like the module itself.
function(vx_add_plugin_library name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${P_SOURCES})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC ide_host plugin_sdk ${P_LIBS})
endfunction()

# vx_add_plugin_tests(<name> [UNITY] [TIMEOUT <seconds>] LIBS <targets...> [DEPENDS <targets...>]
#                     [DEFINES <defs...>])
#
# A GoogleTest executable of every tests/*_test.cpp beside the caller. It
# knows the source tree, the plug-in folder and the runner (VX_SOURCE_DIR,
# VX_PLUGIN_DIR, VXHOST_PROGRAM) besides the DEFINES it is given, and is
# built after the DEPENDS targets its tests run.
function(vx_add_plugin_tests name)
  cmake_parse_arguments(T "UNITY" "TIMEOUT" "LIBS;DEPENDS;DEFINES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} vx_test_support GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VX_PLUGIN_DIR="${VX_PLUGIN_DIR}"
    VXHOST_PROGRAM="$<TARGET_FILE:vxhost>"
    ${T_DEFINES})
  add_dependencies(${name} vxhost ${T_DEPENDS})
  set(options)
  if(T_UNITY)
    list(APPEND options UNITY)
  endif()
  if(T_TIMEOUT)
    list(APPEND options TIMEOUT ${T_TIMEOUT})
  endif()
  vx_add_gtests(${name} ${options})
endfunction()
