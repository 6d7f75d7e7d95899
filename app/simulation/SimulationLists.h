#pragma once
// The numbered lists of the weight-loss dialog, read from its resource
// section: periods, foods with their units, food amounts, daily kcal
// reductions and activities. Each entry carries its own item datum.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ListEntry {
  std::string text;
  std::int32_t datum = 0;
};
using ListEntries = std::vector<ListEntry>;

struct SimulationLists {
  ListEntries periods;     // datum: months
  ListEntries foods;       // datum: kcal of one unit
  std::vector<std::string> foodUnits;  // the unit text of each food, in food order
  ListEntries amounts;     // datum: amount x 10
  ListEntries dietCals;    // datum: the kcal of the entry
  ListEntries activities;  // datum: METs x 10 (the same entries in all three activity lists)
  int periodDefault = 0;   // the selected period position
};

// A text of the resource section by key ("" when missing).
using ResourceText = std::function<std::string(const std::string& key)>;

// Fills the lists from keys PERIOD0.., FOOD_NAME0.., FOOD_AMOUNT0..,
// DIET_CAL0.., ACTIVITY0.. with their datum keys. A missing or empty text
// adds no entry; an entry whose datum is not a number is left out and
// traced, naming its key. PERIOD_DEFALT selects the default period when it
// names an entry of the list, otherwise the first.
SimulationLists LoadSimulationLists(const ResourceText& text);
