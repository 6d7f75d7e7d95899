#pragma once
// The checks of the plan's three weight boxes when the user leaves one:
// the box is rewritten in the dialog's precision and the other box that
// depends on it (the loss from start and target, the target from start and
// loss) is recomputed. Weights are kilograms ("##0.0") or whole pounds.
#include <optional>
#include <string>

struct WeightBoxCheck {
  std::optional<std::string> refusal;  // message key; the box keeps the focus
  std::string box;                     // the left box's text after the check
  std::optional<std::string> loss;     // the loss box's new text
  std::optional<std::string> target;   // the target box's new text
};

WeightBoxCheck CheckStartWeightBox(const std::string& start, const std::string& target, bool pounds);
WeightBoxCheck CheckLossWeightBox(const std::string& loss, const std::string& start, bool pounds);
WeightBoxCheck CheckTargetWeightBox(const std::string& target, const std::string& start, bool pounds);

// The weight as the dialog shows it: "##0" in pounds, "##0.0" in kilograms.
std::string WeightText(double weight, bool pounds);
