// A realistic week of the 24-hour activity chart in the shipped English
// look (its own process: the library reads graph.cnf once, when it loads),
// drawn as the main window draws it and compared with its reference picture.
#include <gtest/gtest.h>

#include "MarluneFixture.h"
#include "ReferencePicture.h"


TEST(CircadianReference, EnglishWeekMatchesTheCommittedPicture) {
  TestWindow window(800, 7 * 420);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type5_week.txt").c_str()), 0);
  vt::test::ExpectMatchesReference(window.Image(),
                                   vt::test::SourceDir() / "chartfront/tests/data/ref/type5_week_en.png");
}
