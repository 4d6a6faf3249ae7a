// The link's list of output sections, made before any input is read.
#include "section_list.h"

#include "command_file.h"
#include "eabi_sections.h"
#include "symbols.h"

namespace vx::linker {

void CreateLinkerSections(Linker& lk) {
  EabiState& e = lk.run.eabi;
  // Wiping the whole state also clears the table holders and the debug section list, so it comes
  // before the cursors and commandFileInForce are set.
  e = EabiState{};
  ClearSymbolTable(lk);
  lk.run.objects = nullptr;
  lk.run.objectCount = lk.run.objectCapacity = 0;
  if (lk.settings.romImage) {
    e.romCursor = lk.linkerPanel.romImageAddress;
    e.ramBufferCursor = lk.linkerPanel.romImageBufferAddress;
  }
  OutputSection* null = NewOutputSection(lk, "", kCodeNull, kOutTable);
  SetSectionAttributes(lk, *null);
  // When this stays false, MakeNamedSection later gives an ordinary section it makes no memory
  // region and no warning about its creation.
  e.commandFileInForce = false;
  if (lk.settings.useCommandFile) e.commandFileInForce = FindLinkerCommandFile(lk);
  BuildDefaultSections(lk);
  AddCtorsInputs(lk);
  AddDtorsInputs(lk);
  FinishSectionList(lk);
  OutputSection* comment = NewOutputSection(lk, ".comment", kCodeComment, kOutTable);
  AppendOutputSection(lk, *comment);
  SetSectionAttributes(lk, *comment);
  comment->inputs = NewDefaultInputGroup(lk, *comment);
}

}  // namespace vx::linker
