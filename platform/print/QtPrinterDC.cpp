#include "print/QtPrinters.h"

#include <dlfcn.h>

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "print/PaperCodes.h"

namespace print {

namespace {

// Whether the print service refused the job just handed to it (a queue that
// does not accept jobs, a printer removed meanwhile): the printer hands the
// document over through the CUPS library of this process, which keeps the
// status of its last request per thread, and does not say so itself.
bool PrintServiceRefusedLastJob() {
  static const auto lastError = [] {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    return cups ? reinterpret_cast<int (*)()>(dlsym(cups, "cupsLastError")) : nullptr;
  }();
  constexpr int kFirstIppError = 0x0400;
  return lastError && lastError() >= kFirstIppError;
}

// The printer behind a printer context; a painter is active between the
// start and the end of a document.
class PrinterDevice : public gdi::PaintDevice {
 public:
  explicit PrinterDevice(const QPrinterInfo& info) : printer_(info, QPrinter::HighResolution) {}
  ~PrinterDevice() override {
    if (painter_.isActive()) {
      printer_.abort();
      painter_.end();
    }
  }
  QPaintDevice* Device() override { return &printer_; }
  QPainter* ActivePainter() override { return painter_.isActive() && pageOpen_ ? &painter_ : nullptr; }

  QPrinter& Printer() { return printer_; }
  bool BeginDocument(const std::string& name) override {
    printer_.setDocName(QString::fromStdString(name));
    return painter_.begin(&printer_);
  }
  bool BeginPage() override {
    if (!painter_.isActive()) return false;
    // The first page comes with the document; every later one is asked for.
    if (pages_++ > 0 && !printer_.newPage()) return false;
    pageOpen_ = true;
    return true;
  }
  void EndPage() override { pageOpen_ = false; }
  bool EndDocument() override {
    if (!painter_.isActive()) return false;
    pageOpen_ = false;
    const bool written = painter_.end() && printer_.printerState() != QPrinter::Error &&
                         printer_.printerState() != QPrinter::Aborted;
    return written && !PrintServiceRefusedLastJob();
  }

 private:
  QPrinter printer_;
  QPainter painter_;
  int pages_ = 0;
  bool pageOpen_ = false;
};

}  // namespace

gdi::HDC QtCreatePrinterDC(const std::string& name, const DeviceMode& mode) {
  if (name.empty()) return nullptr;
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
  if (info.isNull()) return nullptr;
  auto device = std::make_unique<PrinterDevice>(info);
  QPrinter& printer = device->Printer();
  // Without the system's print service the printer would write a file
  // nowhere; that is no printer.
  if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid()) return nullptr;
  printer.setResolution(kPrintResolution);
  if (mode.orientation == kLandscape) printer.setPageOrientation(QPageLayout::Landscape);
  if (mode.orientation == kPortrait) printer.setPageOrientation(QPageLayout::Portrait);
  if (mode.colour == kColour) printer.setColorMode(QPrinter::Color);
  if (mode.colour == kMonochrome) printer.setColorMode(QPrinter::GrayScale);
  if (mode.paperCode > 0) {
    const QPageSize size = PageSizeOfPaperCode(mode.paperCode);
    if (size.isValid()) printer.setPageSize(size);
  }
  return gdi::CreatePaintDeviceDC(std::move(device));
}

}  // namespace print
