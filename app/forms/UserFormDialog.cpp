/*
 * Builds one set of controls for both user dialogs, places it from a table in twips and then
 * adapts it to the language. The constructor's steps depend on their order: controls come first,
 * then places, names, captions, the language layout and last the signal handlers. The two derived
 * classes fill the fields, and their buttons pass the dialog as a UserFormView to the step
 * functions, which read it through Input and end it through CloseForm. Closing is guarded by
 * closing_, so Unload runs once whichever way the window goes. What CloseForm stores in next_
 * outlives the modal run and is what ShowUserRegist returns.
 */
#include "forms/UserFormDialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "forms/FormLook.h"
#include "forms/RecvRoadDialog.h"
#include "forms/TextBoxInput.h"
#include "widgets/ModalDialogs.h"
#include "seams/ScreenInfo.h"

using platform::TwipsToPixels;

namespace {

// Both layouts start from this design; SetNameLayout moves the icon frame,
// the target frame and the buttons, and sets the height. The six icons are
// spread so the row keeps the same room to both sides of its frame.
constexpr int kButtonHeight = 420;
// Positions are in twips and relative to the parent, so a control inside a frame counts from that
// frame's corner. The frames fill the width: 240 + 6600 + 240 = 7080. The option and picture pairs
// repeat every 1050 twips (180, 1230, 2280 and so on). A name here must equal the object name
// given in MakeControls.
const FormGeometry kUserFormGeometry{7080,
                                     6000,
                                     {{"lblFN", 240, 240, 1500, 300},
                                      {"txtFN", 1800, 200, 3300, 360},
                                      {"lblSama", 5220, 240, 600, 300},
                                      {"lblMN", 240, 700, 1500, 300},
                                      {"txtMN", 1800, 660, 3300, 360},
                                      {"lblLN", 240, 1160, 1500, 300},
                                      {"txtLN", 1800, 1120, 3300, 360},
                                      {"frameSelectIcon", 240, 1620, 6600, 1500},
                                      {"lblViewIcon", 120, 240, 2400, 300},
                                      {"lblViewIconLF", 2520, 240, 3960, 300},
                                      {"optUserIcon(0)", 180, 840, 240, 240},
                                      {"imgUserIcon(0)", 420, 600, 720, 720},
                                      {"optUserIcon(1)", 1230, 840, 240, 240},
                                      {"imgUserIcon(1)", 1470, 600, 720, 720},
                                      {"optUserIcon(2)", 2280, 840, 240, 240},
                                      {"imgUserIcon(2)", 2520, 600, 720, 720},
                                      {"optUserIcon(3)", 3330, 840, 240, 240},
                                      {"imgUserIcon(3)", 3570, 600, 720, 720},
                                      {"optUserIcon(4)", 4380, 840, 240, 240},
                                      {"imgUserIcon(4)", 4620, 600, 720, 720},
                                      {"optUserIcon(5)", 5430, 840, 240, 240},
                                      {"imgUserIcon(5)", 5670, 600, 720, 720},
                                      {"frameTarget", 240, 3220, 6600, 2760},
                                      {"frameDailyTarget", 120, 120, 6360, 1680},
                                      {"lblTargetUsing", 120, 360, 1500, 300},
                                      {"optTargetUsing(0)", 1620, 330, 1860, 330},
                                      {"optTargetUsing(1)", 3540, 330, 1140, 330},
                                      {"optTargetUsing(2)", 4740, 330, 1560, 330},
                                      {"lblFiveTimes", 4980, 660, 1320, 300},
                                      {"lblActCal", 120, 900, 2400, 300},
                                      {"txtActCalData", 2520, 860, 900, 360},
                                      {"lblUnitActCal", 3480, 900, 900, 300},
                                      {"lblStep", 120, 1290, 2400, 300},
                                      {"txtStepData", 2520, 1250, 900, 360},
                                      {"lblUnitStep", 3480, 1290, 900, 300},
                                      {"frameWeeklyTarget", 120, 1860, 6360, 780},
                                      {"lblExercise", 120, 360, 2400, 300},
                                      {"txtExerciseDate", 2520, 320, 900, 360},
                                      {"lblUnitExercise", 3480, 360, 2700, 300},
                                      {"btnOk", 2040, 5320, 1500, kButtonHeight},
                                      {"btnCancel", 3720, 5320, 1500, kButtonHeight}}};

// The parent owns the new widget and deletes it, so the dialog has no deletes of its own. The
// object name ties the control to its entry in the geometry table.
template <typename T>
T* Make(QWidget* parent, const QString& name) {
  auto* w = new T(parent);
  w->setObjectName(name);
  return w;
}

QLabel* Label(QWidget* parent, const char* name) { return Make<QLabel>(parent, name); }

}  // namespace

