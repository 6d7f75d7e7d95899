#pragma once
// Every shipped picture is one entry: where it goes in the installed tree and
// how it is drawn. A family of pictures (main window, dialogs, chart marks)
// lives in its own file and adds its entries with one static ArtFamily.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace art {

struct PictureEntry {
    QString path;                  // relative to the installed tree, e.g. "app/picture/splash.png"
    std::function<QImage()> draw;  // makes the picture; same output on every run
    // A file Qt cannot write (an animated GIF): its bytes, written as they are.
    std::function<QByteArray()> encode;
};

std::vector<PictureEntry> &registry();

// Adds a picture with words once per language: the edition folder of each
// (app/lang/<code>/picture/<relative>) and, in the default edition's words,
// the installed tree's own app/picture/<relative>.
void addForEachLanguage(std::vector<PictureEntry> &out, const QString &relative,
                        const std::function<std::function<QImage()>(const char *code)> &make);

struct ArtFamily {
    explicit ArtFamily(std::vector<PictureEntry> entries);
};

} // namespace art
