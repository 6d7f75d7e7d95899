#pragma once
// The saved weight-loss plan of a user: read by the dialog, the plan chart
// window and the chart data; written by the dialog's Save.
#include <string>

#include "plan/SimulationData.h"

// The plan's 14 fields from the user's GENERAL_DATA rows of item "IT007";
// fields without a row stay empty, also when the rows cannot be read.
SimulationData GetSimulationData(const std::string& userId);

// Replaces the plan of the user in field 0 by its 14 rows dated today (the
// clock seam), in one transaction: on any failure the earlier plan stays
// whole and the result is false.
bool SetSimulationData(const SimulationData& plan);

// A weight text to the other unit: to whole pounds (flag not 0) or whole
// kilograms; a blank text reads as 0. Throws std::invalid_argument for a
// text that is not a number.
std::string ConvertWeightUnit(const std::string& weight, short toPounds);
