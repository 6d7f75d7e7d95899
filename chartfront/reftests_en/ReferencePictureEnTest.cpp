// The data view and exercise charts in the shipped English look (their
// English layout, effort words and labels), and the weight-plan and
// body-mass-index charts as the bitmap files take them, compared with
// their committed reference pictures. A process of its own: the library reads graph.cnf
// once, when it is loaded.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "MarluneFixture.h"
#include "ReferencePicture.h"


namespace {
class EnglishReferencePicture : public ::testing::TestWithParam<int> {};
}  // namespace

TEST_P(EnglishReferencePicture, MatchesTheCommittedPicture) {
  const int type = GetParam();
  const bool table = type / 100 == 1;
  TestWindow window(table ? 960 : 640, table ? 640 : 400);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type" + std::to_string(type) + ".txt").c_str()), 0);
  vt::test::ExpectMatchesReference(window.Image(), vt::test::SourceDir() / "chartfront/tests/data/ref/en" /
                                                       ("type" + std::to_string(type) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(DataViewAndExercise, EnglishReferencePicture,
                         ::testing::Values(100, 101, 102, 900, 901, 902));

// A pound-and-mile user's distance chart and evaluation table: miles and
// pounds on the axis and in the table's rows.
TEST(EnglishImperialReferencePicture, DistanceChartAndEvaluationTableSayMiles) {
  ExpectImperialReferences(vt::test::SourceDir() / "chartfront/tests/data/ref/en");
}

TEST(EnglishBitmapReferencePicture, WeightPlanAndBodyMassIndex) {
  ExpectBitmapReferences(vt::test::SourceDir() / "chartfront/tests/data/ref/en");
}
