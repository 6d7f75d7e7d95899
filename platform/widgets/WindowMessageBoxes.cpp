/*
 * Shows message and question boxes as modal QMessageBox dialogs and turns the way they end into an
 * answer code. InstallWindowSeams registers the one implementation with the seam. Captions are
 * kept apart from it and read at each Show, so SetBoxButtonTexts reaches the next box opened.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "seams/MessageBoxes.h"
#include "widgets/WindowSeams.h"

namespace platform {
namespace {

BoxButtonTexts& ButtonTexts() {
  static BoxButtonTexts texts;
  return texts;
}

void Caption(QMessageBox& box, QMessageBox::StandardButton which, const std::string& text) {
  // The box gives null for a button it lacks, so setStandardButtons has to come before this.
  if (QAbstractButton* button = box.button(which); button && !text.empty())
    button->setText(QString::fromStdString(text));
}

class QtMessageBoxes : public MessageBoxes {
 public:
  int Show(const BoxRequest& r) override {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(r.title));
    QString text = QString::fromStdString(r.text);
    text.replace("\r\n", "\n");
    box.setText(text);
    switch (r.icon) {
      case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
      case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
      case BoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
      case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (r.buttons == BoxButtons::YesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(r.defaultNo ? QMessageBox::No : QMessageBox::Yes);
      Caption(box, QMessageBox::Yes, ButtonTexts().yes);
      Caption(box, QMessageBox::No, ButtonTexts().no);
      // Anything but Yes counts as No, including a box dismissed with Escape.
      return box.exec() == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    Caption(box, QMessageBox::Ok, ButtonTexts().ok);
    box.exec();
    return kAnswerOk;
  }
};

}  // namespace

void InstallWindowSeams() {
  // Static, because the seam is given a pointer that must outlive this call.
  static QtMessageBoxes boxes;
  InstallMessageBoxes(&boxes);
}

void SetBoxButtonTexts(const BoxButtonTexts& texts) { ButtonTexts() = texts; }

}  // namespace platform
