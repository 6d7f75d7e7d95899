// vt_artgen OUTDIR: draws every registered picture into OUTDIR (the installed
// tree), creating folders as needed. The format follows the file's suffix.
// Pictures with words read them from the language sets OUTDIR holds.
#include "LanguageTexts.h"
#include "PictureRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vt_artgen OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    art::setLanguageTree(out.path());
    int failures = 0;
    for (const auto &entry : art::registry()) {
        const QString file = out.filePath(entry.path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        bool written = false;
        if (entry.encode) {
            QFile out(file);
            const QByteArray bytes = entry.encode();
            written = !bytes.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        } else {
            const QImage img = entry.draw();
            written = !img.isNull() && img.save(file);
        }
        if (!written) {
            std::fprintf(stderr, "vt_artgen: cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
