#include "fs/NativePath.h"

#include <algorithm>

namespace platform {

std::string NativePath(const std::string& path) {
  std::string out = path;
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

}  // namespace platform
