#pragma once
// Menu texts from menu.res in the current folder: records of key and text.
#include <cstdint>
#include <string>

#include "core/VbTypes.h"

// Reads menu.res anew, replacing the tables; a missing file shows a plain box
// and gives false.
Flag LoadMenuResource();
// Position of the key (from 0, exact comparison) or -1.
std::int32_t FindMenuKey(const std::string& key);
// The key's text, or "*** Resouce Not Exist ***" when the key is absent.
std::string GetMenuText(const std::string& key);
