#pragma once
// The roads of a download that need a user to be chosen or confirmed (an
// unregistered device, a device of another user, a reset device) have no
// dialog of their own yet: they end with a message saying what to do and
// roll the download back, so nothing is stored under an unsettled user.
#include <string>

#include "device/RecvManagementStep.h"

// The message's text for the road, in the program's language.
std::string RecvRoadMessage(RecvNext next);
void EndRecvRoadWithoutDialog(RecvNext next);
