#pragma once
// What the dialogs that settle a download's user share: a fixed dialog with a
// close box whose captions come from its resource INI section, the dialog
// flag raised while it is open, the dialog that goes on once it has closed
// (Next), and a close box and Escape that act as its cancel button.
#include <QDialog>
#include <initializer_list>
#include <string>
#include <utility>

#include "device/RecvManagementStep.h"
#include "forms/FormBase.h"

class QLabel;
class QPushButton;
struct UserInfo;

// The three name labels of one user.
struct NameLabels {
  const char* first;
  const char* middle;
  const char* last;
};

// The title bar and borders that a window's outer height holds beyond its
// inner area, in twips.
inline constexpr int kWindowFrameTwips = 450;

class RecvRoadDialog : public QDialog {
  Q_OBJECT
 public:
  RecvRoadDialog(const char* formName, const char* section, QWidget* parent);
  const RecvTurn& Next() const { return next_; }
  // The download the dialog settles the user of (rolled back on cancel).
  void SetContext(RecvContext context) { context_ = std::move(context); }

 public slots:
  void reject() override { Cancel(); }

 protected:
  virtual void Cancel() = 0;
  // What the window puts back as it unloads, before its flag is lowered.
  virtual void OnUnload() {}
  // Unloads and closes; `next` is the dialog that goes on.
  void CloseWith(RecvTurn next);
  // A label or button named `name` under `parent` (the window when null)
  // with the caption of `key` ("" for none).
  QLabel* AddLabel(const char* name, const char* key, QWidget* parent = nullptr);
  QPushButton* AddButton(const char* name, const char* key);
  // The user's three name rows (captions and data) and the honorific,
  // hidden until the name layout shows it.
  void AddNameLabels();
  // Places the controls and puts the common look on them.
  void Lay(const FormGeometry& geometry);
  // Language "0": the two buttons move to `top` (twips) and the window's
  // outer height ends 700 twips below them.
  void MoveButtonsAndFit(int top, const char* receive, const char* cancel);
  // Language "0" for one user's rows: only the first-name row stays and the
  // buttons sit 200 twips below the top of the hidden middle-name row.
  void CollapseToFirstNameRow(const char* receive, const char* cancel);
  std::string Caption(const char* key) const { return base_.Text(key); }
  const RecvContext& Context() const { return context_; }
  // The user's names in the labels; in language "0" the first name is
  // followed by a blank and the honorific (the caption of lblSama).
  void ShowNames(const UserInfo& user, const NameLabels& labels);
  // The current user's names; "UEDT-C-0004" when they cannot be read (the
  // labels then show no name).
  void ShowCurrentUserNames(const NameLabels& labels);
  void HideControls(std::initializer_list<const char*> names);

  FormBase base_;

 private:
  RecvTurn next_;
  RecvContext context_;
};

// Twips of a control's place (the inverse of the geometry table).
int TopTwips(const QWidget* control);
int HeightTwips(const QWidget* control);
void MoveTopTwips(QWidget* control, int top);
