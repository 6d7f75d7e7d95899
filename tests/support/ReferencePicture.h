#pragma once
// Reference pictures: a rendered picture is compared with the PNG committed
// under the source tree; VT_UPDATE_REFERENCES=1 rewrites the reference
// first (look at it before committing).
#include <QImage>

#include <filesystem>
#include <string>

namespace vt::test {

// A reference picture of the windows' tests (app/forms/tests/data).
std::filesystem::path FormsReference(const std::string& name);

// Whether any pixel of the picture has exactly this colour.
bool HasColour(const QImage& image, QRgb colour);

// Mean absolute difference of the colour channels (0..255) of two pictures
// of the same size; -1 when the sizes differ.
double MeanDifference(const QImage& a, const QImage& b);

// Share of pixels whose colour differs by more than `tolerance` in a channel.
double DifferentShare(const QImage& a, const QImage& b, int tolerance);

// Fails the current test when the picture's size differs from the
// reference's or more than `maxShare` of its pixels differ by more than
// `tolerance` (anti-aliased glyph edges may move with the font rasteriser;
// layout, bars and lines may not).
void ExpectMatchesReference(const QImage& rendered, const std::filesystem::path& reference, int tolerance = 48,
                            double maxShare = 0.005);

}  // namespace vt::test
