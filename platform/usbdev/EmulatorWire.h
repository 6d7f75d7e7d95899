#pragma once
// The local-socket link between the emulator back end and the device
// emulator. Every opened device file or pipe is one connection to the
// device's socket; it starts with a hello naming what it is, then carries
// requests, each answered by one reply with the same id (or by nothing, when
// the device keeps silent).
//
// Frame: u32 length of the rest | u32 id | u8 type | body (little-endian).
#include <cstdint>
#include <string>
#include <vector>

namespace platform::usbdev::wire {

enum Type : uint8_t {
  kHelloDevice = 1,  // body empty; no reply
  kHelloPipe = 2,    // body: u8 interface, u8 pipe; no reply
  kControl = 3,      // body: u32 code, u32 output length, input bytes
  kRead = 4,         // body: u32 length
  kWrite = 5,        // body: data
  kReplyFlag = 0x80, // reply type = request type | flag; body: u8 ok, data
};

struct Message {
  uint32_t id = 0;
  uint8_t type = 0;
  std::vector<uint8_t> body;
};

bool SendMessage(int fd, const Message& message);
enum class Received { Ok, Timeout, Closed };
// timeoutMs < 0 waits without limit.
Received ReceiveMessage(int fd, Message& message, int timeoutMs);

void PutU32(std::vector<uint8_t>& out, uint32_t v);
uint32_t GetU32(const uint8_t* p);

// Folder of the device sockets: VANTREL_DEVICE_DIR, else
// $XDG_RUNTIME_DIR/vantrel-devices, else /tmp/vantrel-devices-<uid>.
std::string DeviceSocketDir();

// A device folder is trusted only when it is a real folder (not a link) that
// belongs to the user and that no one else may write into: anyone who could
// place a socket there could pass off a device as the user's. Empty when
// trusted, otherwise a message naming the folder and what is wrong.
std::string SocketDirProblem(const std::string& dir);
constexpr const char* kSocketSuffix = ".sock";

// A connected stream socket to path, or -1.
int ConnectSocket(const std::string& path);

}  // namespace platform::usbdev::wire
