// A realistic week of the 24-hour activity chart in the shipped Japanese
// look, drawn as the main window draws it (seven frames of 800 x 420),
// compared with its committed reference picture.
#include <gtest/gtest.h>

#include "MarluneFixture.h"
#include "ReferencePicture.h"

TEST(CircadianReference, JapaneseWeekMatchesTheCommittedPicture) {
  TestWindow window(800, 7 * 420);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type5_week.txt").c_str()), 0);
  vt::test::ExpectMatchesReference(window.Image(),
                                   vt::test::SourceDir() / "chartfront/tests/data/ref/type5_week_ja.png");
}