// OkClicked and CancelClicked are virtual and belong to the derived class, so nothing in here may
// call them; the handlers connected below reach them only on a click, when the whole object
// exists.
UserFormDialog::UserFormDialog(const char* formName, const char* section, const char* okName, const char* cancelName,
                               const char* okCaptionKey, const char* cancelCaptionKey, QWidget* parent)
    : QDialog(parent), base_(*this, formName, section, DialogFlag::RaiseAndLower) {
  MakeControls();
  // This must come before the buttons are renamed: the table knows them as btnOk and btnCancel,
  // the names they still hold at this point.
  base_.Place(kUserFormGeometry);
  // The geometry table names the buttons by role; the controls carry the
  // dialog's own names.
  btnOk->setObjectName(okName);
  btnCancel->setObjectName(cancelName);
  base_.ApplyCommonLook();
  SetIniPicture(this, "VB_COMMON", "FORM_ICON");
  SetCaptions(okCaptionKey, cancelCaptionKey);
  SetNameLayout();
  ConnectHandlers();
  // Remembers the dialog's own input method state before a button can take the focus and close it;
  // Unload puts it back.
  imeOpenAtLoad_ = testAttribute(Qt::WA_InputMethodEnabled);
}

void UserFormDialog::MakeControls() {
  lblFN = Label(this, "lblFN");
  txtFN = Make<QLineEdit>(this, "txtFN");
  lblSama = Label(this, "lblSama");
  lblMN = Label(this, "lblMN");
  txtMN = Make<QLineEdit>(this, "txtMN");
  lblLN = Label(this, "lblLN");
  txtLN = Make<QLineEdit>(this, "txtLN");
  // The limit holds for text set by the program as well as for typing: a longer name given to
  // ShowInput is cut to 20 characters.
  for (QLineEdit* name : {txtFN, txtMN, txtLN}) name->setMaxLength(20);

  frameSelectIcon = Make<QGroupBox>(this, "frameSelectIcon");
  lblViewIcon = Label(frameSelectIcon, "lblViewIcon");
  lblViewIconLF = Label(frameSelectIcon, "lblViewIconLF");
  // The six options share one parent, which makes them exclusive: checking one clears the others.
  // Input relies on this to find a single choice.
  for (int i = 0; i < 6; ++i) {
    optUserIcon[i] = Make<QRadioButton>(frameSelectIcon, QString("optUserIcon(%1)").arg(i));
    imgUserIcon[i] = Make<QLabel>(frameSelectIcon, QString("imgUserIcon(%1)").arg(i));
    imgUserIcon[i]->setProperty("controlKind", "Image");
    // The picture is stretched to the label, so a file of another size still fills the square of
    // 720 twips.
    imgUserIcon[i]->setScaledContents(true);
    // A label has no click signal, so its mouse presses are caught in eventFilter.
    imgUserIcon[i]->installEventFilter(this);
  }

  frameTarget = Make<QGroupBox>(this, "frameTarget");
  frameDailyTarget = Make<QGroupBox>(frameTarget, "frameDailyTarget");
  lblTargetUsing = Label(frameDailyTarget, "lblTargetUsing");
  // These options have a different parent from the icon options, so the two groups are exclusive
  // separately and a choice in one leaves the other alone.
  for (int i = 0; i < 3; ++i)
    optTargetUsing[i] = Make<QRadioButton>(frameDailyTarget, QString("optTargetUsing(%1)").arg(i));
  lblFiveTimes = Label(frameDailyTarget, "lblFiveTimes");
  lblActCal = Label(frameDailyTarget, "lblActCal");
  txtActCalData = Make<QLineEdit>(frameDailyTarget, "txtActCalData");
  lblUnitActCal = Label(frameDailyTarget, "lblUnitActCal");
  lblStep = Label(frameDailyTarget, "lblStep");
  txtStepData = Make<QLineEdit>(frameDailyTarget, "txtStepData");
  lblUnitStep = Label(frameDailyTarget, "lblUnitStep");
  frameWeeklyTarget = Make<QGroupBox>(frameTarget, "frameWeeklyTarget");
  lblExercise = Label(frameWeeklyTarget, "lblExercise");
  txtExerciseDate = Make<QLineEdit>(frameWeeklyTarget, "txtExerciseDate");
  lblUnitExercise = Label(frameWeeklyTarget, "lblUnitExercise");
  // The limits count characters, not values: 9999 and 99999 are the largest whole numbers that
  // fit, and in the decimal box the point takes one of the four places, as in 12.5.
  txtActCalData->setMaxLength(4);
  txtStepData->setMaxLength(5);
  txtExerciseDate->setMaxLength(4);
  for (QLineEdit* box : {txtActCalData, txtStepData, txtExerciseDate})
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
  for (QLineEdit* box : {txtFN, txtMN, txtLN, txtActCalData, txtStepData, txtExerciseDate})
    box->installEventFilter(this);

  btnOk = Make<QPushButton>(this, "btnOk");
  btnCancel = Make<QPushButton>(this, "btnCancel");
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would
  // then press one of them.
  btnOk->setAutoDefault(false);
  btnCancel->setAutoDefault(false);
  btnOk->installEventFilter(this);
  btnCancel->installEventFilter(this);
}

