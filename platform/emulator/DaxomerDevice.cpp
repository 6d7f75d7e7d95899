/*
 * Plays the device side of a USB link over a memory of fixed-size blocks. Control passes vendor
 * requests to VendorRequest: 'R' cuts a block into four packets that ReadPipe then serves one by
 * one, and 'W' clears the way for four packets that WritePipe gathers and stores. The request
 * therefore has to come before its pipe traffic, and block_ carries the block number between them.
 * At each step Take decides whether a planned fault strikes. One mutex guards all of this state.
 */
#include "DaxomerDevice.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "usbdev/RequestBlock.h"

namespace emulator {

using platform::usbdev::EndpointReply;
namespace ud = platform::usbdev;

// The last byte is the low byte of the sum of all bytes before it. Sequence 1 with 62 bytes of
// 0xFF adds up to 15811, which leaves 0xC3.
std::array<uint8_t, 64> MakePacket(uint8_t sequence, const uint8_t* data62) {
  std::array<uint8_t, 64> p{};
  p[0] = sequence;
  unsigned sum = sequence;
  for (size_t i = 0; i < kPacketData; ++i) {
    p[1 + i] = data62[i];
    sum += data62[i];
  }
  p[63] = static_cast<uint8_t>(sum);
  return p;
}

DaxomerDevice::DaxomerDevice(std::vector<uint8_t> memory, DeviceIdentity identity)
    : memory_(std::move(memory)), identity_(identity) {}

bool DaxomerDevice::LoadImage(const std::string& path, std::vector<uint8_t>& memory) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  memory.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

void DaxomerDevice::AddFault(const Fault& fault) {
  std::lock_guard<std::mutex> lock(mu_);
  faults_.push_back(fault);
}

void DaxomerDevice::Release() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    ++releases_;
  }
  released_.notify_all();
}

void DaxomerDevice::SetLogSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(mu_);
  sink_ = std::move(sink);
}

std::vector<std::string> DaxomerDevice::Log() const {
  std::lock_guard<std::mutex> lock(mu_);
  return log_;
}

// Bytes past the end of the memory read as 0xFF, so a block beyond a short image is still a full
// one.
std::vector<uint8_t> DaxomerDevice::Block(uint16_t block) const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<uint8_t> out(kBlockBytes, 0xFF);
  const size_t start = size_t(block) * kBlockBytes;
  for (size_t i = 0; i < kBlockBytes && start + i < memory_.size(); ++i) out[i] = memory_[start + i];
  return out;
}

// Callers hold mu_, and so the sink runs under it: a sink that calls back into a method taking mu_
// would deadlock.
void DaxomerDevice::Note(const std::string& line) {
  log_.push_back(line);
  if (sink_) sink_(line);
}

void DaxomerDevice::NoteFault(const Fault& f, int packet) {
  std::string line = std::string("! ") + FaultName(f.kind);
  if (block_ >= 0) line += " block=" + std::to_string(block_);
  if (packet) line += " packet=" + std::to_string(packet);
  Note(line);
}

// Finds the first planned fault that fits, counts and logs it, and returns it, or null when none
// is due. At most one fires per call, in the order they were added. The pointer leads into
// faults_, so use it only while mu_ is held.
Fault* DaxomerDevice::Take(std::initializer_list<FaultKind> kinds, char request, int packet) {
  for (Fault& f : faults_) {
    if (std::find(kinds.begin(), kinds.end(), f.kind) == kinds.end()) continue;
    if (f.times >= 0 && f.fired >= f.times) continue;
    // Packet faults without a packet number hit every packet; stop and
    // unplug without one hit the request.
    const bool everyPacket = f.packet == 0 && packet > 0 && f.kind != FaultKind::Stop && f.kind != FaultKind::Unplug;
    if (f.packet != packet && !everyPacket) continue;
    // The pipe methods pass 0 as the request, so a fault tied to a request letter fires only on
    // the request itself.
    if (f.request && f.request != request) continue;
    if (f.block >= 0 && f.block != block_) continue;
    // With after at 2, two matching calls pass and the third one fires. Only calls that met all
    // conditions above are counted.
    if (f.passed < f.after) {
      ++f.passed;
      continue;
    }
    ++f.fired;
    NoteFault(f, packet);
    return &f;
  }
  return nullptr;
}

EndpointReply DaxomerDevice::Deadly(Fault* f) {
  if (f->kind == FaultKind::Unplug) return Reply::Unplug();
  // From here on Control and both pipes give no answer. An unplug leaves this flag alone.
  dead_ = true;
  return Reply::NoAnswer();
}

