#include "MockedUsbBus.h"

#include <libusb.h>
#include <linux/ioctl.h>
#include <linux/usbdevice_fs.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "UsbFace.h"

namespace vt::test {
namespace {

using Clock = std::chrono::steady_clock;
using platform::usbdev::EndpointReply;

constexpr const char* kPreload = MockedUsbBus::kPreloadLibrary;
constexpr const char* kReexecMark = "VT_UMOCKDEV_REEXEC";
constexpr const char* kDeviceNode = "/dev/bus/usb/001/002";
constexpr const char* kSysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";

bool PreloadLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libumockdev-preload") != std::string::npos) return true;
  return false;
}

// Runs before main: without the preload library the process starts itself
// again with it. Once loaded, it is taken off LD_PRELOAD again so that
// programs this process starts (the device emulator) run as usual.
__attribute__((constructor)) void RunUnderUmockdevPreload(int, char** argv, char**) {
  const char* preload = std::getenv("LD_PRELOAD");
  const std::string current = preload ? preload : "";
  if (PreloadLoaded()) {
    std::string rest = current;
    if (const auto at = rest.find(kPreload); at != std::string::npos) rest.erase(at, std::strlen(kPreload));
    while (!rest.empty() && rest.front() == ':') rest.erase(0, 1);
    rest.empty() ? unsetenv("LD_PRELOAD") : setenv("LD_PRELOAD", rest.c_str(), 1);
    unsetenv(kReexecMark);
    return;
  }
  if (std::getenv(kReexecMark)) {
    std::fprintf(stderr, "umockdev's preload library %s does not load: install the umockdev package.\n", kPreload);
    std::_Exit(1);
  }
  setenv("LD_PRELOAD", (current.empty() ? std::string(kPreload) : std::string(kPreload) + ":" + current).c_str(), 1);
  setenv(kReexecMark, "1", 1);
  execv("/proc/self/exe", argv);
  std::perror("re-executing under umockdev");
  std::_Exit(1);
}

// The test bed lives as long as the process: libusb contexts made during
// the run keep listening to its device events. Its folder goes at exit.
UMockdevTestbed* g_testbed = nullptr;

void RemoveTestbed() {
  if (g_testbed) g_object_unref(g_testbed);
  g_testbed = nullptr;
}

UMockdevTestbed* Testbed() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_testbed = umockdev_testbed_new();
    std::atexit(RemoveTestbed);
  });
  return g_testbed;
}

// Our own libusb context, only to wait until a plug or an unplug is seen.
bool LibusbSeesDevice() {
  static libusb_context* ctx = [] {
    libusb_context* c = nullptr;
    return libusb_init(&c) == 0 ? c : nullptr;
  }();
  if (!ctx) return false;
  libusb_device** list = nullptr;
  const ssize_t n = libusb_get_device_list(ctx, &list);
  bool seen = false;
  for (ssize_t i = 0; i < n; ++i)
    if (libusb_get_bus_number(list[i]) == 1 && libusb_get_device_address(list[i]) == 2) seen = true;
  if (list) libusb_free_device_list(list, 1);
  return seen;
}

void WaitUntilSeen(bool seen) {
  const auto until = Clock::now() + std::chrono::seconds(5);
  while (LibusbSeesDevice() != seen && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Every context hears the same device event, each in its own thread: give
  // the others a moment (the program's device search also tries twice).
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string out;
  char two[3];
  for (uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    out += two;
  }
  return out;
}

}  // namespace

// A transfer submitted and not yet reaped.
struct InFlight {
  UMockdevIoctlData* urb = nullptr;
  std::optional<Clock::time_point> readyAt;  // none: the device keeps silent
  int status = 0;
  int actualLength = 0;
};

struct MockedUsbBus::State {
  std::mutex mu;
  std::shared_ptr<emulator::DaxomerDevice> device;
  std::unique_ptr<emulator::UsbFace> face;
  UMockdevIoctlBase* handler = nullptr;
  std::list<InFlight> inFlight;
  std::map<uint8_t, Clock::time_point> busyUntil;  // by endpoint address, 0 for control transfers
  bool plugged = false;
  bool gone = false;  // the device went away: every request fails as on a real bus

