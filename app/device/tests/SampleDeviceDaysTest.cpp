// The sample devices record days a person can record: every day of every
// sample, as the generator places it on the device.
#include <gtest/gtest.h>

#include "DeviceImage.h"
#include "PhysicalDay.h"

TEST(SampleDeviceDaysTest, EverySampleDayIsPhysicallyConsistent) {
  for (const devimage::Sample& sample : devimage::SampleDescriptions()) {
    const devimage::BuiltImage image = devimage::BuildImage(sample.description);
    const devimage::Kind kind = sample.description.kind;
    const bool vero = kind != devimage::Kind::KR;
    const bool ownExercise = kind == devimage::Kind::VeroTQ || kind == devimage::Kind::VeroZN;
    vt::test::PhysicalDay previous;
    for (std::size_t i = 0; i < image.days.size(); ++i) {
      const devimage::DayContent& c = image.days[i].content;
      vt::test::PhysicalDay d;
      d.dayNumber = static_cast<std::int32_t>(i);
      for (int level = 0; level <= 9; ++level) d.levelEpochs[level] = c.levelCounts[level];
      std::int64_t moderateOrMore = 0;
      for (int level = 4; level <= 9; ++level) moderateOrMore += c.levelCounts[level];
      // A KR device keeps no activity time of its own: the program stores
      // the epochs of levels 4 to 9. Nor an exercise amount: the program
      // computes it from those epochs.
      d.activityEpochs = vero ? c.accumulationTime : moderateOrMore;
      d.exercise = ownExercise ? c.exercise / 10.0 : 3.6 * moderateOrMore / 15.0 / 60.0;
      d.steps = c.steps;
      d.distanceKm = vero ? c.distance / 10.0 : -1;
      d.activityKcal = c.activityCal;
      d.totalKcal = c.totalCal;
      d.weightKg = c.weight + (vero ? c.weightDecimal / 10.0 : 0);
      EXPECT_EQ(vt::test::PhysicalFaults(d, i ? &previous : nullptr), "") << sample.name << " day " << i + 1;
      previous = d;
    }
  }
}
