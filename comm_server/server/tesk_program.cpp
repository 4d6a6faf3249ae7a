// Run, stop, memory, the module list and core files.
#include "tesk_program.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "tesk_core.h"

namespace vx::tesk {

using comm::devkit::IKVCPCommIntf;

// ---- Run, stop ------------------------------------------------------------------------------

void ProgramCommands::Run(CClientSession& session) {
  if (!session.loaded) {
    session.SendText("No program to run\r\n");
    session.Send(EncodeResult(kCmdRunResult, false));
    return;
  }
  // The refusal above is sent without this lock, so it never waits for another operation on the
  // kit. From here the lock is held to the end, and a closing session waits for it before it is
  // destroyed.
  std::lock_guard device(session.deviceLock);
  // The atomic pointer is loaded once, so the null check and the calls below use the same kit.
  IKVCPCommIntf* kit = session.devKit;
  if (kit != nullptr) claims_.ClaimRunning(session);
  // The && chain stops at the first failure: with no kit, or when GetState returns false, Run is
  // not called and the client still gets a failed result.
  KitOutcome run = Outcome(session, kit != nullptr && kit->GetState(session.kitContext, 2) &&
                                        kit->Run(session.kitContext, session.processor));
  bool result = run.ok;
  if (!result) TellKitFailure(session, run.reason);
  session.Send(EncodeResult(kCmdRunResult, result));
  // The result is queued before the flag is set, so a worker that was asleep cannot forward a
  // request of the program ahead of it. A failed run clears the flag.
  session.SetRunning(result);
  // Operation -1 takes no list lock, which matters because the device lock is held here.
  if (result) server_.UpdateRegistry(&session, -1);
}

void ProgramCommands::Stop(CClientSession& session) {
  if (!session.running) {
    session.SendText("No running program to be stopped\r\n");
    session.Send(EncodeResult(kCmdStopResult, false));
    return;
  }
  std::lock_guard device(session.deviceLock);
  IKVCPCommIntf* kit = session.devKit;
  KitOutcome stop = Outcome(session, kit != nullptr && kit->GetState(session.kitContext, 0) &&
                                         kit->Stop(session.kitContext, session.processor));
  bool result = stop.ok;
  if (!result) TellKitFailure(session, stop.reason);
  session.Send(EncodeResult(kCmdStopResult, result));
  // Cleared without a poke: a worker that was polling sees the flag at its next turn and goes to
  // sleep by itself. After a failed stop the flag stays set, so polling goes on and the client can
  // ask again.
  if (result) session.running = false;
}

// ---- Memory --------------------------------------------------------------------------------

namespace {

// True when the session has a program loaded on its kit; else the client is
// told, and the caller answers with a failed result.
bool ProgramLoaded(CClientSession& session) {
  if (session.connected && session.loaded) return true;
  session.SendText("Program has not been loaded yet\r\n");
  return false;
}

}  // namespace

void ProgramCommands::ReadMemory(CClientSession& session, const ReadMemoryRequest& request) {
  // The session's readBuffer holds kMaxReadMemory bytes, so this bound keeps both the kit's read
  // and the span sent back inside it. A request for kMaxReadMemory + 16 bytes is answered with
  // kMaxReadMemory. It comes before the check so that the failed answer is bounded too.
  uint32_t count = std::min(request.count, kMaxReadMemory);
  if (!ProgramLoaded(session)) {
    // The failed result keeps its layout: as many bytes as asked for.
    const std::vector<uint8_t> none(count, 0);
    session.Send(EncodeReadMemoryResult(false, none));
    return;
  }
  // Held until the answer has been encoded, since each read of the session reuses the same buffer.
  std::lock_guard device(session.deviceLock);
  void* destination = session.readBuffer.data();
  IKVCPCommIntf* kit = session.devKit;
  KitOutcome read = Outcome(
      session, kit != nullptr && kit->ReadMemory(session.kitContext, session.processor, request.address,
                                                 &destination, static_cast<int32_t>(count)));
  bool result = read.ok;
  if (!result) TellKitFailure(session, read.reason);
  session.Send(EncodeReadMemoryResult(result, std::span(session.readBuffer.data(), count)));
}

void ProgramCommands::WriteMemory(CClientSession& session, const WriteMemoryRequest& request) {
  if (!ProgramLoaded(session)) {
    session.Send(EncodeResult(kCmdWriteMemoryResult, false));
    return;
  }
  std::lock_guard device(session.deviceLock);
  IKVCPCommIntf* kit = session.devKit;
  // The size needs no bound like that of a read: the bytes come from the client's own message, not
  // from a fixed buffer. They point into that message, which must outlive this call.
  KitOutcome write = Outcome(
      session, kit != nullptr && kit->WriteMemory(session.kitContext, session.processor, request.address,
                                                  request.data.data(),
                                                  static_cast<int32_t>(request.data.size())));
  bool result = write.ok;
  if (!result) TellKitFailure(session, write.reason);
  session.Send(EncodeResult(kCmdWriteMemoryResult, result));
}

// ---- Module list ---------------------------------------------------------------------------

void ProgramCommands::ListIopModules(CClientSession& session) {
  // A connected kit is enough here; no program need be loaded. The answer is text alone, with no
  // result message after it.
  if (!session.connected || session.devKit == nullptr) {
    session.SendText("Connection required for IOP module list", kTextKindStatus, kTextCodeModules);
    return;
  }
  IKVCPCommIntf* kit = session.devKit;
  // Zeroed because 0 matches no module number: slots the kit leaves untouched end the loop below.
  uint32_t identifiers[100] = {};
  kit->Reserved20(session.kitContext, identifiers, sizeof identifiers);
  char line[512];
  std::snprintf(line, sizeof line, "%2s  %6s  %5s  %s  %s\r\n", "Id", "Begin", " Size", "Vers", "Name");
  session.SendText(line, kTextKindStatus, kTextCodeModules);
  // Entry k - 1 must hold k, so the list ends at the first gap: 1, 2, 3, 5 prints three modules.
  // The bound is tested first, which keeps the index at 99 or less.
  for (uint32_t k = 1; k <= 100 && identifiers[k - 1] == k; ++k) {
    // Made afresh for each module, so a field the kit does not fill prints as zero and not as the
    // previous module's value.
    comm::devkit::ModuleInfo info{};
    kit->Reserved21(session.kitContext, k, &info);
    // The name is printed with %s, so it must end within its array even if the kit filled all of
    // it.
    info.name[sizeof info.name - 1] = 0;
    char version[16];
    std::snprintf(version, sizeof version, "%d.%d", info.majorVersion, info.minorVersion);
    // The widths match the heading's columns. The size is the sum of three parts in hex: 0x1000,
    // 0x200 and 0x40 print as 1240.
    std::snprintf(line, sizeof line, "%2u  %6x  %5x  %4s  %s\r\n", k, info.start,
                  info.sizes[0] + info.sizes[1] + info.sizes[2], version, info.name);
    session.SendText(line, kTextKindStatus, kTextCodeModules);
  }
}

// ---- Core file -------------------------------------------------------------------------

void ProgramCommands::WriteCore(CClientSession& session, const CoreFileRequest& request) {
  std::string problem;
  bool written = WriteCoreFile(session, request.path, &problem);
  if (!written && !problem.empty()) {
    // Said both to the client, whose command failed, and in the notes.
    server_.Note(problem);
    session.SendText(problem + "\r\n");
  }
  // Sent on every path, also when the save was given up and no problem text was set.
  session.Send(EncodeResult(kCmdCoreFileResult, written));
}

bool ProgramCommands::WriteCoreFile(CClientSession& session, const std::string& path,
                                    std::string* problem) {
  CoreFile core(path, true);
  // The name is checked (and the file made) before the kit is asked for
  // anything; everything is read before anything is written.
  if (!core.Open()) {
    *problem = core.Error();
    return false;
  }
  // The source borrows the program from the session, so loadedElf must stay in place until
  // ReadKitState returns.
  CoreSource source;
  source.kit = session.devKit;
  source.context = session.kitContext;
  source.processor = session.processor;
  source.program = session.loadedElf.get();
  source.loadResults = session.loadResults;
  // Nobody waits for the core once the client has gone (or the server is
  // stopping): the read ends at its next piece and no file is left.
  source.givenUp = [&session] { return session.ClientGone(); };
  std::string lacking;
  bool gaveUp = false;
  std::optional<KitState> state = ReadKitState(source, &lacking, &gaveUp);
  if (!state) {
    // Discarded before the two cases part, so neither a failed read nor one given up goes on with
    // a partly made core.
    core.Discard();
    if (gaveUp) {
      // Noted here, with problem left empty, so WriteCore neither notes it again nor sends text to
      // a client that has gone.
      server_.Note("Tesk: gave up the core file " + path + " " + lacking + ": " + server_.GaveUpBecause());
      return false;
    }
    *problem = "Can't write core file '" + path + "': " + lacking;
    return false;
  }
  core.SetMachine(state->machine);
  core.WriteLocation(session.loadResults);
  for (const CoreRegister& r : state->registers)
    if (!core.WriteRegister(r.number, r.value.data(), static_cast<uint32_t>(r.value.size()))) break;
  // The reference is not const because each range's bytes are moved into its stream, which spares
  // a copy of the memory. They must not be read from state afterwards.
  for (CoreRange& range : state->memory)
    core.WriteMemory(range.address, std::make_unique<ReadOnlyMemoryStream>(std::move(range.bytes)));
  if (!core.WriteCoreFile()) {
    *problem = core.Error();
    // The error text is taken before this call, so nothing done while discarding can change what
    // the client is told.
    core.Discard();
    return false;
  }
  // Success is reported only after the close, since a file's last writes may fail there.
  if (!core.Close()) {
    *problem = core.Error();
    return false;
  }
  return true;
}

}  // namespace vx::tesk
