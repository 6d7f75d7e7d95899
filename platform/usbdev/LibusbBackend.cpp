// A real Daxomer through libusb: the driver's vendor-request codes become
// vendor control transfers, the descriptor code a descriptor request, and
// pipe n the n-th endpoint of interface 0, read and written as bulk
// transfers. The device is recognised by the vendor and product identifiers
// of the settings (VANTREL_USB_VENDOR_ID / VANTREL_USB_PRODUCT_ID, else
// [DEVICE] VENDOR_ID / PRODUCT_ID of ..\conf\usbdevice.ini); while they are 0
// this back end finds nothing.
#include <libusb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "profile/ProfileFile.h"
#include "usbdev/DeviceBackend.h"
#include "usbdev/DeviceEndpoint.h"
#include "usbdev/NeverDestroyed.h"
#include "usbdev/RequestBlock.h"

namespace platform::usbdev {
namespace {

constexpr const char* kPrefix = "usb:";
constexpr const char* kSettingsFile = "..\\conf\\usbdevice.ini";
constexpr const char* kUdevRule = "60-vantrel-daxomer.rules";

// A non-empty environment variable wins over the settings file. Base 0 lets the text be decimal
// or, with a 0x prefix, hexadecimal: "0x10" and "16" both give 16. Text that is no number gives 0,
// which counts as not set.
uint16_t Setting(const char* env, const char* key) {
  const char* v = std::getenv(env);
  const std::string text = v && *v ? v : ProfileGetString(kSettingsFile, "DEVICE", key, "0");
  return static_cast<uint16_t>(std::strtoul(text.c_str(), nullptr, 0));
}

// The request block's recipient numbers are USB's own, as libusb names them.
static_assert(LIBUSB_RECIPIENT_DEVICE == kRecipientDevice && LIBUSB_RECIPIENT_INTERFACE == 1 &&
              LIBUSB_RECIPIENT_ENDPOINT == 2 && LIBUSB_RECIPIENT_OTHER == 3);

// Takes status codes only. A positive byte count would fall into the default and look like a
// refusal, so the control paths call this only for negative results. A stalled endpoint, which is
// how a device rejects a request, also ends up as Refused.
DeviceError FromLibusb(int rc) {
  switch (rc) {
    case LIBUSB_SUCCESS: return DeviceError::None;
    case LIBUSB_ERROR_TIMEOUT: return DeviceError::Timeout;
    case LIBUSB_ERROR_NO_DEVICE: return DeviceError::Gone;
    case LIBUSB_ERROR_ACCESS: return DeviceError::AccessDenied;
    case LIBUSB_ERROR_NOT_FOUND: return DeviceError::NotFound;
    default: return DeviceError::Refused;
  }
}

// Names a device by where it is plugged in: bus 3, port 1, then port 4 of a hub gives "usb:3-1.4".
// The path therefore stays the same when the device is replugged into the same port, unlike its
// bus address. A negative count from libusb adds no ports.
std::string PathOf(libusb_device* dev) {
  uint8_t ports[8];
  const int n = libusb_get_port_numbers(dev, ports, 8);
  std::string path = kPrefix + std::to_string(libusb_get_bus_number(dev)) + "-";
  for (int i = 0; i < n; ++i) path += (i ? "." : "") + std::to_string(ports[i]);
  return path;
}

// One open device, shared by its device file and its pipes.
struct OpenUsb {
  libusb_device_handle* handle = nullptr;
  // Endpoint addresses in descriptor order, so the pipe number is the index here.
  uint8_t endpoints[16] = {};
  int endpointCount = 0;
  // Runs when the last link lets go. The interface is released while the handle is still valid,
  // then the handle is closed; a failed open leaves the handle null and nothing to undo.
  ~OpenUsb() {
    if (handle) {
      libusb_release_interface(handle, 0);
      libusb_close(handle);
    }
  }
};

class UsbDeviceLink : public DeviceLink {
 public:
  explicit UsbDeviceLink(std::shared_ptr<OpenUsb> u) : u_(std::move(u)) {}
  DeviceError Control(uint32_t code, const uint8_t* in, uint32_t inLength, uint8_t* out, uint32_t outLength,
                      uint32_t& returned) override {
    returned = 0;
    const unsigned timeout = static_cast<unsigned>(DeviceTimeoutMs());
    if (code == kIoctlIsReady) {  // an opened USB device is ready; USB has no such query
      // The answer is a 4-byte flag, so a smaller buffer cannot hold it.
      if (outLength < 4) return DeviceError::InvalidArgument;
      const uint32_t one = 1;
      std::memcpy(out, &one, 4);
      returned = 4;
      return DeviceError::None;
    }
    if (code == kIoctlGetDescriptor) {
      const int rc = libusb_get_descriptor(u_->handle, LIBUSB_DT_DEVICE, 0, out, static_cast<int>(outLength));
      if (rc < 0) return FromLibusb(rc);
      // The device may send fewer bytes than asked for, so the count actually received is
      // reported.
      returned = static_cast<uint32_t>(rc);
      return DeviceError::None;
    }
    // A vendor request needs its block, so a null input is refused before a span is made from it.
    if ((code != kIoctlVendorIn && code != kIoctlVendorOut) || !in) return DeviceError::InvalidArgument;
    const std::span<const uint8_t> input(in, inLength);
    const std::optional<VendorRequestBlock> block = ParseRequestBlock(input);
    if (!block) return DeviceError::InvalidArgument;
    // The function code stands for the recipient: 0x18 gives 1, the interface. An unlisted code is
    // refused rather than sent to the wrong recipient.
    const std::optional<uint8_t> recipient = RecipientOfFunction(block->function);
    if (!recipient) return DeviceError::InvalidArgument;
    // bmRequestType: direction (0x80 in), vendor type (0x40), recipient.
    int rc;
    // The request code alone decides the direction; the block's fromDevice is not consulted. For
    // an interface recipient the type byte becomes 0xC1 inwards and 0x41 outwards.
    if (code == kIoctlVendorIn) {
      rc = libusb_control_transfer(u_->handle, static_cast<uint8_t>(0x80 | 0x40 | *recipient), block->request,
                                   block->value, block->index, out, static_cast<uint16_t>(outLength), timeout);
    } else {
      const std::span<const uint8_t> payload = RequestBlockData(input);
      // libusb takes a mutable buffer for both directions, so the read-only payload is copied.
      std::vector<uint8_t> data(payload.begin(), payload.end());
      rc = libusb_control_transfer(u_->handle, static_cast<uint8_t>(0x40 | *recipient), block->request, block->value,
                                   block->index, data.data(), static_cast<uint16_t>(data.size()), timeout);
    }
    if (rc < 0) return FromLibusb(rc);
    // For an outgoing request returned stays 0, since nothing was put into out.
    if (code == kIoctlVendorIn) returned = static_cast<uint32_t>(rc);
    return DeviceError::None;
  }

