// The library Visual Studio loads: what it exports, its class factory and
// the count that lets it unload, and its registration in the registry file.
#include "com_server.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "registry_file.h"
#include "vx/testing/power_cut.h"
#include "vx/testing/test_support.h"

namespace vx::addin {
namespace {

// Checks the add-in's shared library from outside, through dlopen and dlsym, the way a host would
// use it, and checks that a stored registry file survives a power cut. Library opens the module
// for one test and closes it at the end of the scope, so pointers from Get and objects made by the
// module must not outlive it. The registration test points the registry variable at a scratch
// folder, calls the exported functions and reads the outcome back with RegistryFile.
struct Library {
  Library() : handle(dlopen(VX_ADDIN_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
  ~Library() {
    if (handle) dlclose(handle);
  }
  // F is a function type, such as int32_t(), and the result is a pointer to it. dlsym gives null
  // for a name the library doesn't export.
  template <typename F>
  F* Get(const char* name) {
    return reinterpret_cast<F*>(dlsym(handle, name));
  }
  // Null when dlopen failed; tests assert on it before they call Get.
  void* handle;
};

// A power cut right after the registry file was stored leaves the whole
// new file: the user's registrations are on the disk before they count.
TEST(RegistryFileStore, IsWholeAfterAPowerCut) {
  vx::testing::ScratchFolder scratch;
  vx::testing::PowerCutDisk disk(scratch.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const std::filesystem::path file = scratch.path() / "disk/registry.txt";
  // The old content is synced to the disk first, so the cut finds an earlier version of the file
  // there and a lost or partial store shows up as a difference.
  scratch.Write("disk/registry.txt", "[Earlier]\n@=x\n");
  ::sync();
  RegistryFile r;
  // Two thousand keys make the text span many disk blocks, so a partly written file can be told
  // from a whole one.
  for (int i = 0; i < 2000; ++i) r.keys["Key" + std::to_string(i)]["Name"] = "Value " + std::to_string(i);
  ASSERT_TRUE(r.Store(file));
  // Read back before the cut, as the text the file must still have afterwards.
  const std::string written = vx::testing::ReadText(file.string());
  ASSERT_TRUE(disk.Cut()) << disk.why();
  // Compared inside EXPECT_TRUE so that a failure prints two sizes rather than two very long
  // texts.
  EXPECT_TRUE(vx::testing::ReadText(file.string()) == written)
      << vx::testing::ReadText(file.string()).size() << " bytes of " << written.size();
}

TEST(AddinLibrary, ExportsOnlyTheServerEntryPoints) {
  vx::testing::ScratchFolder scratch;
  // The whole list is compared, so an extra exported symbol fails the test as well as a missing
  // one.
  EXPECT_EQ(vx::testing::ExportedNames(VX_ADDIN_LIBRARY, scratch.path()),
            (std::vector<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                      "DllUnregisterServer"}));
}

TEST(AddinLibrary, FactoryMakesConnectAndHoldsTheLibrary) {
  Library lib;
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  auto* canUnload = lib.Get<int32_t()>("DllCanUnloadNow");
  auto* getClass = lib.Get<int32_t(const Guid*, const Guid*, void**)>("DllGetClassObject");
  ASSERT_NE(canUnload, nullptr);
  ASSERT_NE(getClass, nullptr);
  EXPECT_EQ(canUnload(), kS_OK);

  // Starts as a non-null value so that the check below proves a refused request sets the pointer
  // to null.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(getClass(&kLibidVxAddin, &kIidClassFactory, &object), kClassNotAvailable);
  EXPECT_EQ(object, nullptr);
  // The class is known this time but the requested interface isn't, which has an error code of its
  // own.
  EXPECT_EQ(getClass(&kClsidConnect, &kClsidConnect, &object), kNoInterface);
  EXPECT_EQ(getClass(&kClsidConnect, &kIidClassFactory, nullptr), kInvalidArg);
  ASSERT_EQ(getClass(&kClsidConnect, &kIidClassFactory, &object), kS_OK);
  auto* factory = static_cast<ClassFactory*>(object);
  // A factory that is still held is enough to keep the library loaded.
  EXPECT_EQ(canUnload(), kS_FALSE);
  CConnect* connect = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, &connect), kS_OK);
  ASSERT_NE(connect, nullptr);
  factory->LockServer(true);
  factory->Release();
  // The factory is gone, but the instance and the lock remain, so unloading must still be refused.
  EXPECT_EQ(canUnload(), kS_FALSE);
  factory = nullptr;
  // The first factory was released, so a second one is needed to destroy the instance and undo the
  // lock; once it is released too, nothing holds the library.
  ASSERT_EQ(getClass(&kClsidConnect, &kIidClassFactory, &object), kS_OK);
  factory = static_cast<ClassFactory*>(object);
  factory->DestroyInstance(connect);
  factory->LockServer(false);
  factory->Release();
  EXPECT_EQ(canUnload(), kS_OK);
}

TEST(AddinLibrary, RegistrationWritesAndRemovesItsKeysOnly) {
  vx::testing::ScratchFolder scratch;
  ::setenv(kRegistryVariable, scratch.path().c_str(), 1);
  std::filesystem::path file = scratch.path() / "registry.txt";
  std::string clsid = GuidText(kClsidConnect);
  EXPECT_EQ(clsid, "{58F431F5-AE50-4A23-A3E7-952F910B9A34}");
  EXPECT_EQ(GuidText(kLibidVxAddin), "{99726806-2EC2-4201-807E-50A44D3FF259}");
  // Seeds a key without values, another class and a leftover below the add-in's own class key; the
  // first two must survive registration and removal, the leftover must not.
  scratch.Write("registry.txt", "[CLSID]\n[CLSID\\{OTHER}]\n@=Other\n[CLSID\\" + clsid + "\\Stale]\n@=x\n");

  Library lib;
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  ASSERT_EQ(lib.Get<int32_t()>("DllRegisterServer")(), kS_OK);
  RegistryFile r;
  std::string error;
  ASSERT_TRUE(r.Load(file, error)) << error;
  std::string classKey = "CLSID\\" + clsid;
  // operator[] adds a missing key with an empty value, so an absent entry fails the comparison
  // instead of throwing. Keys whose mere presence matters are checked with count.
  EXPECT_EQ(r.keys["VX_Addin.Connect.1"][""], "Connect Class");
  EXPECT_EQ(r.keys["VX_Addin.Connect.1\\CLSID"][""], clsid);
  EXPECT_EQ(r.keys["VX_Addin.Connect"][""], "Connect Class");
  EXPECT_EQ(r.keys["VX_Addin.Connect\\CurVer"][""], "VX_Addin.Connect.1");
  EXPECT_EQ(r.keys[classKey][""], "Connect Class");
  EXPECT_EQ(r.keys[classKey + "\\ProgID"][""], "VX_Addin.Connect.1");
  EXPECT_EQ(r.keys[classKey + "\\VersionIndependentProgID"][""], "VX_Addin.Connect");
  EXPECT_TRUE(r.keys.count(classKey + "\\Programmable"));
  EXPECT_TRUE(r.keys[classKey + "\\InprocServer32"][""].ends_with("VX_Addin.so"));
  EXPECT_EQ(r.keys[classKey + "\\InprocServer32"]["ThreadingModel"], "Apartment");
  EXPECT_EQ(r.keys[classKey + "\\TypeLib"][""], GuidText(kLibidVxAddin));
  EXPECT_FALSE(r.keys.count(classKey + "\\Stale"));  // the class key is replaced whole

  ASSERT_EQ(lib.Get<int32_t()>("DllUnregisterServer")(), kS_OK);
  // Load clears the map first, which also drops any key the lookups above may have added, so the
  // list below shows just what the file holds.
  ASSERT_TRUE(r.Load(file, error)) << error;
  std::vector<std::string> left;
  for (const auto& [key, values] : r.keys) left.push_back(key);
  EXPECT_EQ(left, (std::vector<std::string>{"CLSID", "CLSID\\{OTHER}"}));

  scratch.Write("registry.txt", "no key yet\n");
  EXPECT_EQ(lib.Get<int32_t()>("DllRegisterServer")(), kE_FAIL);  // a malformed file is left alone
  EXPECT_FALSE(r.Load(file, error));
  // The reported number counts from 1, and the first line is already neither a key nor a
  // NAME=VALUE pair.
  EXPECT_NE(error.find("registry.txt:1: expected [KEY] or NAME=VALUE"), std::string::npos) << error;
  ::unsetenv(kRegistryVariable);
  // With the variable unset Location has no path to give, and registration is expected to report
  // failure.
  EXPECT_EQ(lib.Get<int32_t()>("DllRegisterServer")(), kE_FAIL);
}

}  // namespace
}  // namespace vx::addin
