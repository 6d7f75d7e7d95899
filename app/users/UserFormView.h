#pragma once
// What the registration and edit steps need of their dialog: the typed
// values, the one value the steps rewrite (the exercise target), the focus,
// and closing with the dialog of a waiting download that goes on.
#include <string>

#include "device/RecvManagementStep.h"

// The boxes of the two dialogs that a check can send the user back to.
enum class UserField { FirstName, ActCal, Step, Exercise };

// Which target the user follows, as stored in the record's EXTRA3.
enum class TargetChoice { ActCal = 0, Step = 1, ByWeight = 2 };

struct UserFormInput {
  std::string firstName, middleName, lastName;
  int iconOption = 0;  // 0 to 5
  std::string actCal, step, exercise;
  TargetChoice target = TargetChoice::ActCal;
};

class UserFormView {
 public:
  virtual ~UserFormView() = default;
  virtual UserFormInput Input() const = 0;
  // Fills every control (load and defaults).
  virtual void ShowInput(const UserFormInput& input) = 0;
  virtual void SetExerciseText(const std::string& text) = 0;
  virtual void FocusField(UserField field) = 0;
  // Closes the dialog; `next` opens once it has closed: the day download
  // for the user just registered (its receive user), or the new-device
  // question again after a registration it opened was cancelled.
  virtual void CloseForm(RecvTurn next) = 0;
};