 private:
  std::shared_ptr<OpenUsb> u_;
};

class UsbPipeLink : public PipeLink {
 public:
  UsbPipeLink(std::shared_ptr<OpenUsb> u, uint8_t endpoint) : u_(std::move(u)), endpoint_(endpoint) {}
  DeviceError Read(uint8_t* buffer, uint32_t length, uint32_t& got) override {
    // Bit 7 of an endpoint address is its direction. Read sets it and Write clears it, so a stored
    // 0x02 is read as 0x82 and a stored 0x82 is written as 0x02.
    return Bulk(static_cast<uint8_t>(endpoint_ | LIBUSB_ENDPOINT_IN), buffer, length, got);
  }
  DeviceError Write(const uint8_t* data, uint32_t length, uint32_t& written) override {
    std::vector<uint8_t> copy(data, data + length);
    return Bulk(static_cast<uint8_t>(endpoint_ & ~LIBUSB_ENDPOINT_IN), copy.data(), length, written);
  }

 private:
  DeviceError Bulk(uint8_t endpoint, uint8_t* data, uint32_t length, uint32_t& moved) {
    int n = 0;
    const int rc = libusb_bulk_transfer(u_->handle, endpoint, data, static_cast<int>(length), &n,
                                        static_cast<unsigned>(DeviceTimeoutMs()));
    // Set even when the transfer fails, because a timeout can come after part of the data has
    // moved.
    moved = n > 0 ? static_cast<uint32_t>(n) : 0;
    return FromLibusb(rc);
  }
  std::shared_ptr<OpenUsb> u_;
  uint8_t endpoint_;
};

class LibusbBackend : public DeviceBackend {
 public:
  ~LibusbBackend() override {
    if (ctx_) libusb_exit(ctx_);
  }

  void Enumerate(std::vector<std::string>& paths) override {
    ForEachDaxomer([&](libusb_device* dev) {
      paths.push_back(PathOf(dev));
      // False keeps the walk going, so every matching device is listed.
      return false;
    });
  }

  bool Owns(const std::string& path) const override { return path.rfind(kPrefix, 0) == 0; }

  std::shared_ptr<DeviceLink> OpenDevice(const std::string& path, DeviceError& error) override {
    auto u = Open(path, error);
    return u ? std::make_shared<UsbDeviceLink>(u) : nullptr;
  }

  std::shared_ptr<PipeLink> OpenPipe(const std::string& devicePath, int interfaceNumber, int pipeNumber,
                                     DeviceError& error) override {
    auto u = Open(devicePath, error);
    if (!u) return nullptr;
    // The endpoint count comes from the device's descriptor, so this check keeps the index below
    // within the entries that were filled. On failure u is dropped, which closes the device if no
    // other link holds it.
    if (interfaceNumber != 0 || pipeNumber < 0 || pipeNumber >= u->endpointCount) {
      error = DeviceError::NotFound;
      return nullptr;
    }
    return std::make_shared<UsbPipeLink>(u, u->endpoints[pipeNumber]);
  }