EndpointReply DaxomerDevice::Control(uint32_t code, const std::vector<uint8_t>& input, uint32_t outLength) {
  std::unique_lock<std::mutex> lock(mu_);
  if (dead_) return Reply::NoAnswer();
  switch (code) {
    case ud::kIoctlIsReady: {
      const bool ready = Take({FaultKind::NotReady}, 0, 0) == nullptr;
      return Reply::Ok({static_cast<uint8_t>(ready ? 1 : 0), 0, 0, 0});
    }
    case ud::kIoctlGetDescriptor: {
      if (input.size() != 4 || outLength < 18) return Reply::Failed();
      // The host's open reads the descriptor: a held open answers only once
      // the device is released (the lock is free meanwhile).
      if (Take({FaultKind::HoldOpen}, 0, 0)) {
        // The count is taken before waiting, so only a Release that comes later ends the hold; an
        // earlier one or a stray wakeup does not.
        const int ticket = releases_;
        released_.wait(lock, [&] { return releases_ != ticket; });
      }
      const DeviceIdentity& id = identity_;
      // These are the 18 bytes of a standard device descriptor. Two-byte fields go low byte first:
      // a vendorId of 0x1234 is sent as 0x34 0x12.
      return Reply::Ok({18, 1, 0x10, 0x01, id.deviceClass, id.deviceSubClass, 0, 64,
                        static_cast<uint8_t>(id.vendorId), static_cast<uint8_t>(id.vendorId >> 8),
                        static_cast<uint8_t>(id.productId), static_cast<uint8_t>(id.productId >> 8),
                        static_cast<uint8_t>(id.release), static_cast<uint8_t>(id.release >> 8), 1, 2, 0, 1});
    }
    case ud::kIoctlVendorOut:
      return VendorRequest(input);
    case ud::kIoctlVendorIn:  // the protocol has no request with data from the device
      if (const auto block = ud::ParseRequestBlock(input)) Note("?in " + std::to_string(block->request));
      return Reply::Failed();
    case ud::kIoctlEndPipeUse:
      return Reply::Ok();
    default:
      return Reply::Failed();
  }
}

EndpointReply DaxomerDevice::VendorRequest(const std::vector<uint8_t>& input) {
  const auto block = ud::ParseRequestBlock(input);
  if (!block || ud::RecipientOfFunction(block->function) != ud::kRecipientDevice) return Reply::Failed();
  const char request = static_cast<char>(block->request);
  const int value = block->value;
  const bool hasBlock = request == 'R' || request == 'W';
  // Set before the faults are asked, so that a fault tied to a block sees the block of this very
  // request. The other requests leave the last number standing.
  if (hasBlock) block_ = value;
  Note(hasBlock ? std::string(1, request) + std::to_string(value) : std::string(1, request));

  if (Fault* f = Take({FaultKind::Stop, FaultKind::Unplug}, request, 0)) return Deadly(f);
  if (Take({FaultKind::Refuse}, request, 0)) return Reply::Failed();
  switch (request) {
    case 'S':
    case 'E':
    case 'C':
      // Drops packets not yet read and a block only partly written, so no remains of an earlier
      // transfer reach the next one.
      outgoing_.clear();
      incoming_.clear();
      break;
    case 'R': {
      // The block is copied here because Block() takes mu_, which Control already holds.
      const std::vector<uint8_t> data = [&] {
        std::vector<uint8_t> out(kBlockBytes, 0xFF);
        const size_t start = size_t(value) * kBlockBytes;
        for (size_t i = 0; i < kBlockBytes && start + i < memory_.size(); ++i) out[i] = memory_[start + i];
        return out;
      }();
      outgoing_.clear();
      for (uint8_t s = 1; s <= 4; ++s) outgoing_.push_back(MakePacket(s, data.data() + (s - 1) * kPacketData));
      // The packets go out as 2, 1, 4, 3 but keep their own sequence numbers, so the host can
      // still put them in order.
      if (Take({FaultKind::Reorder}, request, 0)) {
        std::swap(outgoing_[0], outgoing_[1]);
        std::swap(outgoing_[2], outgoing_[3]);
      }
      served_ = 0;
      break;
    }
    case 'W':
      incoming_.clear();
      break;
    default:
      return Reply::Failed();
  }
  return Reply::Ok();
}