  static gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
    return static_cast<State*>(self)->Handle(client);
  }

  gboolean Handle(UMockdevIoctlClient* client) {
    std::lock_guard<std::mutex> lock(mu);
    const gulong request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    auto fail = [&](int error) {
      umockdev_ioctl_client_complete(client, -1, error);
      return TRUE;
    };
    auto done = [&] {
      umockdev_ioctl_client_complete(client, 0, 0);
      return TRUE;
    };
    switch (request) {
      case USBDEVFS_REAPURB:
      case USBDEVFS_REAPURBNDELAY:
        return Reap(client, arg);
      case USBDEVFS_DISCARDURB:
        return Discard(client, arg);
      default:
        break;
    }
    if (gone) return fail(ENODEV);
    switch (request) {
      case USBDEVFS_GET_CAPABILITIES: {
        UMockdevIoctlData* caps = umockdev_ioctl_data_resolve(arg, 0, sizeof(guint32), nullptr);
        const guint32 value = USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM |
                              USBDEVFS_CAP_REAP_AFTER_DISCONNECT | USBDEVFS_CAP_ZERO_PACKET;
        std::memcpy(caps->data, &value, sizeof value);
        umockdev_ioctl_data_unref(caps);
        return done();
      }
      case USBDEVFS_CLAIMINTERFACE:
      case USBDEVFS_RELEASEINTERFACE:
      case USBDEVFS_DISCONNECT_CLAIM:
      case USBDEVFS_SETINTERFACE:
      case USBDEVFS_CLEAR_HALT:
      case USBDEVFS_RESETEP:
      case USBDEVFS_RESET:
        return done();
      case USBDEVFS_GETDRIVER:
        return fail(ENODATA);  // no kernel driver holds the interface
      case USBDEVFS_SUBMITURB:
        return Submit(client, arg);
      default:
        return fail(ENOTTY);
    }
  }

  gboolean Submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
    UMockdevIoctlData* urbData = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), nullptr);
    auto* urb = reinterpret_cast<usbdevfs_urb*>(urbData->data);
    const int length = urb->buffer_length;
    UMockdevIoctlData* buffer =
        umockdev_ioctl_data_resolve(urbData, offsetof(usbdevfs_urb, buffer), static_cast<gsize>(length), nullptr);
    const bool control = urb->type == USBDEVFS_URB_TYPE_CONTROL;
    const bool toHost = control ? length >= 8 && (buffer->data[0] & 0x80) : (urb->endpoint & 0x80) != 0;
    const int dataAt = control ? 8 : 0;
    std::optional<EndpointReply> reply;
    if (control && length >= 8) {
      reply = face->ControlTransfer(buffer->data,
                                    toHost ? std::vector<uint8_t>{}
                                           : std::vector<uint8_t>(buffer->data + 8, buffer->data + length));
    } else if (urb->type == USBDEVFS_URB_TYPE_BULK) {
      reply = face->BulkTransfer(urb->endpoint,
                                 toHost ? std::vector<uint8_t>{} : std::vector<uint8_t>(buffer->data, buffer->data + length),
                                 static_cast<uint32_t>(length));
    }
    if (!reply) {
      // No such endpoint, or a kind of transfer the device has none of.
      umockdev_ioctl_data_unref(buffer);
      umockdev_ioctl_data_unref(urbData);
      umockdev_ioctl_client_complete(client, -1, urb->type == USBDEVFS_URB_TYPE_BULK ? ENOENT : EINVAL);
      return TRUE;
    }
    InFlight f;
    f.urb = urbData;
    // An endpoint answers one transfer at a time: a late answer holds back
    // the ones after it, even when the host has given up waiting for it.
    Clock::time_point& busy = busyUntil[urb->type == USBDEVFS_URB_TYPE_CONTROL ? 0 : urb->endpoint];
    const auto ready = std::max(busy, Clock::now()) + std::chrono::milliseconds(reply->delayMs);
    busy = ready;
    switch (reply->kind) {
      case EndpointReply::Kind::Ok:
        f.readyAt = ready;
        if (toHost) {
          f.actualLength = static_cast<int>(std::min<size_t>(reply->data.size(), size_t(length - dataAt)));
          // Written now, read by the caller only once the transfer is reaped.
          std::memcpy(buffer->data + dataAt, reply->data.data(), static_cast<size_t>(f.actualLength));
        } else {
          f.actualLength = length - dataAt;
          if (!control && reply->data.size() >= 4) {
            uint32_t written = 0;
            std::memcpy(&written, reply->data.data(), 4);
            f.actualLength = static_cast<int>(std::min<uint32_t>(written, static_cast<uint32_t>(length)));
          }
        }
        break;
      case EndpointReply::Kind::Failed:
        f.readyAt = ready;
        f.status = -EPIPE;  // a stall: the device refused
        break;
      case EndpointReply::Kind::NoAnswer:
        break;  // stays in flight until the host gives up and discards it
      case EndpointReply::Kind::Unplug:
        f.readyAt = Clock::now();
        f.status = -ESHUTDOWN;  // given back as the device leaves the bus
        gone = true;
        RemoveFromTestbed();
        break;
    }
    umockdev_ioctl_data_unref(buffer);
    inFlight.push_back(f);
    umockdev_ioctl_client_complete(client, 0, 0);
    return TRUE;
  }

  gboolean Reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
    const auto now = Clock::now();
    for (auto it = inFlight.begin(); it != inFlight.end(); ++it) {
      if (!it->readyAt || *it->readyAt > now) continue;
      auto* urb = reinterpret_cast<usbdevfs_urb*>(it->urb->data);
      urb->status = it->status;
      urb->actual_length = it->status == 0 ? it->actualLength : 0;
      UMockdevIoctlData* pointer = umockdev_ioctl_data_resolve(arg, 0, sizeof(gpointer), nullptr);
      umockdev_ioctl_data_set_ptr(pointer, 0, it->urb);
      umockdev_ioctl_data_unref(pointer);
      umockdev_ioctl_data_unref(it->urb);
      inFlight.erase(it);
      umockdev_ioctl_client_complete(client, 0, 0);
      return TRUE;
    }
    umockdev_ioctl_client_complete(client, -1, gone && inFlight.empty() ? ENODEV : EAGAIN);
    return TRUE;
  }

  gboolean Discard(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
    gpointer address = nullptr;
    std::memcpy(&address, arg->data, sizeof address);
    for (InFlight& f : inFlight) {
      if (f.urb->client_addr != reinterpret_cast<gulong>(address)) continue;
      f.readyAt = Clock::now();
      f.status = -ENOENT;  // cancelled
      umockdev_ioctl_client_complete(client, 0, 0);
      return TRUE;
    }
    umockdev_ioctl_client_complete(client, -1, EINVAL);
    return TRUE;
  }

  void AddToTestbed() {
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(Testbed(), kDeviceNode, handler, &error)) {
      std::fprintf(stderr, "mocked USB bus: %s\n", error ? error->message : "cannot attach");
      g_clear_error(&error);
    }
    // The identifiers also as attributes, as a real bus shows them in sysfs
    // (where the set-up script looks for a plugged-in device).
    const std::vector<uint8_t> descriptors = face->Descriptors();
    char ids[64] = "";
    if (descriptors.size() >= 12)
      std::snprintf(ids, sizeof ids, "A: idVendor=%02x%02x\\n\nA: idProduct=%02x%02x\\n\n", descriptors[9], descriptors[8],
                    descriptors[11], descriptors[10]);
    std::ostringstream entry;
    entry << "P: " << (kSysPath + 4) << "\n"
          << "N: bus/usb/001/002\n"
          << "E: SUBSYSTEM=usb\nE: DRIVER=usb\nE: BUSNUM=001\nE: DEVNUM=002\n"
          << "E: DEVNAME=" << kDeviceNode << "\nE: DEVTYPE=usb_device\n"
          << "A: bConfigurationValue=1\\n\nA: busnum=1\\n\nA: devnum=2\\n\nA: speed=12\\n\n" << ids
          << "H: descriptors=" << Hex(descriptors) << "\n";
    if (!umockdev_testbed_add_from_string(Testbed(), entry.str().c_str(), &error)) {
      std::fprintf(stderr, "mocked USB bus: %s\n", error ? error->message : "cannot add the device");
      g_clear_error(&error);
    }
  }

  // The device leaves the bus: the event every libusb context listens to,
  // then its sysfs entry. The ioctl handler stays until Unplug.
  void RemoveFromTestbed() {
    if (!plugged) return;
    plugged = false;
    umockdev_testbed_uevent(Testbed(), kSysPath, "remove");
    umockdev_testbed_remove_device(Testbed(), kSysPath);
  }
};

