#include "print/PaperCodes.h"

#include <QPageSize>

namespace print {

// Qt keeps the same numbering of papers for its page sizes.
QPageSize PageSizeOfPaperCode(int code) {
  const QPageSize::PageSizeId id = QPageSize::id(code);
  if (id == QPageSize::Custom || code <= 0) return QPageSize();
  return QPageSize(id);
}

int PaperCodeOf(const QPageSize& size) {
  if (!size.isValid() || size.id() == QPageSize::Custom) return 0;
  return size.windowsId();
}

}  // namespace print
