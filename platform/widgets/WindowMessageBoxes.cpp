#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "seams/MessageBoxes.h"
#include "widgets/WindowSeams.h"

namespace platform {
namespace {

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
      return box.exec() == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kAnswerOk;
  }
};

}  // namespace

void InstallWindowSeams() {
  static QtMessageBoxes boxes;
  InstallMessageBoxes(&boxes);
}

}  // namespace platform
