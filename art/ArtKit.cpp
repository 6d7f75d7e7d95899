/*
 * Supplies the canvases, faces, bands and captions from which the art files build their pictures,
 * with colours taken from one shared palette. A drawing usually starts from a filled picture, gets
 * its painter ready with preparePainter and then paints from back to front. drawButtonFace and
 * drawCaption leave their pen or font set on the painter, so a caller sets its own before drawing
 * more.
 */
#include "ArtKit.h"

#include "Palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

namespace art {

const Palette &palette()
{
    // Constructed on the first call, so code running in another file's static initialisation still
    // gets a finished palette.
    static const Palette p;
    return p;
}

QString fontFamily() { return QStringLiteral("Noto Sans CJK JP"); }

QImage blankPicture(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, so the fill has to come before any drawing.
    img.fill(palette().background);
    return img;
}

QImage transparentPicture(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

void preparePainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

void drawBand(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, palette().bandLight);
    g.setColorAt(1.0, palette().band);
    p.fillRect(r, g);
}

void drawButtonFace(QPainter &p, const QRectF &r, ButtonState state)
{
    const Palette &pal = palette();
    QColor face = state == ButtonState::Down ? pal.faceDown : state == ButtonState::Disabled ? pal.faceDisabled : pal.face;
    QRectF body = r.adjusted(1.5, 1.5, -1.5, -1.5);
    // The pressed body drops one pixel; callers shift their glyph or caption by the same amount.
    if (state == ButtonState::Down)
        body.translate(0, 1);
    const double radius = std::min(body.width(), body.height()) * 0.18;
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    p.fillPath(path, face);
    p.setPen(QPen(state == ButtonState::Down ? pal.accent : pal.edge, state == ButtonState::Down ? 2.0 : 1.2));
    p.drawPath(path);
}

QColor glyphColor(ButtonState state)
{
    return state == ButtonState::Disabled ? palette().inkDisabled : palette().ink;
}

void drawCaption(QPainter &p, const QRectF &r, const QString &text, double pixelSize, const QColor &color, bool bold)
{
    QFont f(fontFamily());
    // QFont does not accept sizes below 1; fractions are cut, so 15.2 becomes 15.
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

const char *stateSuffix(ButtonState state)
{
    switch (state) {
    case ButtonState::Up: return "_up";
    case ButtonState::Down: return "_down";
    case ButtonState::Disabled: return "_dis";
    }
    return "";
}

} // namespace art
