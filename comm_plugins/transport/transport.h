// Reliable-datagram transport over UDP: how debug-monitor messages reach
// the TDEV kit and the console's broadband adapter.
//
// The host opens a connection with a handshake (its SYN carries sequence
// number 10; the target answers with a SYN carrying its own number), sends
// numbered data packets of at most 2048 bytes that the target acknowledges,
// resends a packet on time-out, and closes with a FIN from each side. To
// its owner the transport is a byte stream: `cc_write` hands over one whole
// message and returns when the target has acknowledged it; `cc_read` returns
// exactly the bytes asked for, taken from a ring that the arriving packets
// fill.
//
// Two threads use one transport: a writer and a reader (the owner's receive
// thread, which sits in `cc_read`). Both read packets from the socket, each
// under `ReceiveMutex`, and whoever reads a packet processes it completely,
// so a writer may find that the reader already consumed its acknowledgement;
// it sees that from the send sequence having moved past its packet.
//
// Only datagrams from the connected target are taken; anything malformed is
// dropped with a diagnostic and the wait goes on, so a stray datagram can
// neither end a transfer nor be taken for an acknowledgement.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "transport_packet.h"

namespace vx::comm {

// Results of the transport's operations: 0 or a byte count on success.
enum CcResult : int32_t {
  kCcSuccess = 0,
  kCcSocketFailed = -1,         // a socket call failed
  kCcNoSocketLayer = -10000,    // the socket layer did not start
  kCcNotOpen = -10001,          // the transport is not open
  kCcConnectFailed = -10004,    // socket, address, connect or handshake failed
  kCcOpenState = -10005,        // open on an open transport, close on a closed one
  kCcNoRoom = -10006,           // payload over 2048 bytes, or no room for a packet's payload
  kCcShortSend = -10008,        // a handshake, acknowledgement or close packet went short
  kCcTimedOut = -10010,         // no packet arrived within the wait
  kCcOlderAck = -10012,         // the packet acknowledged an older packet
  kCcNoAck = -10013,            // the packet carried no acknowledgement
  kCcAhead = -10014,            // sequence or acknowledgement ahead of what is expected
  kCcPeerFin = -10015,          // the peer has sent FIN
  kCcLinkClosed = -10016,       // both FINs are done
  kCcCancelled = -10017,        // the cancel callback asked to stop
};

// Asked with (0, 0, 0) whether what a wait of the link waits for is still
// wanted; a negative answer ends the wait with kCcCancelled. cc_open's
// callback is asked before every send of the handshake. SetCancel's is
// asked by the other waits after each packet wait that did not end in the
// answer (so before every resend), never before a packet's first send: a
// target that answers at once is served whatever the answer would be.
using CcCancelCallback = std::function<int32_t(int32_t, int32_t, int32_t)>;

// The protocol's resend interval and handshake tries.
inline constexpr std::chrono::milliseconds kCcResendInterval{400};
inline constexpr int kCcHandshakeTries = 500;

// The protocol's timing and retry counts. The defaults are the protocol's;
// tests shorten the times.
struct CcSettings {
  std::chrono::milliseconds resendInterval = kCcResendInterval;
  std::chrono::milliseconds packetWait{400};  // one wait for a packet
  // Sends of one data packet that may each go truly unanswered (a whole
  // resend interval without a datagram from the target) before the packet
  // is given up; sends answered by anything else do not count, up to
  // kTalkingTargetFactor times as many sends in all. The handshake of a
  // link opened again (cc_reopen) has as many sends.
  int dataTries = 10;
  int handshakeTries = kCcHandshakeTries;     // sends of the handshake packet
  int closeAttempts = 3;
  // Receives one line per dropped datagram or failed socket call, on
  // whichever thread met it (the reader's or the writer's).
  std::function<void(std::string_view)> diagnostic;
};

// What the transport has seen, for diagnostics and tests.
struct CcStats {
  uint64_t datagramsReceived = 0;
  uint64_t malformedDropped = 0;  // failed the datagram check
  uint64_t foreignDropped = 0;    // came from another address than the target
  uint64_t repeatsAcknowledged = 0;
  uint64_t aheadDropped = 0;
  uint64_t noRoomDropped = 0;
  uint64_t resends = 0;
  int mostSends = 0;  // the most sends a data packet took to be acknowledged
  uint64_t linksLost = 0;  // closed after a data packet went unacknowledged
};

class CcTransport {
 public:
  // Sequence number of the handshake packet.
  static constexpr uint32_t kFirstSendSequence = 10;
  // How many times its tries a data packet may be sent while the target,
  // talking all the while, never acknowledges it.
  static constexpr int kTalkingTargetFactor = 4;

  explicit CcTransport(CcSettings settings = {});
  ~CcTransport();
  CcTransport(const CcTransport&) = delete;
  CcTransport& operator=(const CcTransport&) = delete;

  // The target's dotted IPv4 address (at most 255 characters are kept, as
  // in the 256-byte field the owners write) and UDP port; read by cc_open.
  void SetTarget(std::string_view address, uint16_t port);

  // The question every wait of the link asks (see CcCancelCallback): the
  // waits for a data packet's acknowledgement and for the close's answer,
  // and the handshake's when cc_open is given no callback of its own. It is
  // asked on the thread that waits, never by a reader in cc_read. Set it
  // before the link is used; null asks nothing.
  void SetCancel(CcCancelCallback cancel) { cancel_ = std::move(cancel); }

