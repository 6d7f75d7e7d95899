// The main window's screens: backgrounds and strips of each window-size
// class, the toolbar in its three states, the period, navigation and
// chart-kind buttons, the chart-kind titles, the weight-loss button, the
// wait picture and the six person pictures of the user list. Pictures with
// words are drawn for each language, from the words of the main window's
// section of that language's resource INI.
#include "ArtKit.h"
#include "LanguageTexts.h"
#include "Palette.h"
#include "PictureRegistry.h"

#include <QFont>
#include <QPainterPath>

#include <functional>

namespace art {
namespace {

using Draw = std::function<QImage()>;

const char *const kMain = "app/picture/main/";

// A size class: the picture-key suffix's folder, its bands and sizes (px).
struct SizeClass {
    const char *folder;
    int header, column;
    int titleHeight, kindHeight, simHeight;
};
// The column width sets the widths of what stands in it: xga's 245 gives a 235 px kind panel and
// title plates, 225 px simulation buttons and 215 px kind buttons.
const SizeClass kClasses[] = {
    {"svga", 102, 187, 40, 48, 40},
    {"xga", 130, 245, 48, 56, 48},
    {"sxga", 150, 305, 56, 72, 56},
};

// Takes its colour from the state, so a glyph drawn with this pen turns to the disabled ink with
// its button. The round caps reach half the pen's width beyond each end of a line.
QPen glyphPen(ButtonState s, double width)
{
    QPen pen(glyphColor(s), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A head and shoulders in the square r.
void drawPerson(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The measures all come from the width, and r's height is not used: the toolbar passes 27 by
    // 31 px and gets a figure laid out in the upper 27 px. The pen is off on return, so callers
    // set one before drawing lines.
    const double w = r.width();
    p.drawEllipse(QRectF(r.left() + w * 0.32, r.top() + w * 0.08, w * 0.36, w * 0.36));
    QPainterPath body;
    body.addRoundedRect(QRectF(r.left() + w * 0.14, r.top() + w * 0.5, w * 0.72, w * 0.44), w * 0.2, w * 0.2);
    p.drawPath(body);
}

// ---- toolbar ---------------------------------------------------------------

using Glyph = std::function<void(QPainter &, const QRectF &, ButtonState)>;

// The three strokes share the tip at the left, and the two short ones run back 9 px across and 9
// px up or down, at 45 degrees. Positions count from r's edges, so a shifted r moves the whole
// glyph.
void glyphBack(QPainter &p, const QRectF &r, ButtonState s)
{
    p.setPen(glyphPen(s, 3));
    const double cy = r.center().y();
    p.drawLine(QPointF(r.left() + 10, cy), QPointF(r.right() - 10, cy));
    p.drawLine(QPointF(r.left() + 10, cy), QPointF(r.left() + 19, cy - 9));
    p.drawLine(QPointF(r.left() + 10, cy), QPointF(r.left() + 19, cy + 9));
}

void glyphUserNew(QPainter &p, const QRectF &r, ButtonState s)
{
    // The person is pushed left to leave room for the plus, whose arms reach 6 px each way from
    // the point 14 px in from the right and 18 px down.
    drawPerson(p, r.adjusted(8, 8, -14, -10), glyphColor(s));
    p.setPen(QPen(s == ButtonState::Disabled ? palette().inkDisabled : palette().good, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.right() - 14, r.top() + 12), QPointF(r.right() - 14, r.top() + 24));
    p.drawLine(QPointF(r.right() - 20, r.top() + 18), QPointF(r.right() - 8, r.top() + 18));
}

void glyphUserEdit(QPainter &p, const QRectF &r, ButtonState s)
{
    drawPerson(p, r.adjusted(6, 8, -16, -10), glyphColor(s));
    p.setPen(QPen(s == ButtonState::Disabled ? palette().inkDisabled : palette().accent, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.right() - 20, r.bottom() - 10), QPointF(r.right() - 9, r.top() + 16));
}

void glyphReceive(QPainter &p, const QRectF &r, ButtonState s)
{
    p.setPen(glyphPen(s, 2.2));
    p.setBrush(Qt::NoBrush);
    // The device's lower edge is at 24 px and the arrow starts at 27, which keeps the two apart;
    // the head's two strokes meet the shaft at its lower end.
    const QRectF device(r.left() + 14, r.top() + 9, r.width() - 28, 15);
    p.drawRoundedRect(device, 4, 4);
    p.setPen(glyphPen(s, 3));
    const double cx = r.center().x();
    p.drawLine(QPointF(cx, r.top() + 27), QPointF(cx, r.bottom() - 9));
    p.drawLine(QPointF(cx, r.bottom() - 9), QPointF(cx - 7, r.bottom() - 16));
    p.drawLine(QPointF(cx, r.bottom() - 9), QPointF(cx + 7, r.bottom() - 16));
}

void glyphPrint(QPainter &p, const QRectF &r, ButtonState s)
{
    p.setPen(glyphPen(s, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r.left() + 16, r.top() + 9, r.width() - 32, 10));
    p.drawRoundedRect(QRectF(r.left() + 9, r.top() + 19, r.width() - 18, 15), 3, 3);
    // The lower sheet comes last and is filled, so it hides the part of the printer's bottom edge
    // it crosses: the body ends at 34 px, the sheet spans 29 to 41.
    p.setBrush(s == ButtonState::Disabled ? palette().faceDisabled : palette().face);
    p.drawRect(QRectF(r.left() + 16, r.top() + 29, r.width() - 32, 12));
}

// Returns a function that draws, not a picture. Glyph and state are copied into it, since it runs
// after this call has ended. In the Down state the glyph gets a rectangle moved down 1 px to stay
// in step with the pressed face.
Draw toolButton(Glyph glyph, ButtonState state)
{
    return [glyph, state] {
        QImage img = transparentPicture(49, 49);
        QPainter p(&img);
        preparePainter(p);
        const QRectF r(0, 0, 49, 49);
        drawButtonFace(p, r, state);
        glyph(p, state == ButtonState::Down ? r.translated(0, 1) : r, state);
        return img;
    };
}

// ---- captioned buttons and titles ------------------------------------------

Draw captionButton(int w, int h, QString text, ButtonState state, double pixelSize)
{
    return [=] {
        QImage img = transparentPicture(w, h);
        QPainter p(&img);
        preparePainter(p);
        drawButtonFace(p, QRectF(0, 0, w, h), state);
        // The caption keeps 4 px clear on both sides. When pressed it moves down with the face and
        // turns bold in the band colour.
        drawCaption(p, QRectF(4, state == ButtonState::Down ? 1 : 0, w - 8, h), text, pixelSize,
                    state == ButtonState::Down ? palette().band : glyphColor(state), state == ButtonState::Down);
        return img;
    };
}

// A navigation arrow: pointing left, right, or to the right end (latest).
enum class Arrow { Back, Next };
Draw arrowButton(Arrow arrow, ButtonState state)
{
    return [=] {
        QImage img = transparentPicture(40, 24);
        QPainter p(&img);
        preparePainter(p);
        drawButtonFace(p, QRectF(0, 0, 40, 24), state);
        p.setPen(Qt::NoPen);
        p.setBrush(glyphColor(state));
        const double dy = state == ButtonState::Down ? 1 : 0;
        QPainterPath tri;
        // The two triangles mirror each other about x = 20, the middle of the face: a tip at 14
        // with its base at 25, against 26 and 15.
        if (arrow == Arrow::Back) {
            tri.moveTo(14, 12 + dy);
            tri.lineTo(25, 5 + dy);
            tri.lineTo(25, 19 + dy);
        } else {
            tri.moveTo(26, 12 + dy);
            tri.lineTo(15, 5 + dy);
            tri.lineTo(15, 19 + dy);
        }
        tri.closeSubpath();
        p.drawPath(tri);
        return img;
    };
}

// The title of a chart kind at the top of the column: a band-coloured
// plate with the kind's name.
Draw titlePlate(int w, int h, QString text)
{
    return [=] {
        QImage img = transparentPicture(w, h);
        QPainter p(&img);
        preparePainter(p);
        QPainterPath plate;
        plate.addRoundedRect(QRectF(1, 1, w - 2, h - 2), h * 0.25, h * 0.25);
        // The plate needs rounded corners that stay transparent, so it fills a path with the band
        // colours where drawBand would fill a full rectangle.
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, palette().bandLight);
        g.setColorAt(1, palette().band);
        p.fillPath(plate, g);
        // Text size follows the plate: heights of 40, 48 and 56 px give 15, 18 and 21 px after the
        // fraction is cut.
        drawCaption(p, QRectF(6, 0, w - 12, h), text, h * 0.38, palette().inkOnBand, true);
        return img;
    };
}

// A chart-kind button: a face with a marker bar on its left and the name.
Draw kindButton(int w, int h, QString text, ButtonState state)
{
    return [=] {
        QImage img = transparentPicture(w, h);
        QPainter p(&img);
        preparePainter(p);
        const QRectF r(0, 0, w, h);
        drawButtonFace(p, r, state);
        const double dy = state == ButtonState::Down ? 1 : 0;
        p.fillRect(QRectF(8, h * 0.25 + dy, 5, h * 0.5), state == ButtonState::Down ? palette().accent : palette().band);
        // The name starts at 18 px, clear of the bar at 8 to 13. Its size stops at 17 px: heights
        // 48, 56 and 72 give 15, 17 and 17.
        drawCaption(p, QRectF(18, dy, w - 24, h), text, std::min(h * 0.32, 17.0),
                    state == ButtonState::Down ? palette().band : palette().ink, state == ButtonState::Down);
        return img;
    };
}

// ---- backgrounds -----------------------------------------------------------

QImage background(const SizeClass &c)
{
    // The canvas is the same for each size class; the header height drives the rest. For svga's
    // 102 px the emblem is 51 px square, 20.4 px from the left, and the name is set at 35 px.
    QImage img = blankPicture(1600, 1200);
    QPainter p(&img);
    preparePainter(p);
    drawBand(p, QRectF(0, 0, 1600, c.header));
    const double e = c.header * 0.5;
    const QRectF emblem(c.header * 0.2, (c.header - e) / 2, e, e);
    QPainterPath face;
    face.addRoundedRect(emblem, e * 0.22, e * 0.22);
    p.fillPath(face, palette().face);
    p.setPen(QPen(palette().accent, std::max(2.0, e * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF s = emblem.adjusted(e * 0.18, e * 0.3, -e * 0.18, -e * 0.3);
    // A pulse line: level for the first 35 percent, up to the top at 50, down to the bottom at 62,
    // level again from 74. y grows downwards, so top() is the peak.
    QPainterPath trace;
    trace.moveTo(s.left(), s.center().y());
    trace.lineTo(s.left() + s.width() * 0.35, s.center().y());
    trace.lineTo(s.left() + s.width() * 0.5, s.top());
    trace.lineTo(s.left() + s.width() * 0.62, s.bottom());
    trace.lineTo(s.left() + s.width() * 0.74, s.center().y());
    trace.lineTo(s.right(), s.center().y());
    p.drawPath(trace);
    QFont font(fontFamily());
    font.setPixelSize(static_cast<int>(e * 0.7));
    font.setBold(true);
    p.setFont(font);
    p.setPen(palette().inkOnBand);
    p.drawText(QRectF(emblem.right() + e * 0.3, 0, 600, c.header), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vantrel"));
    return img;
}

QImage strip(int h, bool upper)
{
    // The pixels start uninitialised, but the gradient covers the whole picture, so no fill is
    // needed first.
    QImage img(1600, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, upper ? palette().face : palette().background);
    g.setColorAt(1, palette().faceDown);
    p.fillRect(QRectF(0, 0, 1600, h), g);
    p.setPen(palette().edge);
    p.drawLine(QPointF(0, h - 0.5), QPointF(1600, h - 0.5));
    return img;
}

QImage footer()
{
    QImage img(1600, 20, QImage::Format_RGB32);
    QPainter p(&img);
    drawBand(p, QRectF(0, 0, 1600, 20));
    return img;
}

QImage kindPanel(int w)
{
    // The gradient runs sideways, so the rows are alike and the 400 px height can be stretched or
    // repeated without a seam.
    QImage img = transparentPicture(w, 400);
    QPainter p(&img);
    preparePainter(p);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, palette().bandLight);
    g.setColorAt(1, palette().band);
    p.fillRect(QRectF(0, 0, w, 400), g);
    return img;
}

QImage waitPicture()
{
    QImage img = transparentPicture(200, 200);
    QPainter p(&img);
    preparePainter(p);
    const QPointF c(100, 56);
    for (int i = 0; i < 12; ++i) {
        QColor dot = palette().band;
        // Opacity climbs from 0.25 for the first dot to 1.0 for the twelfth. The dots sit 30
        // degrees apart, starting at the right and going clockwise, and with their 5 px radius the
        // ring covers heights 21 to 91, leaving the lower half empty.
        dot.setAlphaF(0.25 + 0.75 * i / 11.0);
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        const double a = i * 3.14159265358979 / 6;
        p.drawEllipse(QPointF(c.x() + 30 * std::cos(a), c.y() + 30 * std::sin(a)), 5, 5);
    }
    return img;
}

QImage personPicture(int index)
{
    // One tint per person, so the index must stay within 0 to 5.
    const QColor tints[] = {palette().band, palette().accent, palette().good,
                            QColor(0x8E, 0x5B, 0xB5), QColor(0xD0, 0x4E, 0x5E), QColor(0x4A, 0x9F, 0xB0)};
    QImage img = transparentPicture(48, 48);
    QPainter p(&img);
    preparePainter(p);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().face);
    p.drawEllipse(QRectF(1, 1, 46, 46));
    p.setPen(QPen(tints[index], 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 45, 45));
    drawPerson(p, QRectF(6, 5, 36, 36), tints[index]);
    return img;
}

// ---- the entries -----------------------------------------------------------

struct StateName {
    ButtonState state;
    const char *suffix;
};
// Only the toolbar has disabled pictures; the other buttons go through this two-state list. The
// suffixes carry no underscore, as the file name patterns supply it.
const StateName kUpDown[] = {{ButtonState::Up, "up"}, {ButtonState::Down, "down"}};
const StateName kThree[] = {{ButtonState::Up, "up"}, {ButtonState::Down, "down"}, {ButtonState::Disabled, "dis"}};

// Adds a picture with words once per language; `key` names its words in
// the main window's section of the resource INI. Null when they are missing.
void addWorded(std::vector<PictureEntry> &out, const QString &relative, const char *key,
               const std::function<Draw(QString)> &make)
{
    // The outer function makes one Draw for a language code; the inner one reads the words only
    // when the picture is drawn, so the list can be built before setLanguageTree has run. code and
    // key are kept as pointers and must outlive the list.
    addForEachLanguage(out, QStringLiteral("main/") + relative, [key, make](const char *code) -> Draw {
        return [code, key, make] {
            const QString words = languageText(code, "USERSELECTION", key);
            return words.isEmpty() ? QImage() : make(words)();
        };
    });
}

std::vector<PictureEntry> entries()
{
    std::vector<PictureEntry> out;
    const std::pair<const char *, Glyph> tools[] = {{"back", glyphBack},       {"usernew", glyphUserNew},
                                                     {"useredit", glyphUserEdit}, {"receive", glyphReceive},
                                                     {"print", glyphPrint}};
    for (const auto &[name, glyph] : tools)
        for (const StateName &s : kThree)
            out.push_back({QString::fromLatin1(kMain) + QStringLiteral("tool_%1_%2.png").arg(name, s.suffix),
                           toolButton(glyph, s.state)});

    // exmonth and exsixmonths are separate files that share the words of month and sixmonths, so a
    // changed word shows in both.
    const std::pair<const char *, const char *> periods[] = {
        {"week", "PICTURE_WEEK"},       {"month", "PICTURE_MONTH"},     {"sixmonths", "PICTURE_SIXMONTHS"},
        {"day", "PICTURE_DAY"},         {"exmonth", "PICTURE_MONTH"},   {"exsixmonths", "PICTURE_SIXMONTHS"},
    };
    for (const auto &[name, key] : periods)
        for (const StateName &s : kUpDown)
            addWorded(out, QStringLiteral("%1_%2.png").arg(name, s.suffix), key,
                      [s](QString t) { return captionButton(96, 28, t, s.state, 14); });
    for (const StateName &s : kUpDown) {
        out.push_back({QString::fromLatin1(kMain) + QStringLiteral("dateback_%1.png").arg(s.suffix),
                       arrowButton(Arrow::Back, s.state)});
        out.push_back({QString::fromLatin1(kMain) + QStringLiteral("datenext_%1.png").arg(s.suffix),
                       arrowButton(Arrow::Next, s.state)});
        addWorded(out, QStringLiteral("datelatest_%1.png").arg(s.suffix), "PICTURE_LATEST",
                  [s](QString t) { return captionButton(64, 24, t, s.state, 12); });
        addWorded(out, QStringLiteral("dateupdate_%1.png").arg(s.suffix), "PICTURE_SHOW",
                  [s](QString t) { return captionButton(56, 22, t, s.state, 12); });
    }

    const std::pair<const char *, const char *> titles[] = {
        {"title_evaluation", "PICTURE_TITLE_EVALUATION"},
        {"title_steps", "PICTURE_TITLE_STEPS"},
        {"title_activity_cal", "PICTURE_TITLE_ACTIVITY_CAL"},
        {"title_total_cal", "PICTURE_TITLE_TOTAL_CAL"},
        {"title_activity_time", "PICTURE_TITLE_ACTIVITY_TIME"},
        {"title_distance", "PICTURE_TITLE_DISTANCE"},
        {"title_daily", "PICTURE_TITLE_DAILY"},
        {"title_weight_loss", "PICTURE_TITLE_WEIGHT_LOSS"},
        {"title_exercise", "PICTURE_TITLE_EXERCISE"},
    };
    const char *const kinds[] = {"PICTURE_KIND1", "PICTURE_KIND2", "PICTURE_KIND3", "PICTURE_KIND4",
                                 "PICTURE_KIND5", "PICTURE_KIND6", "PICTURE_KIND7"};
    // The closures below copy c, so each picture keeps the measures of its own class.
    for (const SizeClass &c : kClasses) {
        const QString dir = QString::fromLatin1(c.folder) + QLatin1Char('/');
        out.push_back({QString::fromLatin1(kMain) + dir + QStringLiteral("background.png"), [c] { return background(c); }});
        // The two strips and the footer do not depend on c and come out alike in each folder, so a
        // class's folder has its own copy of them.
        out.push_back({QString::fromLatin1(kMain) + dir + QStringLiteral("date_strip.png"), [] { return strip(36, true); }});
        out.push_back({QString::fromLatin1(kMain) + dir + QStringLiteral("period_strip.png"), [] { return strip(30, false); }});
        out.push_back({QString::fromLatin1(kMain) + dir + QStringLiteral("footer.png"), footer});
        out.push_back({QString::fromLatin1(kMain) + dir + QStringLiteral("kind_panel.png"), [c] { return kindPanel(c.column - 10); }});
        for (const auto &[name, key] : titles)
            addWorded(out, dir + QString::fromLatin1(name) + QStringLiteral(".png"), key,
                      [c](QString t) { return titlePlate(c.column - 10, c.titleHeight, t); });
        // File numbers run from 1 but kinds is indexed from 0, hence n - 1: kind1 takes
        // PICTURE_KIND1.
        for (int n = 1; n <= 7; ++n)
            for (const StateName &s : kUpDown)
                addWorded(out, dir + QStringLiteral("kind%1_%2.png").arg(n).arg(s.suffix), kinds[n - 1],
                          [c, s](QString t) { return kindButton(c.column - 30, c.kindHeight, t, s.state); });
        for (const StateName &s : kUpDown)
            addWorded(out, dir + QStringLiteral("simulation_%1.png").arg(s.suffix), "PICTURE_SIMULATION",
                      [c, s](QString t) { return captionButton(c.column - 20, c.simHeight, t, s.state, c.simHeight * 0.32); });
    }
    out.push_back({QString::fromLatin1(kMain) + QStringLiteral("wait.png"), waitPicture});
    for (int i = 0; i < 6; ++i)
        out.push_back({QString::fromLatin1(kMain) + QStringLiteral("user_icon%1.png").arg(i + 1), [i] { return personPicture(i); }});
    return out;
}

// Initialised at program start, when entries() only pairs paths with functions; the palette, font
// and language set are first needed when a picture is drawn.
const ArtFamily family(entries());

} // namespace
} // namespace art
