#pragma once
// The registration and edit dialogs' logic without a window: the record a
// click builds, the target checks, the answers of the record layer turned
// into messages, and what follows a success or a cancel.
#include <cstdint>
#include <optional>
#include <string>

#include "core/UserInfo.h"
#include "users/UserFormView.h"

enum class UserFormKind { Regist, Modify };

// A failed check or refused record: the message and the box to go back to.
struct UserFormProblem {
  std::string key;
  std::string extraText;
  std::optional<UserField> focus;
};

// The configured targets (USER_DEFAULT), the first target choice, no name.
UserFormInput DefaultUserFormInput();
// A stored user as the edit dialog shows it: blank targets read the defaults.
UserFormInput UserFormInputOf(const UserInfo& user);

// The exercise target with one decimal; none when the text is no number
// (a minus sign refused).
std::optional<std::string> FormattedExercise(const std::string& text);
// Checks the targets in the dialog's order; the exercise text is rewritten
// with one decimal once it is a number (`input.exercise` is updated).
std::optional<UserFormProblem> CheckTargets(UserFormKind kind, UserFormInput& input);
// The record a click stores.
UserInfo BuildUserRecord(const UserFormInput& input, const std::string& userId);
// The message for a record layer's answer; none for success.
std::optional<UserFormProblem> RecordAnswerProblem(UserFormKind kind, std::int16_t answer, const UserFormInput& input,
                                                   const std::string& language);

// Form_Load of the edit dialog: the current user, or "UEDT-C-0004" and
// empty boxes.
void LoadUserModify(UserFormView& view);
// The register and set buttons: on success the dialog has closed and the
// answer is the user (registered or edited) that the dialog makes current.
// A registration while a download waits for a user (the new-device
// question's create) hands the device to the new user: the day download
// goes on for them.
std::optional<std::string> RegisterUser(UserFormView& view);
std::optional<std::string> ModifyUser(UserFormView& view);
// The register dialog's cancel (its close box too): back to the new-device
// question when that opened the dialog.
void CancelUserRegist(UserFormView& view);
