#pragma once
// The user dialogs on an installed tree with its database, driven through
// their own controls inside the modal seam; the emulated device for the
// registrations and deletions that need stored days.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "DownloadFixture.h"
#include "core/QVFormCommonSln.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "forms/UserFormDialog.h"
#include "forms/frmUserDelete.h"

namespace vt::test {

class UserDialogsTest : public DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    SetLogLevel("0");    // every trace line, the handlers' too
    LoadCommonFormat();  // the look of forms, as the start-up loads it
  }
  bool Traced(const std::string& text) { return db_->Tree().Read("log/trace.log").find(text) != std::string::npos; }
  template <typename T>
  static T* Child(QDialog& dialog, const char* name) {
    auto* c = dialog.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  static void Type(QDialog& dialog, const char* box, const std::string& text) {
    Child<QLineEdit>(dialog, box)->setText(QString::fromStdString(text));
  }
  static std::string Text(QDialog& dialog, const char* box) {
    return Child<QLineEdit>(dialog, box)->text().toStdString();
  }
  static void Click(QDialog& dialog, const char* button) { Child<QPushButton>(dialog, button)->click(); }
  // Ends a dialog that a test left open.
  static void CloseIfOpen(QDialog& dialog) {
    if (dialog.isVisible()) dialog.reject();
  }

  // Users of the program's group (the set-up's instructor row is left out).
  int UserRows() { return std::stoi(Scalar("SELECT count(*) FROM [USER] WHERE GROUP_ID = 'G000000001'")); }
  std::string UserIdNamed(const std::string& firstName) {
    return Scalar("SELECT trim(USER_ID) FROM [USER] WHERE trim(FIRST_NAME) = '" + firstName + "'");
  }
};

}  // namespace vt::test
