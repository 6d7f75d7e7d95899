#pragma once
// The dialogs of a download after the management dialog, one after the
// other: each closes itself and names the next (Next); the road ends when a
// dialog names none. The registration dialog opened for a new device is set
// by whoever owns it; it names what goes on once it has closed (the day
// download for the user it registered, or the new-device question again
// when cancelled).
#include <functional>

#include "device/RecvManagementStep.h"

void RunRecvRoad(RecvNext first);

// The registration dialog for a new device (modal), answering the dialog
// that goes on; empty: none.
void SetNewDeviceRegistration(std::function<RecvNext()> registration);
bool HasNewDeviceRegistration();
