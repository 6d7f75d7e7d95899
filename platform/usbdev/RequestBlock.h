#pragma once
// The driver's 16-byte request block: what goes before the data of a vendor
// request on a device handle (kIoctlVendorIn, kIoctlVendorOut). The device
// library packs it, the libusb back end turns it into a control transfer,
// the device model parses it, and the emulator's USB face packs it from a
// control transfer's setup packet. One home for its layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::usbdev {

// Where each field lies; the bytes not named are zero.
namespace request_block {
enum : std::size_t {
  kFunction = 0,   // function code, 16-bit little-endian: names the recipient
  kDirection = 4,  // kFromDevice when the data comes from the device, else 0
  kRequest = 9,    // the vendor request code
  kValue = 10,     // 16-bit little-endian
  kIndex = 12,     // 16-bit little-endian
  kSize = 16,      // data to the device, if any, follows the block
};
inline constexpr std::uint8_t kFromDevice = 2;
}  // namespace request_block

// The function code of each USB recipient, by the recipient number of a
// setup packet's request type: device, interface, endpoint, other.
inline constexpr std::array<std::uint16_t, 4> kRecipientFunctions = {0x17, 0x18, 0x19, 0x20};
inline constexpr std::uint8_t kRecipientDevice = 0;

std::optional<std::uint16_t> FunctionOfRecipient(unsigned recipient);
std::optional<std::uint8_t> RecipientOfFunction(std::uint16_t function);

struct VendorRequestBlock {
  std::uint16_t function = kRecipientFunctions[kRecipientDevice];
  bool fromDevice = false;
  std::uint8_t request = 0;
  std::uint16_t value = 0;
  std::uint16_t index = 0;
};

// The 16 bytes of the block, followed by `data`.
std::vector<std::uint8_t> PackRequestBlock(const VendorRequestBlock& block, std::span<const std::uint8_t> data = {});
// The fields of a block; nothing when fewer than 16 bytes are given.
std::optional<VendorRequestBlock> ParseRequestBlock(std::span<const std::uint8_t> bytes);
// The data after the block: empty when there is none or the block is short.
std::span<const std::uint8_t> RequestBlockData(std::span<const std::uint8_t> bytes);

}  // namespace platform::usbdev
