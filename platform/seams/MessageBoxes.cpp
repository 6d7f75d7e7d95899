#include "seams/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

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

QtMessageBoxes g_real;
MessageBoxes* g_boxes = &g_real;

}  // namespace

MessageBoxes& GetMessageBoxes() { return *g_boxes; }
void SetMessageBoxes(MessageBoxes* boxes) { g_boxes = boxes ? boxes : &g_real; }

int ScriptedMessageBoxes::Show(const BoxRequest& request) {
  shown_.push_back(request);
  if (!script_.empty()) {
    const int a = script_.front();
    script_.pop_front();
    return a;
  }
  if (request.buttons == BoxButtons::YesNo) return request.defaultNo ? kAnswerNo : kAnswerYes;
  return kAnswerOk;
}

std::vector<std::string> ScriptedMessageBoxes::Keys() const {
  std::vector<std::string> keys;
  for (const auto& b : shown_) keys.push_back(b.key);
  return keys;
}

}  // namespace platform
