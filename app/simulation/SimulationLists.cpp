/*
 * Builds the dialog's choice lists from numbered resource texts, pairing each caption with a
 * whole-number value. One filling routine serves all the lists, and the kind of datum decides
 * where the value comes from and how it is scaled. Bad values are logged and left out, so one
 * faulty entry does not lose the list.
 */
#include "simulation/SimulationLists.h"

#include <stdexcept>

#include "core/NumberText.h"
#include "core/TraceLog.h"

namespace {

constexpr int kPeriodKeys = 26;

// Tenths keeps one decimal in an integer, so "1.5" becomes 15. OwnText takes the number from the
// caption itself and needs no second key.
enum class Datum { Whole, Tenths, OwnText };

// One numbered list: entries keyWord0 .. keyWord<last>.
void FillList(const ResourceText& text, const char* keyWord, int last, const char* datumKey, Datum kind,
              ListEntries& entries, std::vector<std::string>* units = nullptr) {
  entries.clear();
  for (int n = 0; n <= last; ++n) {
    const std::string n_text = std::to_string(n);
    const std::string entry = text(keyWord + n_text);
    // A gap is skipped and does not end the list, so a position in the list can differ from the
    // key's number.
    if (entry.empty()) continue;
    const std::string key = kind == Datum::OwnText ? keyWord + n_text : datumKey + n_text;
    const std::string value = kind == Datum::OwnText ? entry : text(key);
    std::int32_t datum = 0;
    try {
      datum = kind == Datum::Tenths ? ToWholeNumber(ParseNumberText(value) * 10.0) : ParseWholeNumber(value);
    } catch (const std::exception&) {
      WriteTraceLog("1", "SetCaption", "not a number: SIMULATION," + key + "=" + value);
      continue;
    }
    entries.push_back({entry, datum});
    // Reached only after the entry was added, which keeps the units at the same positions as the
    // foods.
    if (units) units->push_back(text(std::string("FOOD_UNIT") + n_text));
  }
}

}  // namespace

SimulationLists LoadSimulationLists(const ResourceText& text) {
  SimulationLists lists;
  FillList(text, "PERIOD", kPeriodKeys - 1, "PERIOD_MONTHVAL", Datum::Whole, lists.periods);
  FillList(text, "FOOD_NAME", 9, "FOOD_CAL", Datum::Whole, lists.foods, &lists.foodUnits);
  FillList(text, "FOOD_AMOUNT", 9, "FOOD_AMOUNT_VAL", Datum::Tenths, lists.amounts);
  FillList(text, "DIET_CAL", 24, "", Datum::OwnText, lists.dietCals);
  FillList(text, "ACTIVITY", 9, "ACTIVITY_VAL", Datum::Tenths, lists.activities);
  try {
    const std::int32_t position = ParseWholeNumber(text("PERIOD_DEFALT"));
    // The default is a position in the loaded list, not a key number, so the periods must be
    // filled first. A position outside the list is ignored.
    if (position >= 0 && position < static_cast<std::int32_t>(lists.periods.size())) lists.periodDefault = position;
  } catch (const std::exception&) {
    WriteTraceLog("1", "SetCaption", "not a number: SIMULATION,PERIOD_DEFALT");
  }
  return lists;
}
