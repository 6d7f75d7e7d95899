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

struct ArtFamily {
    explicit ArtFamily(std::vector<PictureEntry> entries);
};

} // namespace art
