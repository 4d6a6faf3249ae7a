// Symbol export for IDE plug-ins.
//
// Plug-ins are shared libraries built with hidden visibility; only the entry
// points the IDE looks up by name are exported. The request entry is called
// `main` by the IDE. C++ reserves that name for the program entry, so the
// function gets a name of its own and the exported symbol is set with an asm
// label. Keep the file that uses VX_PLUGIN_ENTRY out of any library that a
// test executable links, or the test program would get two `main`s.
#pragma once

#define VX_EXPORT __attribute__((visibility("default")))

struct VXPluginPrivateContext;

// Declares the plug-in's request entry `fn` and exports it as `main`.
//   VX_PLUGIN_ENTRY(LinkerEntry);
//   short LinkerEntry(VXPluginPrivateContext* ctx) { ... }
#define VX_PLUGIN_ENTRY(fn) \
  extern "C" VX_EXPORT short fn(VXPluginPrivateContext* ctx) __asm__("main")
