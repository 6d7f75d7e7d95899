#pragma once
// The dialogs of a download after the management dialog, one after the
// other: each closes itself and names the next (Next); the road ends when a
// dialog names none. The registration dialog opened for a new device is set
// by whoever owns it; it names what goes on once it has closed (the day
// download for the user it registered, or the new-device question again
// when cancelled).
#include <functional>

#include "device/RecvManagementStep.h"

// Runs the road of the download `context` from `first` for what the
// management step read of the device; true when the day download stored the
// download to its end.
bool RunRecvRoad(RecvTurn first, const RecvContext& context, const RecvDeviceReading& device);

// The registration dialog for a new device (modal), answering the dialog
// that goes on; empty: none.
void SetNewDeviceRegistration(std::function<RecvTurn()> registration);
bool HasNewDeviceRegistration();
