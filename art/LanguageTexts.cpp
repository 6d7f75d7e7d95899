/*
 * Finds picture words in a language's resource.ini below one shared root, which setLanguageTree
 * must store before languageText is called; an empty text is reported on stderr and still
 * returned, so callers have to test for it.
 */
#include "LanguageTexts.h"

#include "profile/ProfileFile.h"

#include <QDir>

#include <cstdio>

namespace art {
namespace {

QString &treeRoot()
{
    static QString root;
    return root;
}

} // namespace

void setLanguageTree(const QString &root) { treeRoot() = root; }

QString languageText(const char *code, const char *section, const char *key)
{
    const QString file = QDir(treeRoot()).filePath(QStringLiteral("app/lang/%1/resource.ini").arg(QLatin1String(code)));
    const QString text = QString::fromStdString(platform::ProfileGetString(file.toStdString(), section, key, "", 1024));
    if (text.isEmpty())
        std::fprintf(stderr, "vt_artgen: no text [%s] %s in %s\n", section, key, qPrintable(file));
    return text;
}

} // namespace art
