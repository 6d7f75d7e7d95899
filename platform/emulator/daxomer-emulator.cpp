// daxomer-emulator: plays a Daxomer from a memory-image file. Starting it
// plugs the device in (a socket in the device folder), stopping it
// (SIGTERM, SIGINT) unplugs it; SIGUSR1 releases the opens it holds.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "DaxomerDevice.h"
#include "EmulatorServer.h"
#include "cli/CommandLine.h"
#include "usbdev/EmulatorWire.h"

namespace {

// The handlers only set these flags, since little else may be done inside a signal handler. The
// server loop looks at them at least every 100 ms while it waits for connections. Several release
// signals between two looks count as one.
std::atomic<bool> g_stop{false};
std::atomic<bool> g_release{false};

void OnSignal(int) { g_stop = true; }
void OnRelease(int) { g_release = true; }

const std::string kUsage =
    "usage: daxomer-emulator [--image FILE] [--name NAME] [--dir DIR] [--log FILE|-]\n"
    "                        [--fault FAULT]... [--vendor-id N] [--product-id N] [--release N]\n"
    "  --image   device memory, verbatim (block b = bytes b*248..b*248+247; past the end 0xFF)\n"
    "  --name    device name; the socket is DIR/NAME.sock (default daxomer)\n"
    "  --dir     device folder (default $VANTREL_DEVICE_DIR, $XDG_RUNTIME_DIR/vantrel-devices\n"
    "            or /tmp/vantrel-devices-<uid>)\n"
    "  --log     request log, one line per vendor request (S, R<block>, W<block>, E, C)\n"
    "            and per fault made (\"! kind block=B packet=P\"); - for stdout\n"
    "  --fault   KIND[:block=B][:packet=P][:request=X][:after=N][:times=N][:ms=D][:value=V]\n"
    "            (hold-open, hold-read: the open, the packet waits until the emulator gets SIGUSR1)\n";

}  // namespace

int main(int argc, char** argv) {
  using platform::cli::Takes;
  const platform::cli::CommandLine line(argc, argv, kUsage + emulator::FaultHelp(),
                                        {{"--image", Takes::Value},
                                         {"--name", Takes::Value},
                                         {"--dir", Takes::Value},
                                         {"--log", Takes::ValueOrDash},
                                         {"--fault", Takes::Value},
                                         {"--vendor-id", Takes::Value},
                                         {"--product-id", Takes::Value},
                                         {"--release", Takes::Value}});
  // Set when the command line already settles the outcome; the value is then the exit code.
  if (const auto exit = line.Exit()) return *exit;
  if (!line.Operands().empty()) return line.Refuse("unexpected argument " + line.Operands().front());
  const std::string image = line.Value("--image");
  const std::string name = line.Value("--name", "daxomer");
  const std::string dir = line.Value("--dir", platform::usbdev::wire::DeviceSocketDir());
  const std::string logPath = line.Value("--log");
  // Base 0 takes hexadecimal as well as decimal, so 0x1234 and 4660 give the same id. Without the
  // option the default from DeviceIdentity stays.
  auto number = [&](const char* option, uint16_t fallback) {
    return line.Has(option) ? static_cast<uint16_t>(std::strtoul(line.Value(option).c_str(), nullptr, 0)) : fallback;
  };
  emulator::DeviceIdentity identity;
  identity.vendorId = number("--vendor-id", identity.vendorId);
  identity.productId = number("--product-id", identity.productId);
  identity.release = number("--release", identity.release);
  // Faults are parsed before the image is read or a socket is made, so a mistyped one ends the
  // program with code 2 and leaves nothing behind. Failures of the image, the log or the socket
  // give 1.
  std::vector<emulator::Fault> faults;
  for (const auto& text : line.Values("--fault")) {
    std::string error;
    auto f = emulator::ParseFault(text, &error);
    if (!f) {
      std::cerr << error << "\n";
      return 2;
    }
    faults.push_back(*f);
  }

  // Without --image the memory stays empty, and every block then lies past its end and reads as
  // 0xFF.
  std::vector<uint8_t> memory;
  if (!image.empty() && !emulator::DaxomerDevice::LoadImage(image, memory)) {
    std::cerr << "cannot read image " << image << "\n";
    return 1;
  }
  emulator::DaxomerDevice device(std::move(memory), identity);
  for (const auto& f : faults) device.AddFault(f);

  std::ofstream logFile;
  std::mutex logMu;
  std::ostream* log = nullptr;
  if (logPath == "-") {
    log = &std::cout;
  } else if (!logPath.empty()) {
    // Appending keeps the lines of earlier runs.
    logFile.open(logPath, std::ios::app);
    if (!logFile) {
      std::cerr << "cannot write log " << logPath << "\n";
      return 1;
    }
    log = &logFile;
  }
  if (log)
    device.SetLogSink([&](const std::string& line) {
      // Each connection is served on its own thread, so the lock keeps lines from mixing. Flushing
      // after every line lets a reader follow the log while the emulator runs.
      std::lock_guard<std::mutex> lock(logMu);
      *log << line << std::endl;
    });

  // Installed before the socket exists, so whoever sees the device can already signal it. A stop
  // that arrives before Run is not lost: the flag is set and the loop ends at once.
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGUSR1, OnRelease);
  // Writing to a connection its client has closed would otherwise kill the whole emulator.
  // Ignored, the write fails with an error instead, and the other connections go on.
  std::signal(SIGPIPE, SIG_IGN);
  emulator::EmulatorServer server(device, dir + "/" + name + platform::usbdev::wire::kSocketSuffix);
  std::string error;
  if (!server.Plug(&error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // Blocks until a stop signal or until the device unplugs itself, for instance through an unplug
  // fault; both count as a normal end.
  server.Run(g_stop, g_release);
  return 0;
}
