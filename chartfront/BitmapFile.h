#pragma once
// The bitmap files the front end writes: a 14-byte file header, a 40-byte
// information header and no colour table, then 32-bit pixels (blue, green,
// red, a zero byte) in rows from the bottom up.
#include <string>

class QImage;

constexpr int kBitmapHeaderSize = 54;

// Creates the file anew (replacing one of that name). False, with the
// reason in `error`, when it cannot be written completely; a file left
// half-written is removed.
bool WriteBitmapFile(const std::string& path, const QImage& image, std::string* error);
