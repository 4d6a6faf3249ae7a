// The host-proving plug-in's request entry, for programs that link it in.
#pragma once

struct VXPluginPrivateContext;

short TestPluginEntry(VXPluginPrivateContext* ctx);
