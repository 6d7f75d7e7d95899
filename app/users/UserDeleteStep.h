#pragma once
// The delete dialog's logic without a window: the current user's names as
// the dialog shows them, and the delete click with its question when the
// user has measurement data.
#include <string>

class UserDeleteView {
 public:
  virtual ~UserDeleteView() = default;
  // First-name line (with the honorific in the Japanese layout), middle, last.
  virtual void ShowNames(const std::string& first, const std::string& middle, const std::string& last) = 0;
  virtual void SetDeleteEnabled(bool enabled) = 0;
  virtual void CloseForm() = 0;
};

class UserDeleteStep {
 public:
  // Form_Load: reads the current user. A user that cannot be read is shown
  // as "UDEL-C-0002" and cannot be deleted from this dialog.
  void Load(UserDeleteView& view, const std::string& honorific);
  // The delete button: deletes (asking first when the user has data) and
  // closes the dialog.
  void Delete(UserDeleteView& view);
  // The cancel button.
  void Cancel(UserDeleteView& view);

 private:
  std::string userId_;  // empty unless the user was read at load
};
