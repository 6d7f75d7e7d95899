/*
 * Runs the register and modify dialogs behind a UserFormView. A click reads the view's input,
 * passes it through CheckTargets, turns it into a UserInfo with BuildUserRecord and hands that to
 * SetUser or EditUser; RecordAnswerProblem then turns the answer into a message and a focus field,
 * or into nothing on success. Names are not checked beforehand but judged by that answer. A
 * problem leaves the dialog open with what was typed, while success closes it and passes on which
 * receive step follows.
 */
#include "users/UserFormSteps.h"

#include "core/CheckCommon.h"
#include "core/NumberText.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "db/DBRecords.h"
#include "db/QVCommon_Records.h"

namespace R = UserOperationResult;

namespace {

// The two tables below fill this by position, so a member added or moved here must be added or
// moved in both.
struct FormKeys {
  const char* formName;
  const char* actCal;
  const char* step;
  const char* exercise;
  const char* nameMissing;
  const char* databaseFailure;
  const char* instructorName;
  std::int16_t databaseAnswer;
  const char* middleCaption;  // of the duplicate-name text, English layout
};

constexpr FormKeys kRegistKeys{"frmUserRegist", "UREG-I-0004", "UREG-I-0001",   "UREG-I-0006", "UREG-W-0006",
                               "UREG-C-0003",   "UREG-W-0010", R::kWriteFailed, "Middle:"};
constexpr FormKeys kModifyKeys{"frmUserModify", "UEDT-I-0004", "UEDT-I-0001",     "UEDT-I-0006", "UEDT-W-0005",
                               "UEDT-C-0003",   "UEDT-W-0009", R::kRewriteFailed, "Middle Name:"};
// Both dialogs share these two.
constexpr char kNameUsedKey[] = "UREG-W-0003";
constexpr char kNameInvalidKey[] = "UREG-W-0018";

const FormKeys& KeysOf(UserFormKind kind) { return kind == UserFormKind::Regist ? kRegistKeys : kModifyKeys; }

// Blanks count as no value, but a value that is kept comes back untrimmed.
std::string OrDefault(const std::string& stored, const std::string& fallback) {
  return TrimBlanks(stored).empty() ? fallback : stored;
}

// Language "0" names the first name alone. Otherwise there are three lines; for A, B and C the
// register dialog gives "First Name:A", "Middle:B" and "Last Name:C".
std::string DuplicateNameText(const FormKeys& keys, const UserFormInput& input, const std::string& language) {
  if (language == "0") return "氏名:" + input.firstName;
  return "First Name:" + input.firstName + "\r\n" + keys.middleCaption + input.middleName +
         "\r\nLast Name:" + input.lastName;
}

// The message comes before the focus move; a problem without a field, such as a database failure,
// leaves the focus alone.
void Show(const UserFormProblem& problem, UserFormView& view) {
  MessageDialog(problem.key, problem.extraText, kFalse);
  if (problem.focus) view.FocusField(*problem.focus);
}

// Checks and builds the record of a click; false (message shown, focus set)
// when a target is refused.
bool CheckClick(UserFormKind kind, UserFormView& view, UserFormInput& input) {
  input = view.Input();
  // CheckTargets may rewrite the exercise text. The typed text is kept for comparison, so that the
  // box is updated only on a change, even when the value is then refused.
  const std::string typed = input.exercise;
  const auto problem = CheckTargets(kind, input);
  if (input.exercise != typed) view.SetExerciseText(input.exercise);
  if (!problem) return true;
  Show(*problem, view);
  return false;
}

}  // namespace

UserFormInput DefaultUserFormInput() {
  UserFormInput input;
  std::string steps, actMin, intake, actCal, exercise;
  Ini_GetUserDefaultTarget(steps, actMin, intake, actCal);
  Ini_GetTargetExercise(exercise);
  input.actCal = actCal;
  input.step = steps;
  input.exercise = exercise;
  return input;
}

UserFormInput UserFormInputOf(const UserInfo& user) {
  const UserFormInput defaults = DefaultUserFormInput();
  UserFormInput input;
  input.firstName = user.FIRST_NAME;
  input.middleName = user.MIDDLE_NAME;
  input.lastName = user.LAST_NAME;
  // An icon outside the six shows the first one.
  input.iconOption = user.ICONINDEX >= 1 && user.ICONINDEX <= 6 ? user.ICONINDEX - 1 : 0;
  // BuildUserRecord stores the number of the TargetChoice in EXTRA3, so Step must stay 1 and
  // ByWeight 2 for a saved choice to come back. Blank or unknown text selects ActCal.
  input.target = user.EXTRA3 == "1"   ? TargetChoice::Step
                 : user.EXTRA3 == "2" ? TargetChoice::ByWeight
                                      : TargetChoice::ActCal;
  // A target the user never stored shows the configured default instead of an empty box.
  input.actCal = OrDefault(user.TARGET_CAL, defaults.actCal);
  input.step = OrDefault(user.TARGET_STEP, defaults.step);
  input.exercise = OrDefault(user.EXTRA1, defaults.exercise);
  return input;
}

// No value means the text is not a number; the range is left to CheckTargets.
std::optional<std::string> FormattedExercise(const std::string& text) {
  if (IsNumberBoxText(text, kFalse) == kFalse) return std::nullopt;
  return FormatDecimals(LenientNumber(text), 1);
}

