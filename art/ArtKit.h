#pragma once
// Shared drawing pieces, so every family of pictures is made from the same
// bands, faces and glyph strokes.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

enum class ButtonState { Up, Down, Disabled };

// A blank picture filled with the window background: for pictures that are
// a window's or an area's own back.
QImage blankPicture(int width, int height);

// A fully transparent picture: for everything shown on top of a window's
// back (buttons, glyphs, icons), so the back shows around its shape.
QImage transparentPicture(int width, int height);

// A painter with antialiasing on, ready to draw into the picture.
void preparePainter(QPainter &p);

// A horizontal band (header, footer) with a soft vertical gradient.
void drawBand(QPainter &p, const QRectF &r);

// A rounded button face in one of its three states.
void drawButtonFace(QPainter &p, const QRectF &r, ButtonState state);

// The pen colour of glyphs drawn on a face in this state.
QColor glyphColor(ButtonState state);

// A caption centred in the rectangle, in the shared typeface.
void drawCaption(QPainter &p, const QRectF &r, const QString &text, double pixelSize, const QColor &color,
                 bool bold = false);

// The suffix a state adds to a picture's file name ("_up", "_down", "_dis").
const char *stateSuffix(ButtonState state);

} // namespace art
