// The IDE's plug-in support library as the plug-ins call it.
//
// Every call takes the request context first. Calls whose records differ
// between the two generations of the interface live in `zentrel3` (file specs;
// the linker, the assembler and the importers) and `zentrel4` (260-byte paths;
// the command-line adapters, the option panels and the pre-link runner); the
// calls they share live in `zentrel` and are visible through both. A plug-in
// says `using namespace vx::zentrel3;` (or 4) and calls the names unqualified.
#pragma once

#include <cstdint>

#include "vx/plugin/records.h"

namespace vx::zentrel {

// Requests.
VXErr VXGetPluginRequest(VXPluginPrivateContext* ctx, int32_t* request);
// Ends the request; answers the result it is given.
VXErr VXDonePluginRequest(VXPluginPrivateContext* ctx, VXErr result);
// 1 when the user asked to stop, else 0.
VXErr VXUserBreak(VXPluginPrivateContext* ctx);
// Progress of an assembly; answers 1 when the user asked to stop.
VXErr VXDisplayLines(VXPluginPrivateContext* ctx, int32_t lines);

// Flags of the request.
VXErr VXIsGeneratingDebugInfo(VXPluginPrivateContext* ctx, uint8_t* flag);
VXErr VXIsPreprocessing(VXPluginPrivateContext* ctx, uint8_t* flag);
VXErr VXIsPrecompiling(VXPluginPrivateContext* ctx, uint8_t* flag);
VXErr VXIsAutoPrecompiling(VXPluginPrivateContext* ctx, uint8_t* flag);

// Project files.
VXErr VXGetProjectFileCount(VXPluginPrivateContext* ctx, int32_t* count);
VXErr VXGetMainFileNumber(VXPluginPrivateContext* ctx, int32_t* fileNumber);

// Preference records by panel name. VXGetNamedPrefsHandle gives the host's
// own record as a native handle (read only); VXGetNamedPreferences gives a
// fresh copy the caller may free (the host frees it at the end of the
// request otherwise).
VXErr VXGetNamedPrefsHandle(VXPluginPrivateContext* ctx, const char* panel, Handle* record);
VXErr VXGetNamedPreferences(VXPluginPrivateContext* ctx, const char* panel, VXMemHandle* record);

// Memory handles.
VXErr VXAllocMemHandle(VXPluginPrivateContext* ctx, int32_t size, uint8_t useTempMemory,
                       VXMemHandle* handle);
VXErr VXResizeMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle, int32_t newSize);
VXErr VXFreeMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle);
VXErr VXLockMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle, uint8_t moveHigh,
                      void** pointer);
VXErr VXUnlockMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle);
VXErr VXGetMemHandleSize(VXPluginPrivateContext* ctx, VXMemHandle handle, int32_t* size);
VXErr VXGetNativeHandle(VXPluginPrivateContext* ctx, VXMemHandle handle, Handle* native);
VXErr VXWrapNativeHandle(VXPluginPrivateContext* ctx, Handle native, VXMemHandle* handle);

// Plain blocks that live until the request ends unless freed earlier.
VXErr VXAllocateMemory(VXPluginPrivateContext* ctx, int32_t size, uint8_t useTempMemory,
                       void** block);
VXErr VXFreeMemory(VXPluginPrivateContext* ctx, void* block, uint8_t useTempMemory);

// Stored object data of project files. VXLoadObjectData hands out a fresh
// copy that the plug-in gives back with VXFreeObjectData.
VXErr VXLoadObjectData(VXPluginPrivateContext* ctx, int32_t fileNumber, VXMemHandle* data);
VXErr VXFreeObjectData(VXPluginPrivateContext* ctx, int32_t fileNumber, VXMemHandle data);
VXErr VXStoreObjectData(VXPluginPrivateContext* ctx, int32_t fileNumber,
                        const ObjectDataRecord* record);

// Source texts: the main file and include files. The host's text is given
// back with VXReleaseFileText.
VXErr VXGetMainFileText(VXPluginPrivateContext* ctx, const char** text, int32_t* length);
VXErr VXReleaseFileText(VXPluginPrivateContext* ctx, const char* text);

// Windows of the IDE.
VXErr VXCreateNewTextDocument(VXPluginPrivateContext* ctx, const TextDocumentRecord* record);
VXErr VXAlert(VXPluginPrivateContext* ctx, const char* text1, const char* text2,
              const char* text3, const char* text4);
VXErr VXShowStatus(VXPluginPrivateContext* ctx, const char* text1, const char* text2);

}  // namespace vx::zentrel