// Stops at the first refused target, in the order calories, steps, exercise, so a click shows one
// message at most. The exercise text is therefore rewritten only once the other two have passed.
std::optional<UserFormProblem> CheckTargets(UserFormKind kind, UserFormInput& input) {
  const FormKeys& keys = KeysOf(kind);
  if (CheckText(input.actCal, 1, 4, 1, 1000, 0) != 0) return UserFormProblem{keys.actCal, "", UserField::ActCal};
  if (CheckText(input.step, 1, 5, 1, 20000, 2000) != 0) return UserFormProblem{keys.step, "", UserField::Step};
  const auto formatted = FormattedExercise(input.exercise);
  if (!formatted) return UserFormProblem{keys.exercise, "", UserField::Exercise};
  input.exercise = *formatted;
  // The range is tested on the rewritten text, so the number checked is the number stored. Both 0
  // and 50 are accepted.
  const double exercise = LenientNumber(input.exercise);
  if (exercise < 0 || exercise > 50) return UserFormProblem{keys.exercise, "", UserField::Exercise};
  return std::nullopt;
}

UserInfo BuildUserRecord(const UserFormInput& input, const std::string& userId) {
  UserInfo user;
  user.GROUP_ID = kDefaultGroupId;
  user.USER_ID = userId;
  user.FIRST_NAME = input.firstName;
  user.MIDDLE_NAME = input.middleName;
  user.LAST_NAME = input.lastName;
  // Options count from 0 and stored icons from 1: icon 3 loads as option 2 and is saved as 3
  // again.
  user.ICONINDEX = static_cast<std::int16_t>(input.iconOption + 1);
  user.TARGET_CAL = input.actCal;
  user.TARGET_STEP = input.step;
  user.EXTRA1 = input.exercise;
  user.EXTRA3 = std::to_string(static_cast<int>(input.target));
  return user;
}

// Both dialogs share this mapping and differ only in the keys. Problems with a name put the focus
// on the first name, whichever part caused them.
std::optional<UserFormProblem> RecordAnswerProblem(UserFormKind kind, std::int16_t answer, const UserFormInput& input,
                                                   const std::string& language) {
  const FormKeys& keys = KeysOf(kind);
  switch (answer) {
    case R::kDone: return std::nullopt;
    case R::kNameUsed:
      return UserFormProblem{kNameUsedKey, DuplicateNameText(keys, input, language), UserField::FirstName};
    case R::kNameMissing: return UserFormProblem{keys.nameMissing, "", UserField::FirstName};
    case R::kInstructorName: return UserFormProblem{keys.instructorName, "", UserField::FirstName};
    case R::kNameInvalid: return UserFormProblem{kNameInvalidKey, "", UserField::FirstName};
    default:
      // The database failure, and every answer that stored nothing (the
      // nickname checks): the dialog stays open with what was typed.
      return UserFormProblem{keys.databaseFailure, "", std::nullopt};
  }
}

void LoadUserModify(UserFormView& view) {
  UserInfo user;
  if (GetUserInfoFromUserId(user, GetCurrentUserID()) == kFalse) {
    MessageDialog("UEDT-C-0004", "", kFalse);
    // Shows a plain UserFormInput, without the configured targets that UserFormInputOf would fill
    // in.
    view.ShowInput(UserFormInput{});
    return;
  }
  view.ShowInput(UserFormInputOf(user));
}

std::optional<std::string> RegisterUser(UserFormView& view) {
  WriteTraceLog("0", kRegistKeys.formName, "btnUserRegist_Click Start");
  UserFormInput input;
  if (!CheckClick(UserFormKind::Regist, view, input)) return std::nullopt;
  // The record goes in with an empty id, and the new id is read from the same record after
  // SetUser, so it has to be a variable that outlives the call.
  UserInfo user = BuildUserRecord(input, "");
  if (const auto problem = RecordAnswerProblem(UserFormKind::Regist, SetUser(user), input, GetLanguage())) {
    Show(*problem, view);
    return std::nullopt;
  }
  const std::string userId = TrimBlanks(user.USER_ID);
  WriteTraceLog("0", kRegistKeys.formName, "Regist UserID = " + userId);
  // A download that waits for this user goes on under the new user.
  const bool downloadWaits = !GetReceiveCPUNo().empty();
  // Cleared before the close, so that a later cancel does not take this visit for one from the
  // new-CPU form.
  SetCallerForm("");
  view.CloseForm(downloadWaits ? RecvTurn{RecvNext::RecvData, userId} : RecvTurn{});
  return userId;
}

std::optional<std::string> ModifyUser(UserFormView& view) {
  WriteTraceLog("0", kModifyKeys.formName, "btnUserModify_Click Start");
  UserFormInput input;
  if (!CheckClick(UserFormKind::Modify, view, input)) return std::nullopt;
  // The id comes from the shared current user, not from the form, so the current user must still
  // be the one LoadUserModify showed.
  const std::string userId = GetCurrentUserID();
  if (const auto problem =
          RecordAnswerProblem(UserFormKind::Modify, EditUser(BuildUserRecord(input, userId)), input, GetLanguage())) {
    Show(*problem, view);
    return std::nullopt;
  }
  view.CloseForm(RecvNext::None);
  return userId;
}

void CancelUserRegist(UserFormView& view) {
  WriteTraceLog("0", kRegistKeys.formName, "btnUserRegistCancel_Click Start");
  // Only a dialog opened from the new-CPU form leads back there; otherwise the caller form is left
  // as it is and no receive step follows.
  if (GetCallerForm() != kCallerFormNewCpu) return view.CloseForm(RecvNext::None);
  SetCallerForm("");
  view.CloseForm(RecvNext::NewCPU);
}
