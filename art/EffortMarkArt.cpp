// The effort marks of the data view chart: one picture per effort level
// (0 keep going, 1 good, 2 excellent), read by the chart from the program's
// folder.
#include "ArtKit.h"
#include "Palette.h"
#include "PictureRegistry.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// The drawing sizes are fractions of this side, so changing it scales the whole mark.
constexpr int kSide = 96;  // large enough that the chart mostly scales it down

QPolygonF starPolygon(const QPointF &centre, double outer, double inner)
{
    QPolygonF star;
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius. The quarter
    // turn taken off puts corner 0 straight above the centre, because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const double angle = M_PI / 5.0 * i - M_PI / 2.0;
        const double r = i % 2 == 0 ? outer : inner;
        star << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return star;
}

QImage effortMark(int level)
{
    const art::Palette &pal = art::palette();
    QImage img = art::blankPicture(kSide, kSide);
    QPainter p(&img);
    art::preparePainter(p);
    const QRectF badge(kSide * 0.06, kSide * 0.06, kSide * 0.88, kSide * 0.88);
    const QPointF centre = badge.center();
    // Level 0 is an outline in the disabled ink on the plain face, level 1 an accent star on it,
    // level 2 a face-coloured star on the good colour. Any other number would draw as level 1.
    const QColor disc = level == 2 ? pal.good : pal.face;
    const QColor ring = level == 0 ? pal.edge : pal.accent;
    p.setPen(QPen(ring, kSide * 0.05));
    p.setBrush(disc);
    p.drawEllipse(badge);

    // The star reaches 28.8 px above its centre but only about 23.3 px below it (28.8 times cos
    // 36°), so moving it down 2.88 px makes it sit in the middle of the badge.
    const QPolygonF star = starPolygon(centre + QPointF(0, kSide * 0.03), kSide * 0.30, kSide * 0.13);
    if (level == 0) {
        p.setPen(QPen(pal.inkDisabled, kSide * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(QPen(level == 2 ? pal.face : pal.accent, kSide * 0.02, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(level == 2 ? pal.face : pal.accent);
    }
    p.drawPolygon(star);
    if (level == 2) {  // two sparkles above the star
        p.setPen(Qt::NoPen);
        p.setBrush(pal.accent);
        p.drawPolygon(starPolygon(QPointF(kSide * 0.25, kSide * 0.27), kSide * 0.094, kSide * 0.038));
        p.drawPolygon(starPolygon(QPointF(kSide * 0.76, kSide * 0.24), kSide * 0.073, kSide * 0.029));
    }
    return img;
}

const art::ArtFamily effortMarks({
    {QStringLiteral("app/images_SlnJPN/jpn_ganbari0.bmp"), [] { return effortMark(0); }},
    {QStringLiteral("app/images_SlnJPN/jpn_ganbari1.bmp"), [] { return effortMark(1); }},
    {QStringLiteral("app/images_SlnJPN/jpn_ganbari2.bmp"), [] { return effortMark(2); }},
});

} // namespace
