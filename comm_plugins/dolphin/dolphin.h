// The GDEV/DDH dev-kit plug-in: the TDEV plug-in's engine over the EXI2
// transport, with the location of the vendor's EXI2 library chosen by the
// protocol preference, a load script that runs only when asked for, a stop
// script, and a disconnect that unloads the vendor library only once the
// receive thread has let go of it.
#pragma once

#include <cstdint>
#include <utility>

#include "exi2_transport.h"
#include "plugin_mutex.h"
#include "tdev.h"

namespace vx::comm::dolphin {

using devkit::Context;
using devkit::Word;

// Waits for the mutex 2000 ms at a time until it is taken or the wait
// fails: -1 without a mutex, otherwise 0. The caller unlocks as after
// `Lock`.
int32_t LockUntilHeld(PluginMutex* mutex, int line, const char* source);

// The EXI2 transport as the engine's link.
class Exi2Link final : public tdev::MonitorLink {
 public:
  explicit Exi2Link(exi2::Exi2Transport& transport) : transport_(transport) {}
  void SetTarget(std::string_view, uint16_t) override {}  // the link has no address
  int32_t cc_init(int32_t mode) override { return transport_.cc_init(mode); }
  int32_t cc_term() override { return transport_.cc_term(); }
  int32_t cc_open(const CcCancelCallback& cancel) override { return transport_.cc_open(cancel); }
  void SetCancel(CcCancelCallback cancel) override { transport_.SetCancel(std::move(cancel)); }
  int32_t cc_close() override { return transport_.cc_close(); }
  int32_t cc_write(const void* data, uint32_t length) override;
  int32_t cc_read(void* buffer, uint32_t length) override;
  bool IsOpen() const override { return transport_.IsOpen(); }
  // What the EXI2 layer found missing or refused (the library's path, the
  // kit the vendor library looked for).
  std::string WhyNotOpen() const override { return transport_.LastError(); }

 private:
  exi2::Exi2Transport& transport_;
};

class KVCPDolphin final : public tdev::KVCPTDev {
 public:
  explicit KVCPDolphin(exi2::Exi2Transport& transport, tdev::TDevTimings timings = {});

  bool SetPreferences(const void* block, uint32_t size) override;
  bool Initialise(Context ctx) override;
  bool LoadWithScript(Context ctx, uint32_t processor, const char* path, uint32_t* r1, uint32_t* r2,
                      uint32_t* r3, uint32_t* r4) override;
  bool Reserved22(Context ctx, Word, Word, Word) override;
  bool RunScript(Context ctx, uint32_t processor) override;
  bool DisconnectTarget(Word unused) override;

  int32_t Exi2Mode() const { return exi2Mode_; }

 private:
  exi2::Exi2Transport& exi2_;
  int32_t exi2Mode_ = exi2::kExi2ModeRegistry;
};

}  // namespace vx::comm::dolphin
