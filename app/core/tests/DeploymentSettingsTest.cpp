/*
 * Follows the database password through an installation's life: empty until it is drawn, then
 * eight lower-case letters in a file only its owner can read, and unchanged by later calls. The
 * steps build on one another, so their order matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"

namespace fs = std::filesystem;

TEST(DeploymentSettingsTest, PasswordIsDrawnOnceAndKeptPrivate) {
  ResetSharedStateForTests();
  vt::test::TempTree tree;
  const fs::path file = tree.Root() / "conf" / "deploy.cnf";
  EXPECT_EQ(DeploymentSettingsPath(), "..\\conf\\deploy.cnf");  // before config.cnf is found
  EXPECT_EQ(DefaultDatabasePassword(), "");

  ASSERT_TRUE(EnsureDeploymentPassword());
  const std::string password = DefaultDatabasePassword();
  ASSERT_EQ(password.size(), 8u);
  for (char c : password) EXPECT_TRUE(c >= 'a' && c <= 'z') << password;
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  ASSERT_TRUE(EnsureDeploymentPassword());  // existing file is kept
  EXPECT_EQ(DefaultDatabasePassword(), password);

  ASSERT_EQ(Ini_InitConfigPath(), kTrue);
  EXPECT_EQ(DeploymentSettingsPath(), "..\\conf\\deploy.cnf");
  EXPECT_EQ(DefaultDatabasePassword(), password);

  // Another installation draws another password.
  vt::test::TempTree other;
  // The settings path is relative, so after the reset it leads to the new tree, where no password
  // has been drawn yet.
  ResetSharedStateForTests();
  ASSERT_TRUE(EnsureDeploymentPassword());
  EXPECT_NE(DefaultDatabasePassword(), password);

  // Nowhere to write it: no password.
  fs::remove_all(other.Conf());
  // Removing conf took the drawn password's file with it, so the read below finds nothing either.
  EXPECT_FALSE(EnsureDeploymentPassword());
  EXPECT_EQ(DefaultDatabasePassword(), "");
  ResetSharedStateForTests();
}