void UserFormDialog::SetCaptions(const char* okCaptionKey, const char* cancelCaptionKey) {
  setWindowTitle(QString::fromStdString(base_.Text("CAPTION_TITLE")));
  // The twins use the same keys for everything but the buttons; the section passed to the base
  // class is what gives each its own texts.
  const auto caption = [this](QObject* c, const char* key) { SetIniCaption(c, base_.Section(), key); };
  caption(lblFN, "CAPTION_LBLFN");
  caption(lblMN, "CAPTION_LBLMN");
  caption(lblLN, "CAPTION_LBLLN");
  caption(lblViewIcon, "CAPTION_LBLVIEWICON");
  caption(lblViewIconLF, "CAPTION_LBLVIEWICON_LF");
  caption(lblSama, "CAPTION_LBLSAMA");
  caption(frameDailyTarget, "CAPTION_FRAMEDAILYTARGET");
  caption(lblTargetUsing, "CAPTION_LBLTARGETUSING");
  caption(optTargetUsing[0], "CAPTION_OPTTARGETUSING_0");
  caption(optTargetUsing[1], "CAPTION_OPTTARGETUSING_1");
  caption(lblActCal, "CAPTION_LBLACTCAL");
  caption(lblUnitActCal, "CAPTION_LBLUNITACTCAL");
  caption(lblStep, "CAPTION_LBLSTEP");
  caption(lblUnitStep, "CAPTION_LBLUNITSTEP");
  caption(frameWeeklyTarget, "CAPTION_FRAMEWEEKLYTARGET");
  caption(lblExercise, "CAPTION_LBLEXERCISE");
  caption(lblUnitExercise, "CAPTION_LBLUNITEXERCISE");
  caption(btnOk, okCaptionKey);
  caption(btnCancel, cancelCaptionKey);
  // The third target choice and its note keep the form's own captions.
  optTargetUsing[2]->setText(QStringLiteral("体重で可変"));
  lblFiveTimes->setText(QStringLiteral("(体重×5kcal)"));
  // The INI keys count from 1 and the array from 0, so picture 0 comes from IMAGE_USERICON_1.
  for (int i = 0; i < 6; ++i) SetIniPicture(imgUserIcon[i], "VB_COMMON", "IMAGE_USERICON_" + std::to_string(i + 1));
}

