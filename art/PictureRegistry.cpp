#include "PictureRegistry.h"

namespace art {

std::vector<PictureEntry> &registry()
{
    static std::vector<PictureEntry> entries;
    return entries;
}

ArtFamily::ArtFamily(std::vector<PictureEntry> entries)
{
    auto &all = registry();
    for (auto &e : entries)
        all.push_back(std::move(e));
}

} // namespace art
