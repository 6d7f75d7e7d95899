#pragma once
#include <deque>
#include <string>
#include <vector>

namespace platform {

enum class BoxIcon { None, Information, Warning, Error };
enum class BoxButtons { Ok, YesNo };

// Answers in the platform's numbering.
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

struct BoxRequest {
  std::string key;    // message key that produced the box ("" for fallback boxes)
  std::string title;
  std::string text;   // lines separated by "\r\n"
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
  bool defaultNo = false;  // Yes/No only: No is the default button
};

// Every message and question box of the program goes through here.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the box modally and returns the button pressed (kAnswer*).
  virtual int Show(const BoxRequest& request) = 0;
};

// The answer of a box whose user pressed Enter: its default button.
int DefaultAnswer(const BoxRequest& request);

MessageBoxes& GetMessageBoxes();
// nullptr restores the installed implementation. Caller owns.
void SetMessageBoxes(MessageBoxes* boxes);
// What SetMessageBoxes(nullptr) restores and the program starts with: the
// window side installs its boxes at start (widgets/WindowSeams.h); nullptr
// restores the console's boxes, which a program without windows keeps: each
// box's title and text go to stderr and it answers with its default button.
void InstallMessageBoxes(MessageBoxes* boxes);

// Test double: records each box and answers from a script. With the script
// empty it answers with DefaultAnswer.
class ScriptedMessageBoxes : public MessageBoxes {
 public:
  int Show(const BoxRequest& request) override;
  void Answer(int answer) { script_.push_back(answer); }
  const std::vector<BoxRequest>& Shown() const { return shown_; }
  std::vector<std::string> Keys() const;
  void Clear() { shown_.clear(); script_.clear(); }

 private:
  std::vector<BoxRequest> shown_;
  std::deque<int> script_;
};

// RAII: installs a scripted box set for the scope of a test.
class ScopedScriptedBoxes {
 public:
  ScopedScriptedBoxes() { SetMessageBoxes(&boxes_); }
  ~ScopedScriptedBoxes() { SetMessageBoxes(nullptr); }
  ScriptedMessageBoxes* operator->() { return &boxes_; }
  ScriptedMessageBoxes& operator*() { return boxes_; }

 private:
  ScriptedMessageBoxes boxes_;
};

}  // namespace platform