namespace vx::zentrel3 {
using namespace vx::zentrel;

VXErr VXGetProjectFile(VXPluginPrivateContext* ctx, FileSpec* project);
VXErr VXGetOutputFileDirectory(VXPluginPrivateContext* ctx, FileSpec* directory);
VXErr VXGetMainFileSpec(VXPluginPrivateContext* ctx, FileSpec* file);
VXErr VXGetFileInfo(VXPluginPrivateContext* ctx, int32_t fileNumber, uint8_t fullInfo,
                    FileInfo3* info);
VXErr VXReportMessage(VXPluginPrivateContext* ctx, const MessageRef3* where, const char* text1,
                      const char* text2, int16_t level, int16_t number);
VXErr VXGetTargetInfo(VXPluginPrivateContext* ctx, TargetInfo3* info);
VXErr VXSetTargetInfo(VXPluginPrivateContext* ctx, const TargetInfo3* info);
VXErr VXFindAndLoadFile(VXPluginPrivateContext* ctx, const char* name, FileLoadInfo3* info);
// Full path name of a file spec into a 256-byte buffer.
VXErr COS_FileGetPathName(char* path, const FileSpec* file, int32_t flags);

}  // namespace vx::zentrel3

namespace vx::zentrel4 {
using namespace vx::zentrel;

VXErr VXGetProjectFile(VXPluginPrivateContext* ctx, PathSpec* project);
VXErr VXGetOutputFileDirectory(VXPluginPrivateContext* ctx, PathSpec* directory);
VXErr VXGetTargetDataDirectory(VXPluginPrivateContext* ctx, PathSpec* directory);
VXErr VXGetMainFileSpec(VXPluginPrivateContext* ctx, PathSpec* file);
VXErr VXGetFileInfo(VXPluginPrivateContext* ctx, int32_t fileNumber, uint8_t fullInfo,
                    FileInfo4* info);
// The object file a compile or assembly stored for the file; an empty path
// when there is none.
VXErr VXGetStoredObjectFileSpec(VXPluginPrivateContext* ctx, int32_t fileNumber, PathSpec* file);
VXErr VXReportMessage(VXPluginPrivateContext* ctx, const MessageRef4* where, const char* text1,
                      const char* text2, int16_t level, int16_t number);
VXErr VXGetTargetInfo(VXPluginPrivateContext* ctx, TargetInfo4* info);
VXErr VXSetTargetInfo(VXPluginPrivateContext* ctx, const TargetInfo4* info);
VXErr VXFindAndLoadFile(VXPluginPrivateContext* ctx, const char* name, FileLoadInfo4* info);
VXErr VXOpenFileInEditor(VXPluginPrivateContext* ctx, const PathSpec* file);
VXErr VXResolveRelativePath(VXPluginPrivateContext* ctx, const RelativePath* relative,
                            PathSpec* full, uint8_t flags);

VXErr VXGetAccessPathListInfo(VXPluginPrivateContext* ctx, AccessPathListInfo* list);
// kind 0 system paths, 1 the project's own.
VXErr VXGetAccessPathInfo(VXPluginPrivateContext* ctx, int32_t kind, int32_t index,
                          AccessPathInfo* path);

VXErr VXGetOverlay1GroupsCount(VXPluginPrivateContext* ctx, int32_t* count);
VXErr VXGetOverlay1GroupInfo(VXPluginPrivateContext* ctx, int32_t group, OverlayGroupInfo* info);
VXErr VXGetOverlay1Info(VXPluginPrivateContext* ctx, int32_t group, int32_t overlay,
                        OverlayInfo* info);
VXErr VXGetOverlay1FileInfo(VXPluginPrivateContext* ctx, int32_t group, int32_t overlay,
                            int32_t index, OverlayFileInfo* info);

// Option panels: the panel's dialog items and its three records.
VXErr VXPanelAppendItems(VXPluginPrivateContext* ctx, int16_t dialog);
VXErr VXPanelGetCurrentPrefs(VXPluginPrivateContext* ctx, VXMemHandle* record);
VXErr VXPanelGetOriginalPrefs(VXPluginPrivateContext* ctx, VXMemHandle* record);
VXErr VXPanelGetFactoryPrefs(VXPluginPrivateContext* ctx, VXMemHandle* record);
VXErr VXPanelSetItemText(VXPluginPrivateContext* ctx, int32_t item, const char* text);
VXErr VXPanelGetItemText(VXPluginPrivateContext* ctx, int32_t item, char* buffer, int32_t size);
VXErr VXPanelSetItemValue(VXPluginPrivateContext* ctx, int32_t item, int32_t value);
VXErr VXPanelGetItemValue(VXPluginPrivateContext* ctx, int32_t item, int32_t* value);
VXErr VXPanelSetRevertFlag(VXPluginPrivateContext* ctx, uint8_t enabled);
VXErr VXPanelSetFactoryFlag(VXPluginPrivateContext* ctx, uint8_t enabled);

// Named settings of a panel's record. A string read stays owned by the host.
VXErr VXReadStringSetting(VXPluginPrivateContext* ctx, const char* key, const char** text);
VXErr VXWriteStringSetting(VXPluginPrivateContext* ctx, const char* key, const char* text);
VXErr VXReadBooleanSetting(VXPluginPrivateContext* ctx, const char* key, uint8_t* value);
VXErr VXWriteBooleanSetting(VXPluginPrivateContext* ctx, const char* key, uint8_t value);

}  // namespace vx::zentrel4
