/*
 * Collects the pictures of the families in one list, which ArtFamily constructors fill during
 * static initialisation, before main walks it.
 */
#include "PictureRegistry.h"

#include "LanguageTexts.h"

namespace art {

std::vector<PictureEntry> &registry()
{
    // Built on the first call, so families in different files can register in whatever order their
    // statics are initialised.
    static std::vector<PictureEntry> entries;
    return entries;
}

void addForEachLanguage(std::vector<PictureEntry> &out, const QString &relative,
                        const std::function<std::function<QImage()>(const char *code)> &make)
{
    out.push_back({QStringLiteral("app/picture/") + relative, make(kLanguageCodes[0])});
    for (const char *code : kLanguageCodes)
        out.push_back({QStringLiteral("app/lang/%1/picture/").arg(QLatin1String(code)) + relative, make(code)});
}

ArtFamily::ArtFamily(std::vector<PictureEntry> entries)
{
    auto &all = registry();
    for (auto &e : entries)
        all.push_back(std::move(e));
}

} // namespace art
