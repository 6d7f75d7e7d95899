/*
 * Routes failure messages through one replaceable pointer, falling back to a reporter that shows
 * message boxes. Callers fetch the reporter through GetFailureReporter, so an installation takes
 * effect from the next fetch.
 */
#include "core/FailureReporter.h"

#include "core/QVMessageDialog.h"
#include "seams/MessageBoxes.h"
#include "seams/StateReset.h"

namespace {

constexpr const char* kProgramTitle = "Vantrel";

class BoxReporter : public FailureReporter {
 public:
  void Message(const std::string& key, const std::string& extraText) override {
    MessageDialog(key, extraText, kFalse);
  }
  void Text(const std::string& text) override {
    platform::BoxRequest box;
    box.title = kProgramTitle;
    box.text = text;
    platform::GetMessageBoxes().Show(box);
  }
  void ErrorText(const std::string& text) override {
    platform::BoxRequest box;
    box.text = text;
    box.icon = platform::BoxIcon::Error;
    platform::GetMessageBoxes().Show(box);
  }
};

// Not owned: nothing here deletes it, so whoever installs a reporter must uninstall it before
// destroying it.
FailureReporter* g_installed = nullptr;

void ResetFailureReporter() { g_installed = nullptr; }

// The variable exists so that its initialiser registers the reset during static initialisation.
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset(ResetFailureReporter);

}  // namespace

FailureReporter& BoxFailureReporter() {
  static BoxReporter reporter;
  return reporter;
}

FailureReporter& GetFailureReporter() { return g_installed ? *g_installed : BoxFailureReporter(); }

void InstallFailureReporter(FailureReporter* reporter) { g_installed = reporter; }
