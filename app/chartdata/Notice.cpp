#include "chartdata/Notice.h"

#include "core/QVMessageDialog.h"
#include "seams/MessageBoxes.h"

void ShowNotice(const Notice& notice) {
  if (!notice.key.empty()) {
    MessageDialog(notice.key, notice.extra);
    return;
  }
  platform::BoxRequest box;
  box.text = notice.description;
  box.icon = platform::BoxIcon::Error;
  box.buttons = platform::BoxButtons::Ok;
  platform::GetMessageBoxes().Show(box);
}

void ShowNotices(const Notices& notices) {
  for (const Notice& n : notices) ShowNotice(n);
}
