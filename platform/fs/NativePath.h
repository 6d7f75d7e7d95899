#pragma once
#include <string>

namespace platform {

// Settings and resource files name paths with backslashes ("..\conf\x.cnf").
// Every path handed to the file system goes through here first: backslashes
// become slashes. Nothing else about the path changes.
std::string NativePath(const std::string& path);

// The native path made absolute and tidied ("a/../b" as "b"): the form a
// message shows, so the user can find the file whatever the current folder.
std::string ShownPath(const std::string& path);

}  // namespace platform
