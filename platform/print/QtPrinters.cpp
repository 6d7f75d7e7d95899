#include "print/QtPrinters.h"

#include <QPageSize>
#include <QPrinterInfo>

#include "print/PaperCodes.h"

namespace print {

std::vector<std::string> QtPrinterNames() {
  std::vector<std::string> names;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
  return names;
}

std::string QtDefaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool QtPrinterExists(const std::string& name) {
  return !name.empty() && !QPrinterInfo::printerInfo(QString::fromStdString(name)).isNull();
}

std::vector<Paper> QtPrinterPapers(const std::string& name) {
  std::vector<Paper> papers;
  if (!QtPrinterExists(name)) return papers;
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
  for (const QPageSize& size : info.supportedPageSizes()) {
    const int code = PaperCodeOf(size);
    // Qt's own name of the standard size, in the program's language once its
    // translation is installed; the printer's name for it is the driver's.
    if (code > 0) papers.push_back({QPageSize(size.id()).name().toStdString(), code});
  }
  return papers;
}

}  // namespace print

extern "C" const print::PrintBackend* VtPrintBackend() {
  static const print::PrintBackend backend{print::QtPrinterNames, print::QtDefaultPrinterName, print::QtPrinterExists,
                                           print::QtPrinterPapers, print::QtCreatePrinterDC};
  return &backend;
}
