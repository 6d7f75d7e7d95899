#pragma once
// The choice of an existing user for an unregistered device: the users of
// the default group in large icons; a double-click with the left button on
// a user hands the device to that user and goes on with the day download,
// Cancel (also the close box and Escape) goes back to the new-device
// question.
#include "device/UserSelectStep.h"
#include "forms/RecvRoadDialog.h"
#include "mainwin/UserListModel.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class UserIconList;

// The window's place at load (left, top, width, height in twips).
inline constexpr int kUserSelectPlace[4] = {1000, 1000, 12000, 8000};
inline constexpr int kGroupStripTwips = 1000;

inline const FormGeometry kUserSelectGeometry{12000,
                                              8000,
                                              {{"picGroupInfo", 0, 0, 12000, kGroupStripTwips},
                                               {"btnCancel", 10600, 200, 1200, 405},
                                               {"lblUserNickName", 5400, 300, 5000, 360},
                                               {"lvUserList", 0, kGroupStripTwips, 12000, 7000},
                                               {"lvGroupList", 0, kGroupStripTwips, 12000, 7000}}};

class frmUserSelectDialog : public RecvRoadDialog {
  Q_OBJECT
 public:
  explicit frmUserSelectDialog(QWidget* parent = nullptr);
  ~frmUserSelectDialog() override;

 protected:
  void Cancel() override;
  void OnUnload() override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetCaption();
  void InitLists();
  void ShowGroupList();
  void ShowUserList();
  void SetUserNameLabel(const std::string& userId);
  void OnMouseDown(int button, int index);
  void OnMouseUp(int index);
  void OnDoubleClick(int index);

  QWidget* picGroupInfo = nullptr;
  QPushButton* btnCancel = nullptr;
  QLabel* lblUserNickName = nullptr;
  QLabel* lblSama = nullptr;
  UserIconList* lvUserList = nullptr;
  QTreeWidget* lvGroupList = nullptr;
  std::vector<UserListItem> items_;  // as the list shows them
  UserSelectStep step_;
};
