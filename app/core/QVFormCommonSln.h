#pragma once
// The look every window shares, as the resource INI gives it (section
// VB_COMMON), and the captions, colours and picture files of a window's own
// section. Widget-free: forms/FormLook.h puts these on the controls.
#include <cstdint>
#include <string>

#include "core/VbTypes.h"

// Fills the common look once per run: character set and font of VB_COMMON,
// the picker and screen date formats, the form back colour.
void LoadCommonFormat();
std::string GetDateScreenFormat();
std::string GetCommonFontName();
std::int16_t GetCommonCharset();
std::string GetCommonPickerDateFormat();
std::int32_t GetCommonFormBackColor();

// A caption of the window's own section of the resource INI, read at each
// call; a missing key gives an empty caption.
std::string GetIniCaption(const std::string& section, const std::string& key);

// red + 256*green + 65536*blue from the keys <key>_R, _G and _B of the
// section in the resource INI; 0 on failure.
std::int32_t GetIniBackColor(const std::string& section, const std::string& key);

// True when the picture file exists; else a warning line and false.
Flag IsPictureFileExist(const std::string& path);

// Forgets the common look (tests only).
void ResetCommonFormatForTests();
