// The receiving animation of the day download dialog: the activity monitor
// on the left, the computer on the right, and a row of dots between them of
// which one, lit, travels towards the computer. Drawn without smoothing so
// that every pixel is one colour of the animation's small table; the window's
// own back colour shows through the clear background.
#include "ArtKit.h"
#include "GifEncoder.h"
#include "Palette.h"
#include "PictureRegistry.h"

#include <QPainter>

namespace art {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 64;
constexpr int kDots = 7;

std::vector<QRgb> colours()
{
    const Palette &pal = palette();
    return {qRgba(0, 0, 0, 0), pal.band.rgb(), pal.bandLight.rgb(), pal.accent.rgb(),
            pal.edge.rgb(),     pal.ink.rgb(),  pal.face.rgb(),      pal.faceDown.rgb()};
}

void drawMonitorDevice(QPainter &p, const Palette &pal)
{
    p.setPen(QPen(pal.ink, 2));
    p.setBrush(pal.band);
    p.drawRoundedRect(QRect(12, 14, 30, 38), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.faceDown);
    p.drawRect(QRect(19, 22, 16, 12));
    p.setBrush(pal.bandLight);
    p.drawEllipse(QRect(23, 39, 8, 8));
}

void drawComputer(QPainter &p, const Palette &pal)
{
    p.setPen(QPen(pal.ink, 2));
    p.setBrush(pal.faceDown);
    p.drawRect(QRect(180, 10, 46, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(pal.band);
    p.drawRect(QRect(185, 15, 36, 22));
    p.setBrush(pal.ink);
    p.drawRect(QRect(199, 43, 8, 6));
    p.drawRect(QRect(189, 49, 28, 4));
}

QImage frame(int lit)
{
    const Palette &pal = palette();
    QImage img = transparentPicture(kWidth, kHeight);
    QPainter p(&img);
    drawMonitorDevice(p, pal);
    drawComputer(p, pal);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kDots; ++i) {
        const bool on = i == lit;
        const int side = on ? 12 : 8;
        const int cx = 62 + i * 17;
        p.setBrush(on ? pal.accent : pal.edge);
        p.drawEllipse(QRect(cx - side / 2, 32 - side / 2, side, side));
    }
    return img;
}

QByteArray encodeReceiving()
{
    GifAnimation animation;
    animation.colours = colours();
    animation.firstColourTransparent = true;
    animation.delayCentiseconds = 15;
    for (int lit = 0; lit < kDots; ++lit)
        animation.frames.push_back(frame(lit));
    return encodeGif(animation);
}

const ArtFamily family({
    {QStringLiteral("app/receiving.gif"), nullptr, encodeReceiving},
});

} // namespace
} // namespace art
