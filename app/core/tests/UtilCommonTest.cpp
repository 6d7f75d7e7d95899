/*
 * Exercises the general helpers for text, files, folders, paths and child processes against a real
 * file system. Paths are mostly written with backslashes and relative to the application folder,
 * so nearly every call also tests their translation to native paths. The helpers report failure in
 * different ways, which callers must know: a flag, an empty string, an error text, a zero process
 * id or an exception. Temporary folders keep the files apart from those of other runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "TempTree.h"
#include "core/UtilCommon.h"
#include "fs/NativePath.h"

namespace fs = std::filesystem;

namespace {

// "\\" + a native absolute folder in backslash form: its first component
// plays the server, its second the share.
std::string AsNetworkPath(const fs::path& native, int leadingBackslashes) {
  // Dropping the leading slash first leaves the backslash count to the caller: "/tmp/a" with 2
  // becomes "\\tmp\a".
  std::string s = native.string().substr(1);
  for (auto& c : s) c = c == '/' ? '\\' : c;
  return std::string(leadingBackslashes, '\\') + s;
}

}  // namespace

TEST(UtilCommonTest, TextHelpers) {
  // The lengths are passed explicitly because a string built from the bare literal would already
  // end at its first null.
  EXPECT_EQ(TrimNullChar(std::string("\0abc", 4)), "");
  EXPECT_EQ(TrimNullChar(std::string("ab\0c\0", 5)), "ab");
  EXPECT_EQ(TrimNullChar("abc"), "abc");
  struct Case {
    std::string in, kept, removed;
  } cases[] = {
      {"a\r\nb", "a  b", "ab"},
      {"\r\r\n\n", "    ", ""},
      {"a\rb\nc", "a b c", "abc"},
      {"plain", "plain", "plain"},
  };
  // Replacement works character by character, so "\r\n" becomes two blanks and the text keeps its
  // length.
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceCrLf(c.in, kFalse), c.kept);
    EXPECT_EQ(ReplaceCrLf(c.in, kTrue), c.removed);
  }
}

TEST(UtilCommonTest, FileExistenceAndWildcards) {
  vt::test::TempTree tree;
  tree.Write("temp/123_INT.tmp", "x");
  tree.Write("temp/.hidden", "x");
  tree.Write("temp/[a].txt", "x");
  EXPECT_EQ(IsFileExist("..\\temp\\123_INT.tmp"), kTrue);
  EXPECT_EQ(IsFileExist("../temp/123_INT.tmp"), kTrue);
  EXPECT_EQ(IsFileExist("..\\temp"), kFalse);  // a folder
  EXPECT_EQ(IsFileExist("..\\temp\\*.*"), kTrue);
  EXPECT_EQ(IsFileExist("..\\temp\\1?3_*"), kTrue);
  EXPECT_EQ(IsFileExist("..\\temp\\*.bmp"), kFalse);
  // Brackets are ordinary characters here. Read as a character class, "[a]*" would ask for names
  // starting with "a", and the folder has none.
  EXPECT_EQ(IsFileExist("..\\temp\\[a]*"), kTrue);
  EXPECT_EQ(IsFileExist("..\\temp\\[b]*"), kFalse);
  // A name with a leading point is not found even when it is spelled out in full.
  EXPECT_EQ(IsFileExist("..\\temp\\.hidden"), kFalse);
  EXPECT_EQ(IsFileExist("..\\log\\*.*"), kFalse);  // empty folder
  EXPECT_EQ(IsFileExist("..\\nofolder\\*.*"), kFalse);
  EXPECT_EQ(IsFileExist(""), kFalse);
  EXPECT_EQ(IsPathExist("..\\temp"), kTrue);
  EXPECT_EQ(IsPathExist("..\\temp\\123_INT.tmp"), kTrue);
  EXPECT_EQ(IsPathExist("..\\none"), kFalse);
}

// The argument is passed by reference and may change: an empty name comes back as ".". A file
// already bearing the name is left alone without an error, but a missing parent throws.
TEST(UtilCommonTest, MakeFolderMakesOneLevel) {
  vt::test::TempTree tree;
  std::string empty;
  MakeFolder(empty);
  EXPECT_EQ(empty, ".");

  tree.Write("temp/file", "x");
  std::string file = "..\\temp\\file";
  EXPECT_NO_THROW(MakeFolder(file));
  EXPECT_TRUE(fs::is_regular_file(tree.Root() / "temp" / "file"));

  std::string one = "..\\temp\\new";
  MakeFolder(one);
  EXPECT_TRUE(fs::is_directory(tree.Root() / "temp" / "new"));

  std::string deep = "..\\temp\\a\\b";
  EXPECT_THROW(MakeFolder(deep), fs::filesystem_error);  // the caller handles it
}

TEST(UtilCommonTest, CreateFolderPathMakesEveryMissingLevel) {
  vt::test::TempTree tree;
  std::string error;
  CreateFolderPath("..\\temp\\sim\\out", error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(fs::is_directory(tree.Root() / "temp" / "sim" / "out"));
  CreateFolderPath("..\\temp\\sim\\out\\", error);  // already there
  EXPECT_EQ(error, "");
  CreateFolderPath((tree.Root() / "temp" / "native" / "form").string(), error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(fs::is_directory(tree.Root() / "temp" / "native" / "form"));

  tree.Write("temp/blocker", "x");
  // A file stands where a folder is needed, so the failure is reported in the error text and
  // nothing is made below it.
  CreateFolderPath("..\\temp\\blocker\\below\\deeper", error);
  EXPECT_NE(error, "");
  EXPECT_FALSE(fs::exists(tree.Root() / "temp" / "blocker" / "below"));
}

TEST(UtilCommonTest, CreateFolderPathOnNetworkPaths) {
  vt::test::TempDir dir;  // <tmp>/vantrel-tmp-XXXXXX: "server" and "share" both exist
  const fs::path share = dir.Path();
  std::string error;

  // Four leading backslashes, as left by escaping a path twice, must lead to the same folder as
  // two.
  CreateFolderPath(AsNetworkPath(share, 4) + "\\one", error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(fs::is_directory(share / "one"));

  // A share that is not there, right below the "server" (the first folder of
  // the temp path, however deep that path is), named after this test's own
  // folder so that no other run can have made it.
  const fs::path server = fs::path("/") / *std::next(share.begin());
  // The first element of an absolute path is the root, so the next one is the folder that plays
  // the server.
  const fs::path missingShare = server / ("vantrel-no-such-share-" + share.filename().string());
  // Folders are made below a share, but the share itself is not created when it is missing.
  CreateFolderPath(AsNetworkPath(missingShare, 2) + "\\one", error);
  EXPECT_FALSE(fs::exists(missingShare));

  // A server name alone has no folder to make, and ends without an error text.
  CreateFolderPath("\\\\serveronly", error);
  CreateFolderPath("\\\\server", error);
  EXPECT_EQ(error, "");
}

TEST(UtilCommonTest, TempFileNames) {
  vt::test::TempTree tree;
  const std::string a = MakeTempFileName("..\\temp\\", "201_INT");
  const std::string b = MakeTempFileName("..\\temp", "HED");
  ASSERT_NE(a, "");
  ASSERT_NE(b, "");
  EXPECT_NE(a, b);
  // The prefix is checked by its first three characters, "201", and not by the full "201_INT". The
  // second call shows that a missing final backslash is added.
  EXPECT_EQ(a.rfind("..\\temp\\201", 0), 0u) << a;
  EXPECT_EQ(b.rfind("..\\temp\\HED", 0), 0u) << b;
  EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
  EXPECT_EQ(IsFileExist(a), kTrue);  // made at once, empty
  // The returned name keeps its backslashes and needs translating before the standard library can
  // open it.
  EXPECT_EQ(fs::file_size(platform::NativePath(b)), 0u);
  EXPECT_EQ(MakeTempFileName("..\\nofolder", "HED"), "");
}

TEST(UtilCommonTest, AbsoluteAndFullPaths) {
  vt::test::TempTree tree;
  EXPECT_EQ(GetAbsolutePath("..\\temp\\x.txt"), fs::absolute(tree.Root() / "temp" / "x.txt").lexically_normal().string());
  EXPECT_EQ(GetFullPath("..\\help\\ERROR_DB.pdf"), GetAbsolutePath("../help/ERROR_DB.pdf"));
  // A closing separator is dropped, except for the root, where it is the whole path.
  EXPECT_EQ(GetFullPath("..\\temp\\"), GetAbsolutePath("..\\temp"));
  EXPECT_EQ(GetFullPath("/"), "/");
  EXPECT_EQ(GetFullPath(""), "");
  EXPECT_EQ(GetFullPath(std::string(600, 'a')), "");

  // The current folder belongs to the whole process, so it is put back before the tree is removed.
  const fs::path before = fs::current_path();
  ChangeCurrentDir(GetAbsolutePath("..\\temp"));
  // Resolves links on both sides, since the temp folder may itself be reached through one.
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(tree.Root() / "temp"));
  fs::current_path(before);
  EXPECT_THROW(ChangeCurrentDir("..\\nofolder"), fs::filesystem_error);
}

TEST(UtilCommonTest, StartAndWaitForAProgram) {
  vt::test::TempDir dir;
  const std::string marker = dir / "done";
  // The marker appears after a delay, so finding it proves that the wait lasted until the program
  // ended.
  const std::int32_t pid = StartProgram("/bin/sh", {"-c", "sleep 0.2; touch '" + marker + "'"});
  ASSERT_GT(pid, 0);
  WaitForProcess(pid, -1);
  EXPECT_TRUE(fs::exists(marker));
  // Signal 0 delivers nothing and just asks whether the process exists. A zombie would still
  // answer with 0.
  EXPECT_NE(kill(pid, 0), 0);  // ended and reaped, no zombie left

  const std::int32_t slow = StartProgram("sleep", {"5"});
  ASSERT_GT(slow, 0);
  WaitForProcess(slow, 50);  // times out, returns
  EXPECT_EQ(kill(slow, 0), 0);
  kill(slow, SIGKILL);
  // A killed child still has to be collected, or it would stay behind as a zombie.
  WaitForProcess(slow, -1);

  // A failed start gives 0, and the wait below accepts that value, so a caller can pass the result
  // straight on.
  EXPECT_EQ(StartProgram("..\\no\\such\\program"), 0);
  WaitForProcess(0, -1);  // no process: returns at once
  WaitForProcess(-5, -1);
}
