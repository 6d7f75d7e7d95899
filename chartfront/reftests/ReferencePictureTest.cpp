// Every chart type rendered through the real library, in the shipped
// Japanese look, from a golden interface file and compared with its
// committed reference picture, so a change that moves the picture is seen;
// the weight-plan and body-mass-index charts as the bitmap files take them.
// VT_UPDATE_REFERENCES=1 rewrites the references (then look at them before
// committing).
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "MarluneFixture.h"
#include "ReferencePicture.h"

const char* const kFixtureGraphConf = "data/conf/graph.cnf";

namespace {

std::filesystem::path Reference(int type) {
  return vt::test::SourceDir() / "chartfront/tests/data/ref" / ("type" + std::to_string(type) + ".png");
}

class ReferencePicture : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ReferencePicture, MatchesTheCommittedPicture) {
  const int type = GetParam();
  // The evaluation table wants the room of a full chart window.
  const bool table = type / 100 == 1;
  TestWindow window(table ? 960 : 640, table ? 640 : 400);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type" + std::to_string(type) + ".txt").c_str()), 0);
  vt::test::ExpectMatchesReference(window.Image(), Reference(type));
}

INSTANTIATE_TEST_SUITE_P(BarTypes, ReferencePicture,
                         ::testing::Values(200, 201, 202, 300, 301, 302, 400, 401, 402, 500, 501, 502, 600, 601,
                                           602),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(DataViewAndExercise, ReferencePicture, ::testing::Values(100, 101, 102, 900, 901, 902),
                         ::testing::PrintToStringParamName());

// A pound-and-mile user's distance chart and evaluation table: miles and
// pounds on the axis and in the table's rows.
TEST(ImperialReferencePicture, DistanceChartAndEvaluationTableSayMiles) {
  ExpectImperialReferences(vt::test::SourceDir() / "chartfront/tests/data/ref");
}

TEST(BitmapReferencePicture, WeightPlanAndBodyMassIndex) {
  ExpectBitmapReferences(vt::test::SourceDir() / "chartfront/tests/data/ref");
}
