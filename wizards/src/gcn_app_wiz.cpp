// Settings of the new GameCube projects. The compiler gets the prefix file
// precompiled as prefix.mch, the VC_DEBUG or VC_NDEBUG define that
// prefix.pch chooses its prefix header by, and the vendor and target
// defines; the stock Windows switches go. The linker gets the output's
// kind and name, and an application also its libraries.
#include "gcn_app_wiz.h"

#include <iterator>

namespace vx::gcnwiz {

// Produces the compiler and linker settings of a new GameCube project and applies them to its
// configurations. CustomizeProject walks the configurations and passes each name to
// BuildConfigurationTexts, which picks the Debug or Release switches and, for an application, puts
// the names from DdhLibraryList in front of the linker switches. The results are then added under
// two program names for each tool, and this stock list is removed from both compilers. The wizard
// asks the user nothing: it declares no steps, and its remaining hooks do nothing.
const char* const kStockSwitches =
    "/nologo /MDd /Gm /GX /D \"WIN32\" /DNDEBUG /D \"_DEBUG\" /D \"_WINDOWS\" /D \"_AFXDLL\" "
    "/D \"_MBCS\" /Fp /YX /GZ /c";

namespace {

// mtx, pad and ax are listed twice on purpose: the linker takes libraries
// in order, and later ones refer back to them.
constexpr const char* kDdhDebugLibraries[] = {"OdEmuEXI2.a",
                                              "AMCStubsd.a",
                                              "odenotstubD.a",
                                              "Runtime.PPCEABI.H.a",
                                              "ORL_C.PPCEABI.bare.H.a",
                                              "ORL_C++.PPCEABI.bare.H.a",
                                              "gxd.a",
                                              "g2dd.a",
                                              "texpaletted.a",
                                              "filecached.a",
                                              "supportd.a",
                                              "mtxd.a",
                                              "vid.a",
                                              "axd.a",
                                              "perfd.a",
                                              "osd.a",
                                              "dbd.a",
                                              "based.a",
                                              "padd.a",
                                              "mtxd.a",
                                              "dvdd.a",
                                              "demod.a",
                                              "padd.a",
                                              "aid.a",
                                              "ard.a",
                                              "axd.a",
                                              "dspd.a",
                                              "cardd.a",
                                              "hiod.a",
                                              "QDX_Razeru_Dolphin.a"};
// The same libraries in the same order as the debug list, so a change to one list belongs in the
// other at the same place. Most names only lose their debug ending, as mtxd.a becomes mtx.a;
// OdEmuEXI2.a, the runtime and ORL libraries and QDX_Razeru_Dolphin.a are the same in both.
constexpr const char* kDdhReleaseLibraries[] = {"OdEmuEXI2.a",
                                                "AMCStubs.a",
                                                "odenotstub.a",
                                                "Runtime.PPCEABI.H.a",
                                                "ORL_C.PPCEABI.bare.H.a",
                                                "ORL_C++.PPCEABI.bare.H.a",
                                                "gx.a",
                                                "g2d.a",
                                                "texpalette.a",
                                                "filecache.a",
                                                "support.a",
                                                "mtx.a",
                                                "vi.a",
                                                "ax.a",
                                                "perf.a",
                                                "os.a",
                                                "db.a",
                                                "base.a",
                                                "pad.a",
                                                "mtx.a",
                                                "dvd.a",
                                                "demo.a",
                                                "pad.a",
                                                "ai.a",
                                                "ar.a",
                                                "ax.a",
                                                "dsp.a",
                                                "card.a",
                                                "hio.a",
                                                "QDX_Razeru_Dolphin.a"};
// DdhLibraryList needs both arrays to have the same size, and a library added to one list alone
// stops the build here. A library added to both means raising the two numbers as well.
static_assert(std::size(kDdhDebugLibraries) == 30 && std::size(kDdhReleaseLibraries) == 30);

}  // namespace

// Joins the names with single spaces and leaves none at either end, so the caller has to add the
// space before the next switch.
std::string DdhLibraryList(bool debug) {
  std::string list;
  // With equal sizes the two arrays have one type, so the reference binds to an array whose length
  // is known. With unequal sizes the choice would yield a bare pointer, which the loop below
  // cannot walk.
  const auto& names = debug ? kDdhDebugLibraries : kDdhReleaseLibraries;
  for (const char* name : names) list += (list.empty() ? "" : " ") + std::string(name);
  return list;
}

// The name is searched for "Debug" first and then "Release", with case respected. "game - Win32
// Debug" gets the debug settings, and a name that holds both words does too. A name with neither,
// such as "debug", gets no linker settings and only the two defines added at the end.
ConfigurationTexts BuildConfigurationTexts(WizardKind kind, const std::string& configurationName,
                                           const std::string& projectName) {
  ConfigurationTexts t;
  const bool library = kind == WizardKind::Library;
  if (configurationName.find("Debug") != std::string::npos) {
    // The text ends with a space because the vendor and target defines are appended straight after
    // it. /Fp gives the precompiled file's path within the configuration's folder, while /Yu names
    // it without one.
    t.compilerAdditions =
        "/D\"VC_DEBUG\" /FD /MLd /ZI /Od /W1 /Fp\"Debug/prefix.mch\" /Yu\"prefix.mch\" ";
    // For a project named game the library goes to debug\gameD.a and the application to
    // Debug\gameD.elf. The D keeps debug outputs apart from release ones by name as well as by
    // folder.
    t.linkSettings =
        library ? "/L:\"-library\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"debug\\" + projectName +
                      "D.a\""
                : DdhLibraryList(true) +
                      " /L:\"-application\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"Debug\\" +
                      projectName + "D.elf\"";
  } else if (configurationName.find("Release") != std::string::npos) {
    t.compilerAdditions =
        "/D\"VC_NDEBUG\" /FD /MLd /Zi /O2 /Ob2 /W1 /Fp\"Release/prefix.mch\" /Yu\"prefix.mch\" ";
    // Release names carry no D: game gives release\game.a for a library and Release\game.elf for
    // an application.
    t.linkSettings =
        library ? "/L:\"-library\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"release\\" + projectName +
                      ".a\""
                : DdhLibraryList(false) +
                      " /L:\"-application\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"Release\\" +
                      projectName + ".elf\"";
  }
  // Added outside the branches, so that a configuration of any name gets both defines.
  t.compilerAdditions += "/D\"VENDOR_KV\" ";
  t.compilerAdditions += "/D\"TARGET_GAMECUBE\" ";
  return t;
}

// Leaves the host's list of platforms as it was passed in.
void GcnAppWiz::GetPlatforms(std::vector<std::string>&) {}

// There is no page to move to, whichever step the host asks from; this agrees with the zero steps
// set in InitCustomAppWiz.
int GcnAppWiz::Next(int) { return vx::wizard::kNoStep; }

void GcnAppWiz::InitCustomAppWiz() { SetNumberOfSteps(0); }

void GcnAppWiz::ExitCustomAppWiz() {}

void GcnAppWiz::PostProcessTemplate(const std::string&) {}

void GcnAppWiz::CustomizeProject(vx::wizard::BuildProject& project) {
  const vx::wizard::Reserved reserved;
  const std::string projectName = project.Name();
  for (vx::wizard::Configuration* config : project.Configurations()) {
    if (config == nullptr) continue;  // an element that is not a configuration
    ConfigurationTexts t = BuildConfigurationTexts(kind_, config->Name(), projectName);
    // The same additions and removals are made for cl.exe and vxcl.exe, so the settings hold
    // whichever of the two compiles the project. Change the two pairs together.
    config->AddToolSettings("cl.exe", t.compilerAdditions, reserved);
    config->RemoveToolSettings("cl.exe", kStockSwitches, reserved);
    config->AddToolSettings("vxcl.exe", t.compilerAdditions, reserved);
    config->RemoveToolSettings("vxcl.exe", kStockSwitches, reserved);
    // Linker settings are only added, and nothing stock is removed. For a configuration named
    // neither Debug nor Release the text is empty, and the calls are made all the same.
    config->AddToolSettings("link.exe", t.linkSettings, reserved);
    config->AddToolSettings("vxlink.exe", t.linkSettings, reserved);
  }
}

}  // namespace vx::gcnwiz
