#pragma once
// The window side's implementations of the seams whose real form needs Qt
// Widgets. The program (and the window tests' main) installs them once the
// QApplication exists; everything below the windows sees only the seams'
// widget-free interfaces (seams/).

#include <string>

namespace platform {

// Message and question boxes as QMessageBox (seams/MessageBoxes.h).
void InstallWindowSeams();

// The texts of the boxes' buttons in the program's language; an empty text
// leaves Qt's own (translated when Qt's translation for the language is
// installed, English otherwise).
struct BoxButtonTexts {
  std::string yes, no, ok;
};
void SetBoxButtonTexts(const BoxButtonTexts& texts);

}  // namespace platform
