#pragma once
// Faults the emulated device can be told to make, each chosen per request,
// block or packet, e.g. "bad-checksum:block=2:packet=3:times=1".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emulator {

enum class FaultKind {
  NotReady,        // the ready query answers "not ready"
  Refuse,          // a vendor request is refused (request=R by default)
  BadChecksum,     // the packet's checksum is off by one
  WrongSequence,   // the packet carries sequence number `value` (default 5)
  RepeatSequence,  // the packet repeats the previous packet of the block
  ShortRead,       // only `value` bytes of the packet arrive (default 32)
  EmptyRead,       // the read returns no bytes
  Reorder,         // the block's packets come in the order 2, 1, 4, 3
  Slow,            // the packet is answered after `ms` milliseconds
  Stop,            // from here on the device answers nothing at all
  Unplug,          // the device goes away here
  HoldOpen,        // the device's open (its descriptor read) waits until the device is released
  HoldRead,        // the packet is answered once the device is released
};

struct Fault {
  FaultKind kind = FaultKind::BadChecksum;
  int block = -1;     // block of the last "R"/"W"; -1 any
  int packet = 0;     // 1..4: position of the packet in its block; 0: every
                      // packet, or for stop and unplug the request itself
  char request = 0;   // vendor request letter; 0 any
  int after = 0;      // matches let pass before it fires
  int times = -1;     // how often it fires; -1 always
  int ms = 0;
  int value = -1;
  int passed = 0;
  int fired = 0;
};

// Parses "kind[:key=value]..." (keys block, packet, request, times, ms,
// value); on error gives none and a message.
std::optional<Fault> ParseFault(const std::string& text, std::string* error);
const char* FaultName(FaultKind kind);
std::string FaultHelp();

}  // namespace emulator