MockedUsbBus::MockedUsbBus() : state_(std::make_unique<State>()) { Testbed(); }

MockedUsbBus::~MockedUsbBus() { Unplug(); }

void MockedUsbBus::Plug(std::shared_ptr<emulator::DaxomerDevice> device) {
  Unplug();
  {
    std::lock_guard<std::mutex> lock(state_->mu);
    state_->device = std::move(device);
    state_->face = std::make_unique<emulator::UsbFace>(*state_->device);
    state_->gone = false;
    state_->busyUntil.clear();
    state_->handler = umockdev_ioctl_base_new();
    g_signal_connect_after(state_->handler, "handle-ioctl", G_CALLBACK(State::OnIoctl), state_.get());
    state_->AddToTestbed();
    state_->plugged = true;
  }
  WaitUntilSeen(true);
}

void MockedUsbBus::Unplug() {
  UMockdevIoctlBase* handler = nullptr;
  {
    std::lock_guard<std::mutex> lock(state_->mu);
    if (!state_->handler) return;
    state_->RemoveFromTestbed();
    state_->gone = true;
    handler = state_->handler;
  }
  WaitUntilSeen(false);
  umockdev_testbed_detach_ioctl(Testbed(), kDeviceNode, nullptr);
  std::lock_guard<std::mutex> lock(state_->mu);
  for (InFlight& f : state_->inFlight) umockdev_ioctl_data_unref(f.urb);
  state_->inFlight.clear();
  g_object_unref(handler);
  state_->handler = nullptr;
}

bool MockedUsbBus::Plugged() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return state_->plugged;
}

}  // namespace vt::test
