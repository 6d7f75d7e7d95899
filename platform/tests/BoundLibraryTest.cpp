// Binding a library by name: what is missing is told apart, a failure is
// tried again at the next request, and an unloaded library loads anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempTree.h"
#include "dynlib/BoundLibrary.h"

namespace {

using platform::BindError;

BindError::Missing MissingOf(platform::BoundLibrary& lib, const char* entry) {
  try {
    lib.Entry(entry);
  } catch (const BindError& e) {
    return e.missing();
  }
  ADD_FAILURE() << "no BindError for " << entry;
  return BindError::Missing::Library;
}

TEST(BoundLibrary, TellsMissingLibraryFromMissingEntryAndRetries) {
  vt::test::TempDir empty;
  setenv("VANTREL_LIB_DIR", empty.Path().c_str(), 1);
  platform::BoundLibrary lib("tavo_x64.dll");
  EXPECT_EQ(MissingOf(lib, "Tavo_x64check"), BindError::Missing::Library);

  setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
  EXPECT_NE(lib.Entry("Tavo_x64check"), nullptr) << "installed meanwhile: the next request binds";
  EXPECT_EQ(MissingOf(lib, "NoSuchEntry"), BindError::Missing::Entry);

  lib.Unload();
  setenv("VANTREL_LIB_DIR", empty.Path().c_str(), 1);
  EXPECT_EQ(MissingOf(lib, "Tavo_x64check"), BindError::Missing::Library) << "unloaded: looked for again";
  lib.Unload();
}

}  // namespace
