// Each language's set of shipped texts speaks its own language: every
// caption of the resource INI, every message, menu entry, chart label and
// chart text of the front end.
// An English file holds no Japanese character; a Japanese file holds no
// English word apart from a short list of values every reader takes as
// they are (units, abbreviations, names of programs and file types).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempTree.h"
#include "core/ResourceFieldReader.h"

namespace {

namespace fs = std::filesystem;

enum class Language { Japanese, English };

// ASCII words a Japanese window, chart or message may show.
const std::set<std::string> kLanguageNeutralWords = {
    // units
    "kg", "lb", "lbs", "cm", "ft", "in", "km", "kcal", "Ex", "METs", "GB",
    // abbreviations and file types
    "BMI", "RMR", "ID", "OK", "CSV", "PDF", "USB",
    // names of this program, its settings file and the diary service
    "Vantrel", "config", "cnf", "Vitrano"};

struct ShownText {
  std::string where;  // file, section and key, for the failure message
  std::string text;
};

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Keys whose values are settings, not shown text.
bool IsSettingKey(const std::string& key) {
  for (const char* prefix : {"IMAGE_", "IMG_", "GIF_"})
    if (key.rfind(prefix, 0) == 0) return true;
  return key == "LOCALE" || key == "FONT" || key.find("FORMAT") != std::string::npos;
}

// Every key and value of an INI file, section by section (comments left out).
template <typename Visit>
void ForEachIniValue(const fs::path& file, Visit visit) {
  std::istringstream in(vt::test::ReadFile(file));
  std::string line, section;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    const auto eq = line.find('=');
    if (line[0] == '[')
      section = line.substr(1, line.find(']') - 1);
    else if (eq != std::string::npos)
      visit(section, Trim(line.substr(0, eq)), line.substr(eq + 1));
  }
}

// The shown texts of an INI file (resource INI, chart settings): every
// value but those of settings keys and of the common look's section.
std::vector<ShownText> IniTexts(const fs::path& file) {
  std::vector<ShownText> out;
  ForEachIniValue(file, [&](const std::string& section, const std::string& key, const std::string& value) {
    if (section != "VB_COMMON" && !IsSettingKey(key))
      out.push_back({file.filename().string() + " [" + section + "] " + key, value});
  });
  return out;
}

// The texts of a resource file (messages: key, type, two texts; menu: key,
// text): every field after the key.
std::vector<ShownText> ResourceTexts(const fs::path& file) {
  std::vector<ShownText> out;
  std::istringstream in(vt::test::ReadFile(file));
  std::string line;
  while (std::getline(in, line)) {
    if (Trim(line).empty() || Trim(line)[0] == ';') continue;
    ResourceFieldReader reader(line);
    const std::string key = reader.ReadField();
    while (!reader.AtEnd()) out.push_back({file.filename().string() + " " + key, reader.ReadField()});
  }
  return out;
}

// The code points of a UTF-8 text.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    std::uint32_t cp = length == 1 ? b : b & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    out.push_back(cp);
    i += length;
  }
  return out;
}

// Kana, CJK ideographs, CJK punctuation and full-width forms.
bool IsJapaneseCharacter(std::uint32_t cp) {
  return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// The ASCII words of a text, after format placeholders ("%d", "__n__") and
// menu access keys ("&E") are taken out.
std::vector<std::string> EnglishWords(const std::string& text) {
  static const std::regex placeholders(R"(%[-+ 0-9.]*[A-Za-z]|__[a-z]+__|&[A-Za-z])");
  static const std::regex word("[A-Za-z]+");
  const std::string plain = std::regex_replace(text, placeholders, " ");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), word); it != std::sregex_iterator(); ++it)
    if (!kLanguageNeutralWords.count(it->str())) out.push_back(it->str());
  return out;
}

