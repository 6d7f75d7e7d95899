#pragma once
// Where what the user is to be told of a failure goes: the database and
// batch layers call the installed reporter, the chart and plan steps return
// notices that their window hands to it; none raises a box itself. The
// window side installs its reporter at start; until then, and in tests, the
// box reporter shows the program's boxes through the message-box seam.
#include <string>

class FailureReporter {
 public:
  virtual ~FailureReporter() = default;
  // A message of the resource by its key, the extra text on a line of its
  // own (the box MessageDialog shows).
  virtual void Message(const std::string& key, const std::string& extraText) = 0;
  // A text of its own under the program's title, with only an OK button.
  virtual void Text(const std::string& text) = 0;
  // A text of its own with the error sign and no title.
  virtual void ErrorText(const std::string& text) = 0;
};

// The reporter that shows the boxes above.
FailureReporter& BoxFailureReporter();

// The installed reporter, the box reporter when none is.
FailureReporter& GetFailureReporter();

// Installs a reporter that outlives its use; nullptr brings back the box
// reporter (so does the reset of the run's state between tests).
void InstallFailureReporter(FailureReporter* reporter);