// Works from the places already set by the geometry table. In Japanese the icon frame moves up to
// 700, the target frame follows at 700 + 1500 + 100 = 2300 and the buttons at 2300 + 2760 + 100 =
// 5160. Otherwise the icon frame stays at 1620 and the buttons stand at 1620 + 1500 + 200 = 3320.
// Rounding to pixels can shift these a little.
void UserFormDialog::SetNameLayout() {
  const bool japanese = GetLanguage() == "0";
  for (QWidget* w : {static_cast<QWidget*>(lblMN), static_cast<QWidget*>(txtMN), static_cast<QWidget*>(lblLN),
                     static_cast<QWidget*>(txtLN)})
    w->setVisible(!japanese);
  lblSama->setVisible(japanese);
  lblViewIconLF->setVisible(japanese);
  frameTarget->setVisible(japanese);
  int buttonsTop = 0;
  if (japanese) {
    // The middle name label is hidden in this layout but keeps its position, which marks the row
    // that has become free. The icon frame must move first, since the target frame and then the
    // buttons are measured from it.
    MoveTopTwips(frameSelectIcon, TopTwips(lblMN));
    MoveTopTwips(frameTarget, TopTwips(frameSelectIcon) + HeightTwips(frameSelectIcon) + 100);
    buttonsTop = TopTwips(frameTarget) + HeightTwips(frameTarget) + 100;
  } else {
    buttonsTop = TopTwips(frameSelectIcon) + HeightTwips(frameSelectIcon) + 200;
  }
  // Japanese names need the input method to be typed; in the other layout it is switched off and
  // the boxes ask for Latin letters.
  for (QLineEdit* name : {txtFN, txtMN, txtLN}) {
    name->setAttribute(Qt::WA_InputMethodEnabled, japanese);
    name->setInputMethodHints(japanese ? Qt::ImhNone : Qt::ImhLatinOnly);
  }
  MoveTopTwips(btnOk, buttonsTop);
  MoveTopTwips(btnCancel, buttonsTop);
  // The window's outer height ends 700 twips below the buttons' top and height.
  setFixedSize(width(), TwipsToPixels(buttonsTop + kButtonHeight + 700 - kWindowFrameTwips));
}

void UserFormDialog::ConnectHandlers() {
  // kFalse refuses a minus sign. The filters are connected before the derived constructors fill
  // the boxes, so loaded values pass through them as well as typed ones.
  AttachIntegerFilter(txtActCalData, kFalse);
  AttachIntegerFilter(txtStepData, kFalse);
  AttachDecimalFilter(txtExerciseDate, kFalse);
  // Raised when Enter is pressed or the focus leaves, not by setText, so the rewrite below cannot
  // start this handler again. When FormattedExercise gives no value, the text stays as typed.
  connect(txtExerciseDate, &QLineEdit::editingFinished, this, [this] {
    if (const auto formatted = FormattedExercise(txtExerciseDate->text().toStdString()))
      txtExerciseDate->setText(QString::fromStdString(*formatted));
  });
  connect(btnOk, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
}

bool UserFormDialog::eventFilter(QObject* watched, QEvent* event) {
  // A press with any mouse button on a picture chooses the option beside it.
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 6; ++i)
      if (watched == imgUserIcon[i]) optUserIcon[i]->setChecked(true);
  } else if (event->type() == QEvent::FocusIn) {
    // The selection waits for the next turn of the event loop: when a click gives the focus, the
    // press is handled after FocusIn and would place the cursor and drop a selection made here.
    // With the box as context, the call is dropped if the box is gone by then.
    if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // A button takes no typed text: the input method is closed.
    if (watched == btnOk || watched == btnCancel) SetImeOpen(this, kFalse);
  }
  // Events are only watched, not swallowed, so the control still does its own handling.
  return QDialog::eventFilter(watched, event);
}

// Hidden boxes are read too: in the layout without targets, the result carries the values that
// ShowInput or the load put there.
UserFormInput UserFormDialog::Input() const {
  UserFormInput input;
  input.firstName = txtFN->text().toStdString();
  input.middleName = txtMN->text().toStdString();
  input.lastName = txtLN->text().toStdString();
  // Stands when no icon is checked, so the result is an index from 0 to 5 in every case.
  input.iconOption = 0;
  for (int i = 0; i < 6; ++i)
    if (optUserIcon[i]->isChecked()) input.iconOption = i;
  input.actCal = txtActCalData->text().toStdString();
  input.step = txtStepData->text().toStdString();
  input.exercise = txtExerciseDate->text().toStdString();
  // The first option is not asked for: with neither of the other two checked, the answer is
  // ActCal.
  input.target = optTargetUsing[1]->isChecked()   ? TargetChoice::Step
                 : optTargetUsing[2]->isChecked() ? TargetChoice::ByWeight
                                                  : TargetChoice::ActCal;
  return input;
}

void UserFormDialog::ShowInput(const UserFormInput& input) {
  txtFN->setText(QString::fromStdString(input.firstName));
  txtMN->setText(QString::fromStdString(input.middleName));
  txtLN->setText(QString::fromStdString(input.lastName));
  // An index out of range goes to the nearest icon, so -1 checks the first and 7 the last.
  optUserIcon[std::clamp(input.iconOption, 0, 5)]->setChecked(true);
  txtActCalData->setText(QString::fromStdString(input.actCal));
  txtStepData->setText(QString::fromStdString(input.step));
  txtExerciseDate->setText(QString::fromStdString(input.exercise));
  // The enum value serves as array index, so TargetChoice must keep the order of the options, the
  // same order that Input reads back, with values 0 to 2.
  optTargetUsing[static_cast<int>(input.target)]->setChecked(true);
}

