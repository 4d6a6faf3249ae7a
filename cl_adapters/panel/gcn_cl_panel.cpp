/*
 * Moves the switch texts and the two check box values between the host's preference record, the
 * dialog items and named settings. PanelMain hands these handlers to PanelDispatch as a table, and
 * one runs per request. RecordToDialog and DialogToRecord let HostFailure escape to the
 * dispatcher's guard, while ReadSettings and WriteSettings catch it themselves, since the
 * dispatcher and the exported entries call them unguarded.
 */
#include "gcn_cl_panel.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "vx/plugin/zentrel.h"

namespace vx::cl::panel {

using namespace vx::zentrel4;

namespace {

// Ties a dialog item to its record field. The accessor turns arrays of different lengths into a
// plain char pointer, so the length has to travel beside it.
struct TextItem {
  int32_t item;
  char* (*field)(GcnClData&);
  int32_t size;
};

const TextItem kTextItems[] = {
    {kCompilerSwitchesItem, [](GcnClData& r) { return r.compilerSwitches; },
     sizeof GcnClData::compilerSwitches},
    {kLinkerSwitchesItem, [](GcnClData& r) { return r.linkerSwitches; },
     sizeof GcnClData::linkerSwitches},
    {kAssemblerSwitchesItem, [](GcnClData& r) { return r.assemblerSwitches; },
     sizeof GcnClData::assemblerSwitches},
    {kDisassemblerSwitchesItem, [](GcnClData& r) { return r.disassemblerSwitches; },
     sizeof GcnClData::disassemblerSwitches},
};

VXErr RecordToDialog(VXPluginPrivateContext* ctx) {
  LockedRecord rec(ctx, CurrentRecord(ctx));
  std::unique_ptr<GcnClData> r = rec.Copy<GcnClData>();
  // Results are OR-ed so that one failing item does not keep the others from being filled. Zero
  // means all succeeded, but two failures can merge into a code no call returned: 1 and 2 give 3.
  VXErr joined = 0;
  // FieldText stops before a field's last byte, so an unterminated text is cut, here at 8191
  // characters; the std::string adds the terminator that the view lacks.
  joined |= VXPanelSetItemText(ctx, kCompilerSwitchesItem,
                               std::string(FieldText(r->compilerSwitches)).c_str());
  joined |= VXPanelSetItemText(ctx, kLinkerSwitchesItem,
                               std::string(FieldText(r->linkerSwitches)).c_str());
  joined |= VXPanelSetItemText(ctx, kAssemblerSwitchesItem,
                               std::string(FieldText(r->assemblerSwitches)).c_str());
  joined |= VXPanelSetItemText(ctx, kDisassemblerSwitchesItem,
                               std::string(FieldText(r->disassemblerSwitches)).c_str());
  joined |= VXPanelSetItemValue(ctx, kLogFileItem, r->generateLogFile);
  joined |= VXPanelSetItemValue(ctx, kRecommendationsItem, r->makeSettingsRecommendations);
  return joined;
}

VXErr DialogToRecord(VXPluginPrivateContext* ctx) {
  VXMemHandle h = CurrentRecord(ctx);
  // Writing the whole record back needs a whole record's room.
  GrowToSize(ctx, h, kGcnClDataSize);
  // Locked only after the growth, because Store writes no more than the size seen here.
  LockedRecord rec(ctx, h);
  // Starting from a copy carries reservedTail through, as no dialog item holds it.
  std::unique_ptr<GcnClData> r = rec.Copy<GcnClData>();
  r->version = kGcnClDataVersion;
  r->reserved = 0;
  VXErr joined = 0;
  for (const TextItem& t : kTextItems) joined |= VXPanelGetItemText(ctx, t.item, t.field(*r), t.size);
  int32_t value = 0;
  joined |= VXPanelGetItemValue(ctx, kLogFileItem, &value);
  r->generateLogFile = static_cast<uint8_t>(value & 0xFF);
  value = 0;
  joined |= VXPanelGetItemValue(ctx, kRecommendationsItem, &value);
  r->makeSettingsRecommendations = static_cast<uint8_t>(value & 0xFF);
  // One failed item leaves the record's content as it was, rather than storing half of the dialog.
  if (joined != 0) return joined;
  rec.Store(*r);
  return kNoErr;
}

}  // namespace

void FillFactorySettings(GcnClData* record) {
  std::memset(record, 0, sizeof *record);
  record->version = kGcnClDataVersion;
}

// Texts are compared up to their terminator, so leftover bytes behind it do not count as a change.
// The flags are compared as raw bytes: 1 and 2 differ although both are nonzero.
bool SameSettings(const GcnClData& a, const GcnClData& b) {
  return FieldText(a.compilerSwitches) == FieldText(b.compilerSwitches) &&
         FieldText(a.linkerSwitches) == FieldText(b.linkerSwitches) &&
         FieldText(a.assemblerSwitches) == FieldText(b.assemblerSwitches) &&
         FieldText(a.disassemblerSwitches) == FieldText(b.disassemblerSwitches) &&
         a.makeSettingsRecommendations == b.makeSettingsRecommendations &&
         a.generateLogFile == b.generateLogFile;
}

VXErr ReadSettings(VXPluginPrivateContext* ctx) {
  return Guarded([&]() -> VXErr {
    VXMemHandle h = CurrentRecord(ctx);
    Check(VXResizeMemHandle(ctx, h, kGcnClDataSize));
    LockedRecord rec(ctx, h);
    auto r = std::make_unique<GcnClData>();
    FillFactorySettings(r.get());
    // Fields are read in this order and the first failure ends the reading,
    // so those not reached keep their factory values.
    SettingsReader read(ctx);
    (void)(read.Text("CompilerSwitches", r->compilerSwitches) &&
           read.Text("LinkerSwitches", r->linkerSwitches) &&
           read.Text("AssemblerSwitches", r->assemblerSwitches) &&
           read.Text("DisassemblerSwitches", r->disassemblerSwitches) &&
           read.Flag("MakeSettingsRecommendations", &r->makeSettingsRecommendations) &&
           read.Flag("GenerateLogFile", &r->generateLogFile));
    // Stored even after a failed read: if LinkerSwitches fails, the record holds the compiler
    // switches just read and factory values for the rest, and the error is still returned.
    rec.Store(*r);
    return read.Result();
  });
}

VXErr WriteSettings(VXPluginPrivateContext* ctx) {
  return Guarded([&]() -> VXErr {
    LockedRecord rec(ctx, CurrentRecord(ctx));
    std::unique_ptr<GcnClData> r = rec.Copy<GcnClData>();
    SettingsWriter write(ctx);
    (void)(write.Text("CompilerSwitches", FieldText(r->compilerSwitches)) &&
           write.Text("LinkerSwitches", FieldText(r->linkerSwitches)) &&
           write.Text("AssemblerSwitches", FieldText(r->assemblerSwitches)) &&
           write.Text("DisassemblerSwitches", FieldText(r->disassemblerSwitches)) &&
           write.Flag("MakeSettingsRecommendations", r->makeSettingsRecommendations) &&
           write.Flag("GenerateLogFile", r->generateLogFile));
    return write.Result();
  });
}

short PanelMain(VXPluginPrivateContext* ctx) {
  static const PanelTraits<GcnClData> kTraits{
      .version = kGcnClDataVersion,
      .dialog = kDialog,
      .fillFactorySettings = &FillFactorySettings,
      .sameSettings = &SameSettings,
      .recordToDialog = &RecordToDialog,
      .dialogToRecord = &DialogToRecord,
      .readSettings = &ReadSettings,
      .writeSettings = &WriteSettings,
  };
  return PanelDispatch(ctx, kTraits);
}

}  // namespace vx::cl::panel
