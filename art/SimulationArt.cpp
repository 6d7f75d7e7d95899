// The weight-loss simulation's pictures: the two windows' backgrounds and
// the glyphs of their buttons (back, calculate, save, chart, cancel, the
// one-month and six-month views, paging and change plan).
#include "ArtKit.h"
#include "Palette.h"
#include "PictureRegistry.h"

#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace {

constexpr int kGlyph = 32;

// Draws one glyph on a clear 32 by 32 picture. The callback gets a painter with a round-ended pen
// and no fill, and the square from (4, 4) to (28, 28); the margin holds the outer half of the pen
// and strokes that reach a little past the square.
QImage glyph(const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QImage img = art::transparentPicture(kGlyph, kGlyph);
    QPainter p(&img);
    art::preparePainter(p);
    const QRectF r(4, 4, kGlyph - 8, kGlyph - 8);
    p.setPen(QPen(art::glyphColor(art::ButtonState::Up), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    draw(p, r);
    return img;
}

// The shaft runs along the middle and both head strokes meet at the tip. Pointing left, tip is x
// 4, tail 28 and head 13.6, so the strokes start at (13.6, 7) and (13.6, 25).
void arrow(QPainter &p, const QRectF &r, bool left)
{
    const double y = r.center().y();
    const double tip = left ? r.left() : r.right();
    const double tail = left ? r.right() : r.left();
    const double head = left ? r.left() + r.width() * 0.4 : r.right() - r.width() * 0.4;
    p.drawLine(QPointF(tail, y), QPointF(tip, y));
    p.drawPolyline(QPolygonF({QPointF(head, r.top() + 3), QPointF(tip, y), QPointF(head, r.bottom() - 3)}));
}

QImage background(int width, int height)
{
    QImage img = art::blankPicture(width, height);
    QPainter p(&img);
    art::preparePainter(p);
    // The band takes the last six pixel rows, for a height of 600 those from 594 on.
    art::drawBand(p, QRectF(0, height - 6, width, 6));
    return img;
}

// Registered during static initialisation, but nothing is drawn then: an entry only holds a
// function, which main calls once the QGuiApplication that text needs exists. With encode left
// empty, main saves the picture through draw.
const art::ArtFamily simulationPictures({
    {QStringLiteral("app/picture/simulation/background.png"), [] { return background(760, 600); }},
    {QStringLiteral("app/picture/simulation/back.png"), [] { return glyph([](QPainter &p, const QRectF &r) { arrow(p, r, true); }); }},
    {QStringLiteral("app/picture/simulation/calc.png"), [] {
         return glyph([](QPainter &p, const QRectF &r) {
             p.drawRoundedRect(r, 3, 3);
             for (int i = 0; i < 2; ++i) {
                 // Rows at 45 and 70 percent of the height, y 14.8 and 20.8, below the line at y
                 // 9.
                 const double y = r.top() + r.height() * (0.45 + 0.25 * i);
                 p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
             }
             p.drawLine(QPointF(r.left() + 5, r.top() + 5), QPointF(r.right() - 5, r.top() + 5));
         });
     }},
    {QStringLiteral("app/picture/simulation/save.png"), [] {
         return glyph([](QPainter &p, const QRectF &r) {
             p.drawRoundedRect(r, 2, 2);
             p.drawRect(QRectF(r.left() + 5, r.top(), r.width() - 10, r.height() * 0.35));
             // 0.55 and 0.45 add up to the whole height, so this box ends on the outline's lower
             // edge.
             p.drawRect(QRectF(r.left() + 4, r.top() + r.height() * 0.55, r.width() - 8, r.height() * 0.45));
         });
     }},
    {QStringLiteral("app/picture/simulation/graph.png"), [] {
         return glyph([](QPainter &p, const QRectF &r) {
             p.drawPolyline(QPolygonF({r.topLeft(), r.bottomLeft(), r.bottomRight()}));
             // The painter serves this glyph alone, so the brush need not be put back.
             p.setBrush(art::palette().accent);
             for (int i = 0; i < 3; ++i) {
                 // Bars 7.2, 12 and 16.8 high stand on the lower axis, at x 8, 14 and 20.
                 const double h = r.height() * (0.3 + 0.2 * i);
                 p.drawRect(QRectF(r.left() + 4 + i * 6, r.bottom() - h, 4, h));
             }
         });
     }},
    {QStringLiteral("app/picture/simulation/cancel.png"), [] {
         return glyph([](QPainter &p, const QRectF &r) {
             // Qt counts sixteenths of a degree counter-clockwise from 3 o'clock: the arc starts
             // at 12 o'clock and runs three quarters round, by the left side, to 3 o'clock. The
             // arrow head sits on its start.
             p.drawArc(r, 90 * 16, 270 * 16);
             p.drawPolyline(QPolygonF({QPointF(r.center().x() - 5, r.top() - 3), QPointF(r.center().x(), r.top()),
                                       QPointF(r.center().x() - 5, r.top() + 4)}));
         });
     }},
    {QStringLiteral("app/picture/simulation/previous.png"), [] { return glyph([](QPainter &p, const QRectF &r) { arrow(p, r, true); }); }},
    {QStringLiteral("app/picture/simulation/next.png"), [] { return glyph([](QPainter &p, const QRectF &r) { arrow(p, r, false); }); }},
    {QStringLiteral("app/picture/simulation/one_month.png"), [] {
         return glyph([](QPainter &p, const QRectF &r) {
             p.drawRect(r);
             art::drawCaption(p, r, QStringLiteral("1"), 16, art::glyphColor(art::ButtonState::Up), true);
         });
     }},
    {QStringLiteral("app/picture/simulation/six_months.png"), [] {
         return glyph([](QPainter &p, const QRectF &r) {
             p.drawRect(r);
             art::drawCaption(p, r, QStringLiteral("6"), 16, art::glyphColor(art::ButtonState::Up), true);
         });
     }},
    {QStringLiteral("app/picture/simulation/change_plan.png"), [] {
         return glyph([](QPainter &p, const QRectF &r) {
             // The three strokes share the point (7, 25), where the two short ones form the head
             // of the diagonal.
             p.drawLine(QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.right() - 3, r.top() + 3));
             p.drawLine(QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.left() + 3, r.bottom() - 9));
             p.drawLine(QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.left() + 9, r.bottom() - 3));
         });
     }},
});

} // namespace
