/*
 * Checks reading and writing of INI files through real files in a temporary folder. Values written
 * by one call are read back by the next, and the file's bytes are compared as well, so both the
 * lookup rules and the layout after an edit are fixed here.
 */
#include <gtest/gtest.h>

#include "TempTree.h"
#include "profile/ProfileFile.h"

using namespace platform;

TEST(ProfileFile, ReadsWithProfileSemantics) {
  vt::test::TempDir dir;
  const std::string f = dir / "a.ini";
  vt::test::WriteFile(f,
                      "; comment\r\n[System]\r\n  Key1 =  spaced value  \r\nQ=\"quoted\"\r\n"
                      "N=42abc\r\nNeg=-7\r\nWord=abc\r\n[Other]\r\nKey1=other\r\n");
  // Section and key match without regard to case; blanks around a value and its enclosing quotes
  // are dropped. A missing key or section gives the default.
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"SYSTEM", "key1", "spaced value"}, {"system", "Q", "quoted"}, {"Other", "KEY1", "other"},
      {"System", "missing", "dflt"},      {"Nope", "Key1", "dflt"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProfileGetString(f, c.section, c.key, "dflt"), c.expected) << c.key;
  EXPECT_EQ(ProfileGetInt(f, "System", "N", 9), 42);
  EXPECT_EQ(ProfileGetInt(f, "System", "Neg", 9), -7);
  // The default 9 is for a missing key only: "42abc" gives its leading number 42, and "abc", which
  // has none, gives 0.
  EXPECT_EQ(ProfileGetInt(f, "System", "Word", 9), 0);
  EXPECT_EQ(ProfileGetInt(f, "System", "Missing", 9), 9);
  EXPECT_EQ(ProfileGetString(dir / "none.ini", "S", "K", ""), "");
}

TEST(ProfileFile, LongValueComesBackCutOnACharacterBoundary) {
  vt::test::TempDir dir;
  const std::string f = dir / "long.ini";
  ProfileWriteString(f, "S", "Ascii", std::string(300, 'x'));
  EXPECT_EQ(ProfileGetString(f, "S", "Ascii", ""), std::string(255, 'x'));
  std::string kana;
  for (int i = 0; i < 300; ++i) kana += "\xe3\x81\x82";  // U+3042
  ProfileWriteString(f, "S", "Kana", kana);
  // The limit of 255 counts characters, not bytes: 300 kana of 3 bytes each come back as 765
  // bytes, with none split.
  EXPECT_EQ(ProfileGetString(f, "S", "Kana", ""), kana.substr(0, 255 * 3));
}

TEST(ProfileFile, WritesAreSeenAtOnceAndKeepTheRestOfTheFile) {
  vt::test::TempDir dir;
  const std::string f = dir / "w.ini";
  vt::test::WriteFile(f, "; keep me\n[A]\nx=1\ny=2\n\n[B]\nz=3\n");
  EXPECT_NE(ProfileWriteString(f, "a", "X", "10"), 0);
  EXPECT_EQ(ProfileGetString(f, "A", "x", ""), "10");
  ProfileWriteString(f, "A", "new", "n");
  ProfileWriteString(f, "C", "k", "v");
  // The changed line keeps its spelling "x" though "X" was written. A new key goes after the last
  // one of its section, before the blank line; a new section goes to the end.
  EXPECT_EQ(vt::test::ReadFile(f), "; keep me\n[A]\nx=10\ny=2\nnew=n\n\n[B]\nz=3\n\n[C]\nk=v\n");
  EXPECT_EQ(ProfileWriteString(dir / "missing-folder/x.ini", "S", "K", "V"), 0);
}