  int32_t cc_init(int32_t mode);
  int32_t cc_term();
  // `cancel`, when given, is asked by the handshake instead of SetCancel's.
  int32_t cc_open(CcCancelCallback cancel = nullptr);
  // Opens the link again to a target that stopped answering (a packet went
  // unacknowledged): as cc_open, but the handshake has only the tries of a
  // data packet. The target was there a moment ago; one that answers none
  // of them is as gone as the packet's loss said, and its owner hears so
  // as soon as a packet's loss would have told it, not after the minutes a
  // first connect gives a kit that is starting.
  int32_t cc_reopen(CcCancelCallback cancel = nullptr);
  // A close that is given up after its FIN closes the socket all the same,
  // and returns kCcCancelled.
  int32_t cc_close();
  // A write that fails once the packet may have gone out closes the link
  // (see cc_write): every later write and read reports the transport as not
  // open until cc_open connects again. A write given up returns kCcCancelled.
  int32_t cc_write(const void* data, uint32_t length);
  int32_t cc_read(void* buffer, uint32_t length);

  bool IsOpen() const { return socket_.load() >= 0; }
  bool IsConnected() const { return connected_.load(); }
  // The local UDP port of the open socket (0 when closed).
  uint16_t LocalPort() const;
  // Received bytes waiting for the reader.
  std::size_t BufferedBytes() const { return ring_.Stored(); }
  CcStats Stats() const;
  // The system's reason the socket last failed to send or receive since the
  // last cc_open began (a kit's host answering that no one listens on its
  // port, "Connection refused"; no route to it), empty when none did.
  std::string SocketProblem() const;

 private:
  int32_t Open(CcCancelCallback cancel, int tries);
  int32_t Connect(int tries);
  int32_t WritePacket(const uint8_t* packet, std::size_t total,
                      std::chrono::milliseconds interval, int tries, bool handshake);
  // The packet's length, once it is acknowledged after `sends` sends.
  int32_t Delivered(std::size_t total, int sends, bool handshake);
  int32_t ReadDataPacket();
  int32_t CheckIncomingPacketForSYN(const CcDatagram& d);
  int32_t CheckIncomingPacketForSequence(const CcDatagram& d);
  int32_t CheckIncomingPacketForACK(const CcDatagram& d);
  int32_t DoAckMessage();
  int32_t SendFin();
  int32_t SendControl(uint32_t flags, uint32_t seq, uint32_t ack);
  int32_t SendBytes(const uint8_t* bytes, std::size_t n);
  int32_t WaitForPacket(std::chrono::milliseconds wait);
  // The cancel's answer for a wait: cc_open's own callback for the
  // handshake when it was given one, else SetCancel's once the packet's
  // first send has gone out (`sent`).
  bool GivenUp(bool handshake, bool sent) const;
  // Takes receiveMutex_ as one whom the reader lets in at its next packet
  // wait (a writer, a close), not as the reader itself.
  std::unique_lock<std::recursive_mutex> TakeReceiveMutexBeforeTheReader();
  void CloseSocket();
  // Notes a send or receive the socket refused with `error`.
  void SocketFailed(const char* what, int error);
  void Diagnose(const std::string& text);

  CcSettings settings_;
  std::string targetAddress_;
  uint16_t targetPort_ = 0;
  // The connected target in network order: datagrams from anywhere else are
  // ignored.
  uint32_t targetIp_ = 0;
  uint16_t targetPortNet_ = 0;
  std::atomic<int> initCount_{0};

  std::atomic<int> socket_{-1};
  std::atomic<uint32_t> sendSequence_{0};
  std::atomic<uint32_t> receiveSequence_{0};
  std::atomic<bool> connected_{false};
  // Datagrams from the target that held together, whoever read them: a
  // writer sees from it whether the target answered anything at all.
  std::atomic<uint64_t> targetDatagrams_{0};
  // Close state; changed only under receiveMutex_.
  uint32_t finSequence_ = 0;
  bool finReceived_ = false;
  bool finAcknowledged_ = false;
  CcCancelCallback openCancel_;  // cc_open's, while it runs
  CcCancelCallback cancel_;      // SetCancel's

  // `ReceiveMutex`: held around every read of a packet from the socket and
  // its processing; re-entrant for its holder.
  std::recursive_mutex receiveMutex_;
  // Writers and closes waiting to take receiveMutex_; the reader lets them
  // go first.
  std::atomic<int> waitingForReceiveMutex_{0};
  // Set while the socket is being closed: its shutdown has ended the wait
  // of whoever reads, and the reader keeps off receiveMutex_ so that the
  // close can take it.
  std::atomic<bool> closing_{false};
  // Sends hold it shared, closing the socket exclusively, so that no send
  // ever goes to a descriptor number that has been closed and reused.
  mutable std::shared_mutex socketLock_;
  ReceiveRing ring_;
  // One writer at a time builds its packet in the staging buffer.
  std::mutex writeMutex_;
  uint8_t staging_[kCcMaxDatagram] = {};
  // One byte more than the largest packet, so that an oversized datagram
  // shows as such instead of being cut.
  uint8_t receiveBuffer_[kCcMaxDatagram + 1] = {};

  mutable std::mutex statsLock_;
  CcStats stats_;
  std::string socketProblem_;  // guarded by statsLock_
};

// Why a link to the target at `address` and `port` did not open: the words
// every route over this transport gives for a handshake nobody answered.
inline std::string NoKitAnswersAt(std::string_view address, uint16_t port) {
  return "no development kit answers at " + std::string(address) + " port " + std::to_string(port);
}

// The library's transport: each plug-in that carries the transport has one,
// which its owner addresses through the functions below.
CcTransport& CcModuleTransport();
int32_t cc_init(int32_t mode);
int32_t cc_term();
int32_t cc_open(CcCancelCallback cancel = nullptr);
int32_t cc_close();
int32_t cc_write(const void* data, uint32_t length);
int32_t cc_read(void* buffer, uint32_t length);

}  // namespace vx::comm
