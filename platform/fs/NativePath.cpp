/*
 * Makes backslash paths usable; ShownPath builds on NativePath, resolves by text alone without
 * following links, and falls back to it on error.
 */
#include "fs/NativePath.h"

#include <algorithm>
#include <filesystem>

namespace platform {

std::string NativePath(const std::string& path) {
  std::string out = path;
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string ShownPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(NativePath(path), ec);
  return ec ? NativePath(path) : absolute.lexically_normal().string();
}

}  // namespace platform
