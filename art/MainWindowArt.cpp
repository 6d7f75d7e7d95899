// The main window's family: the splash picture, the version window's
// background and the window icon, all built from one emblem (a monitor's
// rounded face with an activity trace) in the shared palette. The splash and
// version pictures are drawn in each language, from that language's words.
#include "ArtKit.h"
#include "LanguageTexts.h"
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

// A card: background, header band, the emblem, the program's name under
// it a subtitle, and a footer line on the bottom band (none when empty).
QImage drawCard(int width, int height, const QString &name, const QString &subtitle, const QString &footer)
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
    drawCaption(p, text, name, height * 0.16, pal.band, true);
    drawCaption(p, QRectF(text.left(), text.bottom(), text.width(), emblem * 0.4), subtitle, height * 0.055, pal.ink);
    if (!footer.isEmpty())
        drawCaption(p, QRectF(0, height - band * 0.5, width, band * 0.5), footer, height * 0.045, pal.inkOnBand);
    return img;
}

// The pictures' words come from the language's resource INI, section of the
// window that shows the picture; null when one is missing.
QImage drawSplash(const char *code)
{
    const QString name = languageText(code, "SPLASH", "PICTURE_NAME");
    const QString subtitle = languageText(code, "SPLASH", "PICTURE_SUBTITLE");
    const QString footer = languageText(code, "SPLASH", "PICTURE_FOOTER");
    if (name.isEmpty() || subtitle.isEmpty() || footer.isEmpty())
        return {};
    return drawCard(480, 300, name, subtitle, footer);
}

// The product's name and its version, nothing more.
QImage drawVersionBack(const char *code)
{
    const QString name = languageText(code, "VERSION", "PICTURE_NAME");
    const QString version = languageText(code, "VERSION", "PICTURE_VERSION");
    if (name.isEmpty() || !version.contains(QLatin1String("%1")))
        return {};
    return drawCard(400, 270, name, version.arg(QStringLiteral(VT_VERSION)), QString());
}

QImage drawWindowIcon()
{
    QImage img = transparentPicture(64, 64);
    QPainter p(&img);
    preparePainter(p);
    drawEmblem(p, QRectF(2, 2, 60, 60));
    return img;
}

std::vector<PictureEntry> entries()
{
    std::vector<PictureEntry> out;
    addForEachLanguage(out, QStringLiteral("splash.png"), [](const char *code) { return [code] { return drawSplash(code); }; });
    addForEachLanguage(out, QStringLiteral("version_back.png"),
                       [](const char *code) { return [code] { return drawVersionBack(code); }; });
    out.push_back({QStringLiteral("app/picture/vantrel_icon.png"), drawWindowIcon});
    return out;
}

const ArtFamily family(entries());

} // namespace
} // namespace art