void UserFormDialog::SetExerciseText(const std::string& text) {
  // The decimal filter runs on this text, but the formatting on editingFinished does not.
  txtExerciseDate->setText(QString::fromStdString(text));
}

void UserFormDialog::FocusField(UserField field) {
  // Fields without a box of their own in this list lead to the first name. The visibility test
  // below is relative to the dialog, so it also gives the right answer before the window is shown.
  QLineEdit* box = field == UserField::ActCal     ? txtActCalData
                   : field == UserField::Step     ? txtStepData
                   : field == UserField::Exercise ? txtExerciseDate
                                                  : txtFN;
  // A hidden box (the targets of the English layout) cannot take the focus:
  // the message has named the target, and the first name keeps it.
  (box->isVisibleTo(this) ? box : txtFN)->setFocus();
}

void UserFormDialog::CloseForm(RecvTurn next) {
  // The first close wins: a later call, for instance from Escape while the window is going,
  // neither replaces next_ nor unloads twice.
  if (closing_) return;
  closing_ = true;
  next_ = std::move(next);
  // Calls the base version directly, because the override would see closing_ set and add nothing.
  // The result is Rejected even after a successful save; callers look at Next, not at the result.
  QDialog::done(Rejected);
  Unload();
}

// Covers an end that does not come through CloseForm, such as accept; next_ then keeps its
// default. Once closing_ is set, the call goes straight to QDialog.
void UserFormDialog::done(int result) {
  if (closing_) return QDialog::done(result);
  closing_ = true;
  Unload();
  QDialog::done(result);
}

void UserFormDialog::Unload() {
  // The name boxes leave the input method alone again, and it is as open
  // as it was when the dialog loaded.
  for (QLineEdit* name : {txtFN, txtMN, txtLN}) name->setInputMethodHints(Qt::ImhNone);
  // Undoes what eventFilter did when a button took the focus.
  SetImeOpen(this, ToFlag(imeOpenAtLoad_));
  base_.Unload();
}

frmUserRegist::frmUserRegist(QWidget* parent)
    : UserFormDialog("frmUserRegist", "USERREGIST", "btnUserRegist", "btnUserRegistCancel", "CAPTION_BTNREGIST",
                     "CAPTION_BTNREGISTCANCEL", parent) {
  // The base constructor has connected everything by now, so the default values go through the
  // number filters.
  ShowInput(DefaultUserFormInput());
}

frmUserModify::frmUserModify(QWidget* parent)
    : UserFormDialog("frmUserModify", "USERMODIFY", "btnUserModify", "btnUserModifyCancel", "CAPTION_BTNMODIFY",
                     "CAPTION_BTNMODIFYCANCEL", parent) {
  // The dialog passes itself as the view to be filled, which works here because the base part is
  // complete.
  LoadUserModify(*this);
}

namespace {
// A successful click gives the user the window makes current.
void MakeCurrent(const std::optional<std::string>& userId) {
  // Without a user id the current user stays as it is.
  if (userId) SetCurrentUser(*userId, "");
}
}  // namespace

// Nothing here closes the window; that is left to the step function, which has the dialog as its
// view and can call CloseForm or put the focus on a field.
void frmUserRegist::OkClicked() { MakeCurrent(RegisterUser(*this)); }

void frmUserModify::OkClicked() { MakeCurrent(ModifyUser(*this)); }

// The close box and Escape arrive here too, through reject, so they leave the same trace line as
// the button.
void frmUserModify::CancelClicked() {
  WriteTraceLog("0", base_.Name(), "btnUserModifyCancel_Click Start");
  CloseForm(RecvNext::None);
}

// The dialog lives on the stack and is destroyed on return. RunModal has ended by the time Next is
// read, and the value is copied out before the dialog goes.
RecvTurn ShowUserRegist(QWidget* owner) {
  frmUserRegist dialog(owner);
  platform::RunModal(dialog);
  return dialog.Next();
}

// The edit dialog has nothing to hand on: its own cancel stores RecvNext::None, and Next is not
// read here.
void ShowUserModify(QWidget* owner) {
  frmUserModify dialog(owner);
  platform::RunModal(dialog);
}
