#pragma once
// The saved weight-loss plan of a user, as the chart data reads it.
#include <string>

#include "simulation/SimulationData.h"

// The plan's 14 fields from the user's GENERAL_DATA rows of item "IT007";
// fields without a row stay empty, also when the rows cannot be read.
SimulationData GetSimulationData(const std::string& userId);
