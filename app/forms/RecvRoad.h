#pragma once
// The dialogs of a download after the management dialog, one after the
// other: each closes itself and names the next (Next); the road ends when a
// dialog names none. The registration dialog opened for a new device is set
// by whoever owns it; it goes on with the download itself (day download for
// the user it registered, or the new-device question again when cancelled).
#include <functional>

#include "device/RecvManagementStep.h"

void RunRecvRoad(RecvNext first);

// The registration dialog for a new device (modal); empty: none.
void SetNewDeviceRegistration(std::function<void()> registration);
bool HasNewDeviceRegistration();
// The new-device question (and what follows it), as the registration
// dialog's cancel opens it again.
void ShowNewDeviceQuestion();
