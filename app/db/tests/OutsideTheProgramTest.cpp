// The README's way to read one's own database outside the program, tried as
// written: the command lines of its section "Your data outside Vantrel" run
// in one shell against a database the set-up made, with users and days
// stored by the program's own writers; and the queries its text names stop
// on the program's collation, or work with the additions it gives.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ShellCommand.h"
#include "TempTree.h"
#include "db/QVDBAccess.h"
#include "testsupport/db/TestDatabase.h"
#include "testsupport/db/UserFixtures.h"

namespace {

constexpr const char* kHeading = "## Your data outside Vantrel";
constexpr const char* kStopsOnTheCollation = "Error: no such collation sequence: ORDINARY";

std::string ReadmeSection() {
  const std::string readme = vt::test::ReadFile(vt::test::SourceDir() / "README.md");
  const auto from = readme.find(std::string("\n") + kHeading + "\n");
  if (from == std::string::npos) return "";
  const auto to = readme.find("\n## ", from + 1);
  return readme.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The section's command lines (indented by four blanks), as a script.
std::vector<std::string> CommandLines(const std::string& section) {
  std::vector<std::string> lines;
  std::istringstream in(section);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("    ", 0) == 0) lines.push_back(line.substr(4));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// The text as one line, every run of blanks and line ends one blank.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

// A database the set-up made, holding two users (the instructor aside) and
// days of both, closed as the README asks.
class DataOutsideTheProgram : public testing::Test {
 protected:
  void SetUp() override {
    vt::test::AddUser({"U000000001", "G000000001", "Chie", "", "Sato"});
    vt::test::AddUser({"U000000002", "G000000001", "aki", "", "abe"});
    vt::test::AddDay(db_, "R000000001", "1", "U000000001", "20261103");
    vt::test::AddDay(db_, "R000000002", "1", "U000000001", "20261102");
    vt::test::AddDay(db_, "R000000001", "2", "U000000001", "20261104");
    vt::test::AddDay(db_, "R000000003", "1", "U000000002", "20261101");
    QVDB_Close();
    ASSERT_FALSE(CommandLines(section_).empty()) << "no command lines under \"" << kHeading << "\" in README.md";
  }

  // `script` run by bash -e in the user's home, with VANTREL_HOME naming
  // the installation.
  vt::test::CommandResult Run(const std::string& script) {
    vt::test::WriteFile(home_.Path() / "commands.sh", script);
    return vt::test::RunShellCommand("cd " + vt::test::ShellQuoted(home_.Path().string()) +
                                     " && env VANTREL_HOME=" + vt::test::ShellQuoted(db_.Tree().Root().string()) +
                                     " HOME=" + vt::test::ShellQuoted(home_.Path().string()) +
                                     " bash -e commands.sh 2>&1 </dev/null");
  }

  // The section's lines up to its first sqlcipher command: the folder and
  // the key.
  std::string Opening() const {
    std::string out;
    for (const auto& line : CommandLines(section_)) {
      if (line.rfind("sqlcipher", 0) == 0) break;
      out += line + "\n";
    }
    return out;
  }

  vt::test::InstalledDatabase db_;
  vt::test::TempDir home_;
  const std::string section_ = ReadmeSection();
};

TEST_F(DataOutsideTheProgram, TheCommandsListTheUsersAndWriteOnesDaysAsShown) {
  const vt::test::CommandResult run = Run(Joined(CommandLines(section_)));
  ASSERT_EQ(run.status, 0) << run.output;
  // Names without their padding, by last name without regard to case (the
  // instructor's is empty).
  EXPECT_EQ(run.output,
            "USER_ID|FIRST_NAME|LAST_NAME\n"
            "U999999999|Instructor|\n"
            "U000000002|aki|abe\n"
            "U000000001|Chie|Sato\n");
  const std::string csv = vt::test::ReadFile(home_.Path() / "vantrel-days-U000000001.csv");
  std::vector<std::string> rows;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 4u) << csv;
  EXPECT_EQ(rows[0].rfind("RECEIVE_ID,SEQ_NUM,", 0), 0u) << rows[0];
  // By date, each with its download; values as stored, padded with blanks.
  const char* const days[][2] = {
      {"R000000002,", ",20261102,"}, {"R000000001,", ",20261103,"}, {"R000000001,", ",20261104,"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i + 1].rfind(days[i][0], 0), 0u) << rows[i + 1];
    EXPECT_NE(rows[i + 1].find(days[i][1]), std::string::npos) << rows[i + 1];
    EXPECT_NE(rows[i + 1].find(",U000000001,"), std::string::npos) << rows[i + 1];
  }
}

TEST_F(DataOutsideTheProgram, TheQueriesTheTextNamesStopOnTheProgramsCollationOrWorkWithItsAdditions) {
  const std::string text = OneLine(section_);
  EXPECT_NE(text.find(kStopsOnTheCollation), std::string::npos) << "README.md quotes the failure as it reads";
  struct Case {
    const char* named;  // as the text names it
    const char* query;
    const char* answer;  // the output, or the failure
  } cases[] = {
      {"WHERE USER_ID = 'U000000001'", "SELECT USER_ID FROM USER NOT INDEXED WHERE USER_ID = 'U000000001'",
       kStopsOnTheCollation},
      {"ORDER BY LAST_NAME", "SELECT USER_ID FROM USER NOT INDEXED ORDER BY LAST_NAME", kStopsOnTheCollation},
      {"min(USER_ID)", "SELECT min(USER_ID) FROM USER NOT INDEXED", kStopsOnTheCollation},
      {"SELECT USER_ID FROM USER", "SELECT USER_ID FROM USER", kStopsOnTheCollation},
      {"count(*)", "SELECT count(*) FROM DAY_MEASUREMENT NOT INDEXED", kStopsOnTheCollation},
      {"SELECT count(*) FROM DAY_MEASUREMENT NOT INDEXED WHERE USER_ID = 'U000000001' COLLATE BINARY",
       "SELECT count(*) FROM DAY_MEASUREMENT NOT INDEXED WHERE USER_ID = 'U000000001' COLLATE BINARY", "3"},
      {"COLLATE RTRIM", "SELECT USER_ID FROM USER NOT INDEXED WHERE FIRST_NAME = 'Chie' COLLATE RTRIM", "U000000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_NE(text.find(std::string("`") + c.named + "`"), std::string::npos) << "README.md names it";
    const vt::test::CommandResult run =
        Run(Opening() + "sqlcipher -cmd \"PRAGMA key = '$KEY';\" data/mdb/ZOLT.mdb \"" + c.query + ";\"\n");
    EXPECT_EQ(run.output, std::string(c.answer) + "\n");
    EXPECT_EQ(run.status, c.answer == kStopsOnTheCollation ? 1 : 0);
  }
}

}  // namespace
