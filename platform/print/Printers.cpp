#include "print/Printers.h"

#include <QPrinterInfo>

#include "print/PaperCodes.h"

namespace print {

std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
  return names;
}

std::string DefaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool PrinterExists(const std::string& name) {
  return !name.empty() && !QPrinterInfo::printerInfo(QString::fromStdString(name)).isNull();
}

std::vector<Paper> PrinterPapers(const std::string& name) {
  std::vector<Paper> papers;
  if (!PrinterExists(name)) return papers;
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
  for (const QPageSize& size : info.supportedPageSizes()) {
    const int code = PaperCodeOf(size);
    if (code > 0) papers.push_back({size.name().toStdString(), code});
  }
  return papers;
}

}  // namespace print
