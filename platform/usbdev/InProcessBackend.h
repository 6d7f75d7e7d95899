#pragma once
// Devices that live inside the current process (tests drive the device
// model without a socket). Their paths are "mem:<name>".
#include <memory>
#include <string>

#include "usbdev/DeviceEndpoint.h"

namespace platform::usbdev {

void PlugInProcessDevice(const std::string& name, std::shared_ptr<DeviceEndpoint> device);
void UnplugInProcessDevice(const std::string& name);

}  // namespace platform::usbdev
