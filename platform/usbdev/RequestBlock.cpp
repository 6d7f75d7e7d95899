/*
 * Converts between the fields of a vendor request and the fixed-layout block that carries them,
 * and between recipient numbers and function codes. Packing and parsing use the same offsets, so a
 * packed block parses back to the same fields. Bad input gives an empty result, not an exception.
 */
#include "usbdev/RequestBlock.h"

#include <algorithm>

#include "DeviceBytes.h"

namespace platform::usbdev {

namespace rb = request_block;

namespace {

// Overwrites two existing bytes, so index + 1 must lie inside the vector; PackRequestBlock sizes
// it first.
void PutLe16(std::vector<std::uint8_t>& bytes, std::size_t index, std::uint16_t v) {
  bytes[index] = static_cast<std::uint8_t>(v);
  bytes[index + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

std::optional<std::uint16_t> FunctionOfRecipient(unsigned recipient) {
  if (recipient >= kRecipientFunctions.size()) return std::nullopt;
  return kRecipientFunctions[recipient];
}

// The position in the table is the recipient number: 0x19 is found at index 2 and gives 2, while
// 0x1A gives nothing.
std::optional<std::uint8_t> RecipientOfFunction(std::uint16_t function) {
  const auto it = std::find(kRecipientFunctions.begin(), kRecipientFunctions.end(), function);
  if (it == kRecipientFunctions.end()) return std::nullopt;
  return static_cast<std::uint8_t>(it - kRecipientFunctions.begin());
}

std::vector<std::uint8_t> PackRequestBlock(const VendorRequestBlock& block, std::span<const std::uint8_t> data) {
  // Zero filling sets the bytes that no field covers.
  std::vector<std::uint8_t> bytes(rb::kSize + data.size(), 0);
  PutLe16(bytes, rb::kFunction, block.function);
  bytes[rb::kDirection] = block.fromDevice ? rb::kFromDevice : 0;
  bytes[rb::kRequest] = block.request;
  PutLe16(bytes, rb::kValue, block.value);
  PutLe16(bytes, rb::kIndex, block.index);
  std::copy(data.begin(), data.end(), bytes.begin() + rb::kSize);
  return bytes;
}

std::optional<VendorRequestBlock> ParseRequestBlock(std::span<const std::uint8_t> bytes) {
  // Checked before any field is read, as the offsets go up to 13. Bytes beyond the block are
  // allowed and ignored.
  if (bytes.size() < rb::kSize) return std::nullopt;
  VendorRequestBlock block;
  block.function = dxlayout::Le16(bytes, rb::kFunction);
  block.fromDevice = bytes[rb::kDirection] == rb::kFromDevice;
  block.request = bytes[rb::kRequest];
  block.value = dxlayout::Le16(bytes, rb::kValue);
  block.index = dxlayout::Le16(bytes, rb::kIndex);
  return block;
}

std::span<const std::uint8_t> RequestBlockData(std::span<const std::uint8_t> bytes) {
  // A view into the caller's bytes, not a copy, so they must outlive it: 20 bytes give the last 4,
  // exactly 16 give none.
  return bytes.size() > rb::kSize ? bytes.subspan(rb::kSize) : std::span<const std::uint8_t>{};
}

}  // namespace platform::usbdev
