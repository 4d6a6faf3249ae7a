// The tool maker's service library: files named by file specs, relocatable
// memory handles, counted strings, a tick clock and indexed strings.
//
// These calls take no request context; they act on the host that is running
// the current request on this thread (or on a process-wide host when no
// request is running, as in unit tests of plug-in code).
#pragma once

#include <cstdint>

#include "vx/plugin/records.h"

namespace vx::obrinppc {

// Open permissions.
enum : int8_t { kPermRead = 1, kPermWrite = 2, kPermReadWrite = 3 };
// Position modes of SetFilePosition.
enum : int16_t { kFromStart = 1, kFromEnd = 2, kFromMark = 3 };

// Sets a mode of the library and answers the previous value.
int32_t SetServiceMode(int16_t group, int16_t mode, int32_t value);

// Files. A spec is filled even when its file does not exist (answer -43).
VXErr MakeFileSpec(int16_t volume, int32_t directory, const uint8_t* name, FileSpec* spec);
VXErr OpenFileSpec(const FileSpec* spec, int8_t permission, int16_t* ref);
VXErr OpenFileIn(int16_t volume, int32_t directory, const uint8_t* name, int8_t permission,
                 int16_t* ref);
VXErr OpenResourcePart(int16_t volume, int32_t directory, const uint8_t* name, int8_t permission,
                       int16_t* ref);
VXErr CloseFile(int16_t ref);
// Reads up to *count bytes; *count becomes the bytes read (-39 when short).
VXErr ReadFileData(int16_t ref, int32_t* count, void* buffer);
VXErr WriteFileData(int16_t ref, int32_t* count, const void* buffer);
VXErr GetFileLength(int16_t ref, int32_t* length);
VXErr SetFileLength(int16_t ref, int32_t length);
VXErr GetFilePosition(int16_t ref, int32_t* position);
VXErr SetFilePosition(int16_t ref, int16_t mode, int32_t offset);
VXErr CreateFileIn(int16_t volume, int32_t directory, const uint8_t* name, uint32_t creator,
                   uint32_t fileType);
VXErr DeleteFileIn(int16_t volume, int32_t directory, const uint8_t* name);
VXErr DeleteFileSpec(const FileSpec* spec);
VXErr FlushVolume(const char* unused, int16_t volume);
VXErr GetCatalogInfo(CatalogInfoBlock* block);
VXErr SetCatalogInfo(CatalogInfoBlock* block);
VXErr GetDirectoryInfo(DirectoryInfoBlock* block);
VXErr GetVolumeName(int16_t volume, uint8_t* name, int32_t* freeBytes, int32_t* directory);
VXErr GetCurrentFolder(int16_t* volume, int32_t* directory);
VXErr SetCurrentFolder(int16_t volume, int32_t directory);

// Counted strings.
char* CountedToCString(const uint8_t* counted, char* out);
bool EqualCountedStrings(const uint8_t* a, const uint8_t* b, bool caseSensitive,
                         bool diacriticalSensitive);
// Entry `index` (from 1) of string list `list` in the calling plug-in's
// description resource, then in those of the other loaded plug-ins. An entry
// that does not exist gives the empty string.
void LoadIndexedString(uint8_t* out, int16_t list, int16_t index);

// Clock in ticks of 1/60 s.
uint32_t TickCount();

// Handles. A block moves only when its size changes.
Handle NewHandle(int32_t size);
Handle NewTemporaryHandle(int32_t size, VXErr* result);
void DisposeHandle(Handle handle);
int32_t GetHandleSize(Handle handle);
void SetHandleSize(Handle handle, int32_t size);
VXErr LastMemoryError();

}  // namespace vx::obrinppc
