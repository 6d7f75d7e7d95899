// Reads a whole device image (management area and every day slot) through
// the library from the emulator program, and through the libusb back end from
// the same device model on a mocked USB bus. Full-speed USB bulk transfers
// top out near 1.2 MB/s; compare bytes_per_second with that.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "EmulatorProcess.h"
#include "MockedUsbBus.h"
#include "PairedBenchmark.h"
#include "Tavo_usb.h"

using namespace vt::test;

namespace {

constexpr int kDaySlots = 240;                    // largest ring of day slots
constexpr int kImageBlocks = 2 * kDaySlots + 9;   // slot t at block 2t+7, two blocks each

struct PluggedImage {
  DeviceFolder folder;
  std::unique_ptr<EmulatorProcess> emulator;
  PluggedImage() {
    WriteImage(folder.File("image.bin"), TestImage(kImageBlocks));
    emulator = std::make_unique<EmulatorProcess>(folder, folder.File("image.bin"));
    emulator->Start();
  }
};

// One transfer of every block of the image.
void BM_WholeImageInOneAreaRead(benchmark::State& state) {
  PluggedImage device;
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> buffer(kImageBlocks * 248);
  for (auto _ : state) {
    if (Tavo_AreaRead(h, nullptr, 0, 0, buffer.data(), kImageBlocks, 0, 0, 0) != 1) state.SkipWithError("read failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
  Tavo_CloseAll();
}
BENCHMARK(BM_WholeImageInOneAreaRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole image in one area read through libusb (the path of a real
// device) from the device model on the mocked USB bus, paired with the same
// read from the emulator program. The mocked bus answers each transfer
// through umockdev's preload library and socket, which a real bus does not.
void BM_WholeImageThroughLibusbPairedWithEmulator(benchmark::State& state) {
  PluggedImage emulated;
  vt::test::MockedUsbBus bus;
  bus.Plug(std::make_shared<emulator::DaxomerDevice>(TestImage(kImageBlocks), emulator::DeviceIdentity{0x1234, 0x5678}));
  setenv("VANTREL_USB_VENDOR_ID", "0x1234", 1);
  setenv("VANTREL_USB_PRODUCT_ID", "0x5678", 1);
  std::vector<uint8_t> buffer(kImageBlocks * 248);
  // Each side answers the bytes it read: a failed read reads none.
  auto readThrough = [&](const char* backEnd) -> std::size_t {
    setenv("VANTREL_USB_BACKENDS", backEnd, 1);
    const int32_t h = Tavo_Open();
    const bool ok = Tavo_AreaRead(h, nullptr, 0, 0, buffer.data(), kImageBlocks, 0, 0, 0) == 1;
    Tavo_CloseAll();
    return ok ? buffer.size() : 0;
  };
  vt::bench::RunPaired(state, "bytes", [&] { return readThrough("usb"); }, [&] { return readThrough("emulator"); });
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}
BENCHMARK(BM_WholeImageThroughLibusbPairedWithEmulator)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The management area, then each day slot as its own synchronous read of
// 496 bytes, as a download of every slot makes them.
void BM_AllDaySlotsOneReadEach(benchmark::State& state) {
  PluggedImage device;
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> buffer(992);
  for (auto _ : state) {
    Tavo_Start(h);
    bool ok = Tavo_BRead(h, nullptr, 0, 0, buffer.data(), 992) == 1;
    for (int t = 1; t <= kDaySlots; ++t)
      ok &= Tavo_BRead(h, nullptr, 0, static_cast<uint16_t>(2 * t + 7), buffer.data(), 496) == 1;
    Tavo_Finish(h);
    if (!ok) state.SkipWithError("read failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * (992 + kDaySlots * 496));
  Tavo_CloseAll();
}
BENCHMARK(BM_AllDaySlotsOneReadEach)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return vt::bench::FinishPairedRun();
}
