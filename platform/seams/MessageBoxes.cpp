/*
 * Routes message boxes through a replaceable handler kept at two levels: g_boxes answers now, and
 * g_installed is what it falls back to. A test can thus override the boxes for a while without
 * losing the program's own set.
 */
#include "seams/MessageBoxes.h"

#include <cstdio>

namespace platform {
namespace {

// A program without windows: the box goes to stderr, answered as if the user
// pressed Enter.
class ConsoleMessageBoxes : public MessageBoxes {
 public:
  int Show(const BoxRequest& r) override {
    std::string text;
    for (char c : r.text)
      if (c != '\r') text += c;  // lines end in "\r\n"
    std::fprintf(stderr, "%s: %s\n", r.title.c_str(), text.c_str());
    return DefaultAnswer(r);
  }
};

ConsoleMessageBoxes g_console;
MessageBoxes* g_installed = &g_console;
MessageBoxes* g_boxes = &g_console;

}  // namespace

int DefaultAnswer(const BoxRequest& request) {
  if (request.buttons == BoxButtons::YesNo) return request.defaultNo ? kAnswerNo : kAnswerYes;
  return kAnswerOk;
}

MessageBoxes& GetMessageBoxes() { return *g_boxes; }
void SetMessageBoxes(MessageBoxes* boxes) { g_boxes = boxes ? boxes : g_installed; }

void InstallMessageBoxes(MessageBoxes* boxes) {
  // Must be read before g_installed changes. If a test's set is active it stays, and the new one
  // takes over at the next SetMessageBoxes(nullptr).
  const bool wasInstalled = g_boxes == g_installed;
  g_installed = boxes ? boxes : &g_console;
  if (wasInstalled) g_boxes = g_installed;
}

int ScriptedMessageBoxes::Show(const BoxRequest& request) {
  shown_.push_back(request);
  if (!script_.empty()) {
    // Handed back as it is, even if the box has no such button.
    const int a = script_.front();
    script_.pop_front();
    return a;
  }
  return DefaultAnswer(request);
}

std::vector<std::string> ScriptedMessageBoxes::Keys() const {
  std::vector<std::string> keys;
  for (const auto& b : shown_) keys.push_back(b.key);
  return keys;
}

}  // namespace platform
