#include "widgets/ModalDialogs.h"

#include <QDialog>
#include <QTimer>

namespace platform {
namespace {
ModalHook g_hook;
}

void SetModalHook(ModalHook hook) { g_hook = std::move(hook); }

int RunModal(QDialog& dialog) {
  if (g_hook) {
    // Let the dialog show (and run its load/activate work) first, then hand
    // it to the test inside the dialog's own event loop.
    ModalHook hook = g_hook;
    QTimer::singleShot(0, &dialog, [hook, &dialog] {
      hook(dialog);
      if (dialog.isVisible()) dialog.reject();
    });
  }
  return dialog.exec();
}

}  // namespace platform
