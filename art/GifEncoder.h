#pragma once
// A small GIF89a writer for the animations the program ships (Qt reads GIF
// but does not write it): every frame is mapped to the nearest colour of a
// fixed colour table, LZW-coded, and the animation loops for ever. The same
// frames always give the same bytes.
#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <vector>

namespace art {

struct GifAnimation {
    std::vector<QImage> frames;  // all of one size
    std::vector<QRgb> colours;   // at most 256; index 0 may be transparent
    bool firstColourTransparent = false;
    int delayCentiseconds = 10;  // per frame
};

QByteArray encodeGif(const GifAnimation &animation);

} // namespace art
