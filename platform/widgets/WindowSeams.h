#pragma once
// The window side's implementations of the seams whose real form needs Qt
// Widgets. The program (and the window tests' main) installs them once the
// QApplication exists; everything below the windows sees only the seams'
// widget-free interfaces (seams/).

namespace platform {

// Message and question boxes as QMessageBox (seams/MessageBoxes.h).
void InstallWindowSeams();

}  // namespace platform
