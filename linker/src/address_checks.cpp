// Every comparison is of signed 32-bit values, so that ranges near the top
// of the address space compare as the start-up code sees them.
#include "address_checks.h"

#include "command_file_evaluation.h"
#include "generated_symbols.h"
#include "messages.h"

namespace vx::linker {

namespace {

// [start, start + size)
bool Within(int32_t v, int32_t start, uint32_t size) {
  return v >= start && v < static_cast<int32_t>(static_cast<uint32_t>(start) + size);
}

bool Placed(const OutputSection& x) { return x.shdr.sh_flags != 0 && x.phdr.p_memsz != 0; }

int32_t Signed(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

void CheckOutputAddresses(Linker& lk) {
  const LinkSettings& s = lk.settings;
  LayoutState& L = lk.run.layout;
  const int32_t stackAddr = Signed(GeneratedSymbolValue(lk, kGenStackAddr));
  const int32_t stackEnd = Signed(GeneratedSymbolValue(lk, kGenStackEnd));
  const int32_t heapAddr = Signed(GeneratedSymbolValue(lk, kGenHeapAddr));
  const int32_t heapEnd = Signed(GeneratedSymbolValue(lk, kGenHeapEnd));
  const bool separateBuffer = s.romImage && s.romImageBufferAddress != s.romImageAddress;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    const OutputSection& x = *L.layoutOrder[i];
    if (!Placed(x)) continue;
    const uint32_t size = x.phdr.p_memsz;
    const int32_t a = Signed(x.phdr.p_vaddr);
    const int32_t e = Signed(x.phdr.p_vaddr + size);
    if (s.romImage && x.romAddress != x.phdr.p_vaddr && Within(a, Signed(x.romAddress), size))
      ReportWarning(lk, kMsgRomImageOverlap, {x.name, x.name});
    for (int32_t j = 0; j < L.layoutCount; ++j) {
      const OutputSection& t = *L.layoutOrder[j];
      if (j == i || !Placed(t)) continue;
      const uint32_t tsize = t.phdr.p_memsz;
      if (Within(a, Signed(t.phdr.p_vaddr), tsize))
        ReportWarning(lk, kMsgSectionOverlap, {x.name, t.name});
      if (separateBuffer && Within(Signed(x.ramBufferAddress), Signed(t.romAddress), tsize))
        ReportWarning(lk, kMsgRamBufferOverlap, {x.name, t.name});
      if (s.romImage && Within(a, Signed(t.romAddress), tsize))
        ReportWarning(lk, kMsgRomImageOverlap, {t.name, x.name});
    }
    // The stack lies in [end, address), the heap in [address, end).
    if ((a >= stackEnd && a < stackAddr) || (e > stackEnd && e <= stackAddr))
      ReportWarning(lk, kMsgSectionOverlap, {x.name, "stack"});
    if ((a >= heapAddr && a < heapEnd) || (e > heapAddr && e <= heapEnd))
      ReportWarning(lk, kMsgSectionOverlap, {x.name, "heap"});
  }
  // Empty ranges overlap nothing; a range whose end lies before its start
  // wraps around instead.
  bool stackUsed = stackEnd < stackAddr, heapUsed = heapAddr < heapEnd;
  if (stackUsed && heapUsed && stackEnd < heapEnd && heapAddr < stackAddr) {
    ReportWarning(lk, kMsgSectionOverlap, {"stack", "heap"});
  } else {
    if (stackAddr < stackEnd) ReportWarning(lk, kMsgWrapAround, {"_stack_addr", "_stack_end"});
    if (heapAddr > heapEnd) ReportWarning(lk, kMsgWrapAround, {"heap_addr", "heap_end"});
  }
}

}  // namespace vx::linker
