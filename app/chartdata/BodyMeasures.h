#pragma once
// Body measures the charts and the weight-loss plan compute: the basal
// metabolism reference table and the body-mass index.
#include <string>

// Basal metabolism in kcal per kg and day for sex ("0" male) and age; 0 when
// the table has no row for the age.
double GetBasalMetabolismStd(const std::string& sex, const std::string& age);
// weight * 10000 / height^2 rounded to one decimal by RoundNumber; 0 when
// the weight is 0. A height of 0 with a weight raises std::domain_error.
double GetBMI(double heightCm, double weightKg);
