/*
 * Checks one weight box against the others and returns what the dialog should show next. Each
 * check starts from the typed text, replaces it with the formatted number once it parses, and then
 * either names a refusal or fills in the dependent box. Nothing is stored between calls, so the
 * caller applies the result.
 */
#include "simulation/PlanInputs.h"

#include <exception>

#include "core/CheckCommon.h"
#include "core/NumberText.h"
#include "simulation/PlanLimits.h"

namespace {

// A start weight up to this value leaves the loss and the target unchecked.
constexpr double kNoStartWeight = 0.1;

int Decimals(bool pounds) { return pounds ? 0 : 1; }

// Run before ParseNumberText on the box being checked, so bad typing becomes a refusal and not an
// exception.
bool IsNumber(const std::string& text) { return IsNumberBoxText(text, kFalse) != kFalse; }

// The other box's number, or nothing when it holds none.
std::optional<double> NumberIn(const std::string& text) {
  try {
    return ParseNumberText(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Works on a copy, so a refusal keeps the box text and any loss already filled in.
WeightBoxCheck Refuse(WeightBoxCheck check, const char* key) {
  check.refusal = key;
  return check;
}

}  // namespace

std::string WeightText(double weight, bool pounds) { return FormatDecimals(weight, Decimals(pounds)); }

WeightBoxCheck CheckStartWeightBox(const std::string& start, const std::string& target, bool pounds) {
  WeightBoxCheck check{std::nullopt, start, std::nullopt, std::nullopt};
  if (!IsNumber(start)) return Refuse(check, "DSIM-I-0002");
  const double s = ParseNumberText(start);
  check.box = WeightText(s, pounds);
  // The range is tested on the number as typed, not on its rounded form. An unreadable target is
  // no refusal; the loss is then left unset.
  if (!StartWeightInRange(s, pounds)) return Refuse(check, "DSIM-I-0004");
  if (const auto t = NumberIn(target)) check.loss = WeightText(DisplayRound(s, Decimals(pounds)) - *t, pounds);
  return check;
}

WeightBoxCheck CheckLossWeightBox(const std::string& loss, const std::string& start, bool pounds) {
  WeightBoxCheck check{std::nullopt, loss, std::nullopt, std::nullopt};
  if (!IsNumber(loss)) return Refuse(check, "DSIM-I-0002");
  const double l = ParseNumberText(loss);
  check.box = WeightText(l, pounds);
  const auto s = NumberIn(start);
  // Without a usable start weight there is nothing to compare with, so the box is accepted and the
  // target stays unset.
  if (!s || *s <= kNoStartWeight) return check;
  if (l <= 0) return Refuse(check, "DSIM-I-0002");
  if (l > kHighestLossWeight) return Refuse(check, "DSIM-I-0004");
  if (*s <= l) return Refuse(check, "DSIM-I-0003");
  // A start of 80.0 and a loss of 5.5 give a target of 74.5.
  check.target = WeightText(DisplayRound(*s, Decimals(pounds)) - l, pounds);
  return check;
}

WeightBoxCheck CheckTargetWeightBox(const std::string& target, const std::string& start, bool pounds) {
  WeightBoxCheck check{std::nullopt, target, std::nullopt, std::nullopt};
  if (!IsNumber(target)) return Refuse(check, "DSIM-I-0002");
  // Rounded at once, so the comparisons below use the same value the box shows.
  const double t = DisplayRound(ParseNumberText(target), Decimals(pounds));
  check.box = WeightText(t, pounds);
  const auto s = NumberIn(start);
  if (!s || *s <= kNoStartWeight) return check;
  if (t <= 0) return Refuse(check, "DSIM-I-0002");
  if (*s <= t) return Refuse(check, "DSIM-I-0003");
  const double loss = DisplayRound(*s, Decimals(pounds)) - t;
  check.loss = WeightText(loss, pounds);
  // The loss is already set, so this refusal still carries it. Rounding again removes the binary
  // residue of the subtraction, which could otherwise push an exact 200 over the limit.
  if (DisplayRound(loss, Decimals(pounds)) > kHighestLossWeight) return Refuse(check, "DSIM-I-0004");
  return check;
}
