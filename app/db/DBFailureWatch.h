#pragma once
// Tells whether the database operations called while it lives reported a
// failure. Every failure under the layer's error convention stores its
// number as the last error; an operation whose failure value is also a
// normal answer (an empty identifier for "not found") is told apart this way.
#include <string>

#include "db/CommonADO.h"

class DbFailureWatch {
 public:
  DbFailureWatch() : previous_(GetLastErrNo()) { SetErrNo(""); }
  ~DbFailureWatch() {
    if (!Failed()) SetErrNo(previous_);
  }
  DbFailureWatch(const DbFailureWatch&) = delete;
  DbFailureWatch& operator=(const DbFailureWatch&) = delete;

  bool Failed() const { return !GetLastErrNo().empty(); }

 private:
  std::string previous_;
};
