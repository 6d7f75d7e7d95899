// Every picture the resource INI gives a window shows on the window's own
// back: a button's or a box's picture is transparent around its shape or
// has the window's back colour at its corners. Pictures that are a window's
// or an area's back themselves (backgrounds, strips, the footer, the kind
// panel, the splash and version cards) are what that back colour is.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "TempTree.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string section, key, relative;
};

std::vector<Entry> PictureEntries(std::map<std::string, std::map<std::string, std::string>>& values) {
  std::ifstream ini(vt::test::SourceDir() / "data/conf/resource.ini");
  const std::regex entry(R"(^(\w+)=(.+\.(png|gif|bmp))\s*$)", std::regex::icase);
  const std::regex value(R"(^(\w+)=(.*?)\s*$)");
  std::vector<Entry> out;
  std::string section, line;
  while (std::getline(ini, line)) {
    if (!line.empty() && line[0] == '[') section = line.substr(1, line.find(']') - 1);
    std::smatch m;
    if (std::regex_match(line, m, value)) values[section][m[1]] = m[2];
    if (!std::regex_match(line, m, entry)) continue;
    std::string relative = m[2];
    std::replace(relative.begin(), relative.end(), '\\', '/');
    out.push_back({section, m[1], relative});
  }
  return out;
}

bool IsAWindowsBack(const Entry& e) {
  static const std::regex back(R"(IMAGE_(BG|DATEBTNAREA|PERIODAREA|FOOTER|GRAPHBTN)_(SVGA|XGA|SXGA)|IMAGE_IMGSIMULATION)");
  return std::regex_match(e.key, back) || ((e.section == "SPLASH" || e.section == "VERSION") && e.key == "IMAGE_BACK");
}

QImage Load(const fs::path& file) { return QImage(QString::fromStdString(file.string())); }

}  // namespace

TEST(PictureBackTest, EveryButtonAndBoxPictureShowsOnItsWindowsBack) {
  std::map<std::string, std::map<std::string, std::string>> values;
  const std::vector<Entry> entries = PictureEntries(values);
  const fs::path app = vt::test::StageDir() / "app";
  const auto colour = [&](const std::string& section, const std::string& key) {
    auto& v = values[section];
    return QColor(std::stoi(v[key + "_R"]), std::stoi(v[key + "_G"]), std::stoi(v[key + "_B"])).rgb();
  };
  const QRgb formBack = colour("VB_COMMON", "FORM_BKCOLOR");
  int checked = 0, backs = 0;
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.section + " " + e.key + " " + e.relative);
    if (IsAWindowsBack(e)) {
      EXPECT_FALSE(Load(app / e.relative).isNull());
      ++backs;
      continue;
    }
    // A window with a background picture shows its pictures on that.
    QRgb back = formBack;
    if (values[e.section].count("IMAGE_IMGSIMULATION")) {
      std::string bg = values[e.section]["IMAGE_IMGSIMULATION"];
      std::replace(bg.begin(), bg.end(), '\\', '/');
      back = Load(app / bg).pixel(0, 0);
    }
    for (const fs::path& file : {app / e.relative, app / "lang/en" / e.relative}) {
      if (file != app / e.relative && !fs::exists(file)) continue;
      const QImage picture = Load(file);
      ASSERT_FALSE(picture.isNull()) << file;
      for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
                                  QPoint(picture.width() - 1, picture.height() - 1)}) {
        const QRgb pixel = picture.pixel(corner);
        const bool clear = picture.hasAlphaChannel() && qAlpha(pixel) == 0;
        const bool onBack = qAlpha(pixel) == 255 && (pixel & 0xFFFFFF) == (back & 0xFFFFFF);
        EXPECT_TRUE(clear || onBack) << file << " at " << corner.x() << "," << corner.y() << ": "
                                     << QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString();
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_GT(backs, 10);
}