EndpointReply DaxomerDevice::ReadPipe(int interfaceNumber, int pipeNumber, uint32_t length) {
  std::unique_lock<std::mutex> lock(mu_);
  if (dead_ || interfaceNumber != 0 || pipeNumber != 1) return Reply::NoAnswer();
  if (outgoing_.empty()) return Reply::NoAnswer();  // nothing asked for: the device stays silent
  // Positions run from 1 after each 'R' and are what packet faults are matched against.
  const int position = ++served_;
  // A held read answers only once the device is released (the lock is free
  // meanwhile).
  if (Take({FaultKind::HoldRead}, 0, position)) {
    const int ticket = releases_;
    released_.wait(lock, [&] { return releases_ != ticket; });
  }
  // This comes before the packet is taken off the queue, so a read that ends here uses none up.
  if (Fault* f = Take({FaultKind::Stop, FaultKind::Unplug}, 0, position)) return Deadly(f);
  std::array<uint8_t, 64> packet = outgoing_.front();
  outgoing_.pop_front();
  Reply r = Reply::Ok();
  if (Fault* f = Take({FaultKind::Slow}, 0, position)) r.delayMs = f->ms;
  if (Take({FaultKind::BadChecksum}, 0, position)) packet[63] = static_cast<uint8_t>(packet[63] + 1);
  if (Fault* f = Take({FaultKind::WrongSequence}, 0, position)) {
    // The default of 5 lies outside the valid 1 to 4. MakePacket works out the checksum again, so
    // the sequence number alone is wrong.
    const uint8_t seq = static_cast<uint8_t>(f->value >= 0 ? f->value : 5);
    packet = MakePacket(seq, packet.data() + 1);
  }
  // The first packet of a block has none before it to repeat. The copy is the previous packet as
  // it was sent, with any fault already in it.
  if (position > 1 && Take({FaultKind::RepeatSequence}, 0, position)) packet = lastServed_;
  lastServed_ = packet;
  size_t size = std::min<size_t>(length, packet.size());
  if (Fault* f = Take({FaultKind::ShortRead}, 0, position)) size = std::min<size_t>(size, f->value >= 0 ? f->value : 32);
  if (Take({FaultKind::EmptyRead}, 0, position)) size = 0;
  r.data.assign(packet.begin(), packet.begin() + static_cast<long>(size));
  return r;
}

EndpointReply DaxomerDevice::WritePipe(int interfaceNumber, int pipeNumber, const std::vector<uint8_t>& data) {
  std::lock_guard<std::mutex> lock(mu_);
  if (dead_ || interfaceNumber != 0 || pipeNumber != 0) return Reply::NoAnswer();
  // Counts packets taken so far, so a refused packet keeps its position when it is sent again.
  const int position = static_cast<int>(incoming_.size()) + 1;
  if (Fault* f = Take({FaultKind::Stop, FaultKind::Unplug}, 0, position)) return Deadly(f);
  if (Take({FaultKind::Refuse}, 0, position)) return Reply::Failed();
  std::vector<uint8_t> written;
  const uint32_t n = static_cast<uint32_t>(data.size());
  // The reply is the number of bytes written, low byte first: 64 gives 0x40 0 0 0.
  for (int i = 0; i < 4; ++i) written.push_back(static_cast<uint8_t>(n >> (8 * i)));
  if (data.size() != 64 || block_ < 0 || incoming_.size() >= 4) return Reply::Ok(written);
  std::array<uint8_t, 64> packet;
  std::copy(data.begin(), data.end(), packet.begin());
  incoming_.push_back(packet);
  if (incoming_.size() == 4) {
    // The block is stored only when its four packets are whole and sound.
    uint8_t block[kBlockBytes];
    bool seen[4] = {};
    bool sound = true;
    for (const auto& p : incoming_) {
      const int seq = p[0];
      // The packet is rebuilt from its own data to compare checksums. Four packets with numbers
      // from 1 to 4 and no repeat must cover the whole block, in whatever order they came.
      if (seq < 1 || seq > 4 || seen[seq - 1] || MakePacket(p[0], p.data() + 1)[63] != p[63]) {
        sound = false;
        break;
      }
      seen[seq - 1] = true;
      std::memcpy(block + (seq - 1) * kPacketData, p.data() + 1, kPacketData);
    }
    if (sound) {
      const size_t start = size_t(block_) * kBlockBytes;
      // Memory grows to hold the block, and the gap before it is filled with 0xFF, the value that
      // reads past the end give.
      if (memory_.size() < start + kBlockBytes) memory_.resize(start + kBlockBytes, 0xFF);
      std::memcpy(memory_.data() + start, block, kBlockBytes);
    } else {
      Note("! bad block written " + std::to_string(block_));
    }
  }
  return Reply::Ok(written);
}

}  // namespace emulator
