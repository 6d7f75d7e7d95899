#pragma once
// The one look of every picture the program ships: change a colour here and
// every generated picture follows.
#include <QColor>
#include <QString>

namespace art {

struct Palette {
    QColor background{0xF4, 0xF7, 0xFA};   // window backgrounds
    QColor band{0x2E, 0x6D, 0xA4};         // header and footer bands
    QColor bandLight{0x5B, 0x95, 0xC8};    // gradient end of bands
    QColor accent{0xF2, 0x8C, 0x28};       // highlights, selected states
    QColor face{0xFF, 0xFF, 0xFF};         // button face (up)
    QColor faceDown{0xD6, 0xE6, 0xF4};     // button face (down)
    QColor faceDisabled{0xE4, 0xE6, 0xE9}; // button face (disabled)
    QColor edge{0x9A, 0xB3, 0xCC};         // button outline
    QColor ink{0x1F, 0x2D, 0x3A};          // glyphs and text
    QColor inkDisabled{0xA0, 0xA7, 0xAE};  // glyphs and text when disabled
    QColor inkOnBand{0xFF, 0xFF, 0xFF};    // text on the bands
    QColor good{0x3A, 0x9D, 0x5D};         // reached / good marks
};

const Palette &palette();

// The typeface every picture uses; a CJK-capable sans so Japanese captions draw.
QString fontFamily();

} // namespace art