 private:
  // Calls fn for each device with the configured identifiers until fn returns true. The settings
  // are read anew on each walk, so a change takes effect without a restart. The lock is held while
  // fn runs, so fn must not take mu_ itself.
  template <typename Fn>
  void ForEachDaxomer(Fn fn) {
    const uint16_t vendor = Setting("VANTREL_USB_VENDOR_ID", "VENDOR_ID");
    const uint16_t product = Setting("VANTREL_USB_PRODUCT_ID", "PRODUCT_ID");
    if (vendor == 0 || product == 0) return;
    std::lock_guard<std::mutex> lock(mu_);
    // The context is made on first need and then kept; a failed start is tried again on the next
    // walk.
    if (!ctx_ && libusb_init(&ctx_) != 0) {
      ctx_ = nullptr;
      return;
    }
    libusb_device** list = nullptr;
    const ssize_t n = libusb_get_device_list(ctx_, &list);
    // An error from libusb is a negative n, which skips the loop and leaves list null.
    for (ssize_t i = 0; i < n; ++i) {
      libusb_device_descriptor d{};
      if (libusb_get_device_descriptor(list[i], &d) != 0) continue;
      if (d.idVendor == vendor && d.idProduct == product && fn(list[i])) break;
    }
    // The 1 also drops the list's reference on each device. One that fn opened stays valid, as its
    // handle holds a reference of its own.
    if (list) libusb_free_device_list(list, 1);
  }

  // Gives all links to one path the same handle, since interface 0 can be claimed through only one
  // handle at a time. A path already open is answered from the table; otherwise the bus is
  // searched, and the opened device is entered in the table.
  std::shared_ptr<OpenUsb> Open(const std::string& path, DeviceError& error) {
    {
      // This block ends before the search because ForEachDaxomer takes the same lock, which is not
      // recursive.
      std::lock_guard<std::mutex> lock(mu_);
      if (auto it = open_.find(path); it != open_.end())
        if (auto u = it->second.lock()) return u;
    }
    std::shared_ptr<OpenUsb> result;
    // Stands if no device has this path; a match that cannot be opened or claimed overwrites it.
    error = DeviceError::NotFound;
    ForEachDaxomer([&](libusb_device* dev) {
      if (PathOf(dev) != path) return false;
      auto u = std::make_shared<OpenUsb>();
      const int rc = libusb_open(dev, &u->handle);
      if (rc != 0) {
        u->handle = nullptr;
        error = FromLibusb(rc);
        if (rc == LIBUSB_ERROR_ACCESS) ReportNoAccess(dev);
        // True ends the search: this was the device asked for, and no other can stand in for it.
        return true;
      }
      // Must come before the claim: it lets libusb detach a kernel driver that holds the
      // interface, and attach it again on release.
      libusb_set_auto_detach_kernel_driver(u->handle, 1);
      if (libusb_claim_interface(u->handle, 0) != 0) {
        error = DeviceError::AccessDenied;
        return true;
      }
      libusb_config_descriptor* config = nullptr;
      // If the descriptor cannot be read, the device still opens but with no endpoints, so control
      // requests work while OpenPipe finds nothing.
      if (libusb_get_active_config_descriptor(dev, &config) == 0 && config->bNumInterfaces > 0 &&
          config->interface[0].num_altsetting > 0) {
        const libusb_interface_descriptor& alt = config->interface[0].altsetting[0];
        // Endpoints beyond the sixteenth are left out so that the fixed array cannot overflow.
        u->endpointCount = std::min<int>(alt.bNumEndpoints, 16);
        for (int e = 0; e < u->endpointCount; ++e) u->endpoints[e] = alt.endpoint[e].bEndpointAddress;
      }
      if (config) libusb_free_config_descriptor(config);
      result = u;
      return true;
    });
    if (result) {
      std::lock_guard<std::mutex> lock(mu_);
      // Stored as a weak pointer, so the table does not keep the device open. An expired entry
      // stays until the next open of that path replaces it.
      open_[path] = result;
    }
    return result;
  }

  static void ReportNoAccess(libusb_device* dev) {
    static std::once_flag once;
    // Printed once per process, as a program that keeps retrying would otherwise repeat it on each
    // attempt.
    std::call_once(once, [dev] {
      std::fprintf(stderr,
                   "Vantrel: a Daxomer is plugged in (USB bus %d, device %d) but this user may not open it.\n"
                   "Install the udev rule %s once, as root: sudo app/udev/install-udev-rule\n"
                   "(it reads the identifiers of conf/usbdevice.ini); be in the plugdev group, then plug\n"
                   "the device in again.\n",
                   libusb_get_bus_number(dev), libusb_get_device_address(dev), kUdevRule);
    });
  }

  std::mutex mu_;
  libusb_context* ctx_ = nullptr;
  std::map<std::string, std::weak_ptr<OpenUsb>> open_;
};

}  // namespace

DeviceBackend& RealUsbDevices() {
  // Never destroyed: devices are still closed from the unload code at exit.
  static LibusbBackend& backend = NeverDestroyed<LibusbBackend>();
  return backend;
}

}  // namespace platform::usbdev
