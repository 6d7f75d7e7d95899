// The main window's family: the splash picture, the version window's
// background and the window icon, all built from one emblem (a monitor's
// rounded face with an activity trace) in the shared palette.
#include "ArtKit.h"
#include "Palette.h"
#include "PictureRegistry.h"

#include <QPainterPath>

#ifndef VT_VERSION
#define VT_VERSION "0.0.0"
#endif

namespace art {
namespace {

// The activity trace: flat, a burst of steps, flat again.
QPainterPath activityTrace(const QRectF &r)
{
    static const double ys[] = {0.5, 0.5, 0.42, 0.5, 0.5, 0.15, 0.85, 0.3, 0.62, 0.5, 0.5, 0.44, 0.5, 0.5};
    const int n = static_cast<int>(sizeof ys / sizeof ys[0]);
    QPainterPath path;
    for (int i = 0; i < n; ++i) {
        const QPointF pt(r.left() + r.width() * i / (n - 1), r.top() + r.height() * ys[i]);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

// The emblem in the square r: a band-coloured rounded face, a light
// screen and the trace across it in the accent colour.
void drawEmblem(QPainter &p, const QRectF &r)
{
    const Palette &pal = palette();
    QPainterPath face;
    face.addRoundedRect(r, r.width() * 0.22, r.width() * 0.22);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, pal.bandLight);
    g.setColorAt(1.0, pal.band);
    p.fillPath(face, g);
    const QRectF screen = r.adjusted(r.width() * 0.14, r.height() * 0.24, -r.width() * 0.14, -r.height() * 0.24);
    QPainterPath glass;
    glass.addRoundedRect(screen, screen.height() * 0.18, screen.height() * 0.18);
    p.fillPath(glass, pal.face);
    QPen pen(pal.accent, std::max(1.5, r.width() * 0.05));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(activityTrace(screen.adjusted(screen.width() * 0.06, screen.height() * 0.12, -screen.width() * 0.06,
                                             -screen.height() * 0.12)));
}

// A card: background, header band, the emblem and the program's name.
QImage drawCard(int width, int height, const QString &subtitle, const QString &footer)
{
    QImage img = blankPicture(width, height);
    QPainter p(&img);
    preparePainter(p);
    const Palette &pal = palette();
    const double band = height * 0.16;
    drawBand(p, QRectF(0, 0, width, band));
    drawBand(p, QRectF(0, height - band * 0.5, width, band * 0.5));
    const double emblem = height * 0.34;
    const QRectF emblemRect(width * 0.08, band + (height - 1.5 * band - emblem) / 2, emblem, emblem);
    drawEmblem(p, emblemRect);
    const QRectF text(emblemRect.right() + width * 0.05, emblemRect.top() - emblem * 0.1,
                      width - emblemRect.right() - width * 0.1, emblem * 0.7);
    drawCaption(p, text, QStringLiteral("Vantrel"), height * 0.16, pal.band, true);
    drawCaption(p, QRectF(text.left(), text.bottom(), text.width(), emblem * 0.4), subtitle, height * 0.055, pal.ink);
    drawCaption(p, QRectF(0, height - band * 0.5, width, band * 0.5), footer, height * 0.045, pal.inkOnBand);
    return img;
}

QImage drawSplash()
{
    return drawCard(480, 300, QStringLiteral("Activity monitor companion"), QStringLiteral("Starting…"));
}

QImage drawVersionBack()
{
    return drawCard(400, 270, QStringLiteral("Version " VT_VERSION), QStringLiteral("Activity monitor companion"));
}

QImage drawWindowIcon()
{
    QImage img = transparentPicture(64, 64);
    QPainter p(&img);
    preparePainter(p);
    drawEmblem(p, QRectF(2, 2, 60, 60));
    return img;
}

const ArtFamily family({
    {QStringLiteral("app/picture/splash.png"), drawSplash},
    {QStringLiteral("app/picture/version_back.png"), drawVersionBack},
    {QStringLiteral("app/picture/vantrel_icon.png"), drawWindowIcon},
});

} // namespace
} // namespace art
