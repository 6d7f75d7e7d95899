#pragma once
// The caller's buffer of a transfer is touched only by the caller's own
// calls, as Tavo_usb.h states for the library's callers: a write's bytes are
// copied in when it starts, and a read's bytes are handed over by the first
// call that finds the transfer ended. The worker
// moves the library's copy alone, which is never destroyed, so a worker still
// running while the program ends (or after the caller freed its buffer) has
// nothing destroyed to write into or read from.
#include <cstdint>

namespace tavo {

// Called by the start that won the slot's entry (busy 0 -> 1): takes
// `buffer` as the new transfer's (a read's copy starts zeroed, a write's
// holds its bytes). A previous read whose end no call saw is not handed over
// now: its buffer may be gone.
void TakeCallerBuffer(int slot, uint8_t* buffer, uint32_t length, bool write);
// Lets go of the buffer of a transfer that could not start.
void ReleaseCallerBuffer(int slot);

// Hands an ended read's bytes over to the caller's buffer, once; nothing
// while the transfer runs or when there is nothing to hand over.
void HandOverRead(int slot);

}  // namespace tavo