// What in a text belongs to the other language; empty when nothing does.
std::string OtherLanguage(const std::string& text, Language language) {
  std::string found;
  if (language == Language::English) {
    for (std::uint32_t cp : CodePoints(text))
      if (IsJapaneseCharacter(cp)) return "Japanese text";
    return "";
  }
  for (const std::string& w : EnglishWords(text)) found += (found.empty() ? "" : ", ") + w;
  return found;
}

struct LanguageSet {
  const char* name;
  Language language;
  const char* resourceIni;  // paths under data/
  const char* messages;
  const char* menus;
  const char* chartSettings;
  const char* chartTexts;  // the chart front end's texts
};

const LanguageSet kSets[] = {
    {"Japanese", Language::Japanese, "conf/resource.ini", "app/ZOLT.res", "app/menu.res", "conf/graph.cnf",
     "app/graph.resmc"},
    {"English", Language::English, "app/lang/en/resource.ini", "app/lang/en/ZOLT.res", "app/lang/en/menu.res",
     "conf/graph_en.cnf", "app/lang/en/graph.resmc"},
};

void PrintTo(const LanguageSet& set, std::ostream* out) { *out << set.name; }

class ShippedTextLanguageTest : public ::testing::TestWithParam<LanguageSet> {
 protected:
  static fs::path Data(const char* relative) { return vt::test::SourceDir() / "data" / relative; }
};

TEST_P(ShippedTextLanguageTest, EveryShownTextIsInTheLanguageOfItsSet) {
  const LanguageSet& set = GetParam();
  std::vector<ShownText> texts = IniTexts(Data(set.resourceIni));
  const std::size_t captions = texts.size();
  const std::vector<ShownText> chartTexts = IniTexts(Data(set.chartTexts));
  for (const auto& more : {ResourceTexts(Data(set.messages)), ResourceTexts(Data(set.menus)),
                           IniTexts(Data(set.chartSettings)), chartTexts})
    texts.insert(texts.end(), more.begin(), more.end());
  EXPECT_GT(captions, 250u) << "every window section was read";
  EXPECT_GT(texts.size(), captions + 100) << "messages, menus and chart labels were read";
  EXPECT_EQ(chartTexts.size(), 9u) << "every chart text but the font was read";
  for (const ShownText& t : texts) {
    const std::string other = OtherLanguage(t.text, set.language);
    EXPECT_EQ(other, "") << t.where << " = " << t.text;
  }
}

// Both resource INIs are complete: the same sections with the same keys,
// so no window falls back on an empty caption in one language.
TEST(ShippedResourceIniTest, BothLanguagesHaveTheSameSectionsAndKeys) {
  const auto keys = [](const char* relative) {
    std::map<std::string, std::set<std::string>> out;
    ForEachIniValue(vt::test::SourceDir() / "data" / relative, [&](const std::string& section, const std::string& key,
                                                                   const std::string&) { out[section].insert(key); });
    return out;
  };
  EXPECT_EQ(keys("conf/resource.ini"), keys("app/lang/en/resource.ini"));
}

// The check itself: a word of the other language is found, the neutral
// values and placeholders are not.
TEST(ShippedTextLanguageRuleTest, FindsTheOtherLanguageOnly) {
  EXPECT_EQ(OtherLanguage("体重 65.2 kg、BMI 22.6（Ex）", Language::Japanese), "");
  EXPECT_EQ(OtherLanguage("この期間のデータは __n__ 件、%d 日 (&E)", Language::Japanese), "");
  EXPECT_EQ(OtherLanguage("花子 san", Language::Japanese), "san");
  EXPECT_EQ(OtherLanguage("性別 Male", Language::Japanese), "Male");
  EXPECT_EQ(OtherLanguage("Weight 65.2 kg", Language::English), "");
  EXPECT_EQ(OtherLanguage("Anna 様", Language::English), "Japanese text");
  EXPECT_EQ(OtherLanguage("3/16～3/22", Language::English), "Japanese text");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTextLanguageTest, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<LanguageSet>& info) { return info.param.name; });

}  // namespace
