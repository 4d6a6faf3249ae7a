// A library in a plug-in folder that exports neither GetDevKitInterface nor
// GetPrefMgr, for the server's tests.
extern "C" __attribute__((visibility("default"))) int NotAnEntryPoint() { return 7; }
