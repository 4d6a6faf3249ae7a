# vx_add_plugin(<name> SOURCES <files...> [LIBS <targets...>])
#
# Builds an IDE plug-in as a loadable module named exactly <name>.so in the
# plug-in folder of the build tree. Symbols are hidden unless a source marks
# them for export, and every symbol must resolve at link time. Sources that
# only define exports (the entry, the description records and images) go in
# SOURCES: nothing references them, so from a static library in LIBS the
# linker would leave them out.
function(vx_add_plugin name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${P_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${VX_PLUGIN_DIR})
  target_link_libraries(${name} PRIVATE ide_host plugin_sdk ${P_LIBS})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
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
