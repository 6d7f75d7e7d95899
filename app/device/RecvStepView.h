#pragma once
// What a download step needs of its window: a status text, a progress bar,
// a chance for pending window events to run between device reads, and the
// cancel request of the window's cancel button.
#include <string>

class RecvStepView {
 public:
  virtual ~RecvStepView() = default;
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void SetProgressMax(int maximum) = 0;
  virtual void SetProgress(int value) = 0;
  // Processes pending window events (the cancel button, the picture).
  virtual void LetEventsRun() = 0;
  virtual bool CancelRequested() const = 0;
};

// How a download step ended.
enum class RecvExit { Success, Error, Cancel, Warning };
