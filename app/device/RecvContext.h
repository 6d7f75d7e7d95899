#pragma once
// What identifies one running download: made by the management step and
// handed, as an argument, to every later dialog of that download and to the
// roll-back. The shared download context (core/QVCommon.h) mirrors it while
// the download's dialogs are open, for the readers outside the download
// (the registration of a new device's user).
#include <string>

struct RecvContext {
  std::string receiveId;  // "R" and 9 digits; the key of every row stored
  std::string rawFile;    // the raw download file (".bin")
  std::string cpuNo;      // the device's CPU number, once its days may be read
};
