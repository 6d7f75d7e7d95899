/*
 * Passes notices to the failure reporter; a notice with a key is told by it, ignoring its
 * description.
 */
#include "chartdata/Notice.h"

#include "core/FailureReporter.h"

void ShowNotice(const Notice& notice) {
  if (!notice.key.empty()) {
    GetFailureReporter().Message(notice.key, notice.extra);
    return;
  }
  GetFailureReporter().ErrorText(notice.description);
}

void ShowNotices(const Notices& notices) {
  for (const Notice& n : notices) ShowNotice(n);
}
