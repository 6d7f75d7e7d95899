#pragma once
#include <functional>

class QDialog;

namespace platform {

// Every modal dialog is run through here. The real runner calls exec().
// Tests install a hook that is handed the dialog once it is shown (inside the
// nested event loop) and drives it with the dialog's own controls; the hook
// must end the dialog (accept/reject/done/close) before it returns.
using ModalHook = std::function<void(QDialog&)>;

int RunModal(QDialog& dialog);
// Installs a hook; nullptr (empty) restores plain exec().
void SetModalHook(ModalHook hook);

class ScopedModalHook {
 public:
  explicit ScopedModalHook(ModalHook hook) { SetModalHook(std::move(hook)); }
  ~ScopedModalHook() { SetModalHook(nullptr); }
};

}  // namespace platform
