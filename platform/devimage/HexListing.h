#pragma once
// Annotated hex listings: the hand-written byte fixtures of the device
// layouts. A line "size N" gives the length; a line "OFFSET: hex hex ..."
// gives bytes from a decimal offset; "#" starts a comment. Bytes not listed
// are zero.
#include <string>

#include "ImageEncoder.h"

namespace devimage {

// Throws std::runtime_error on a missing file or a malformed line.
Bytes ReadHexListing(const std::string& path);
Bytes ParseHexListing(const std::string& text);

}  // namespace devimage
