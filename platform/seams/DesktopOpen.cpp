#include "seams/DesktopOpen.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {
namespace {

class RealDesktopOpen : public DesktopOpen {
 public:
  int Open(const std::string& absolutePath) override {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(absolutePath));
    return QDesktopServices::openUrl(url) ? kOpenSucceeded : kOpenFailed;
  }
};

RealDesktopOpen g_real;
DesktopOpen* g_open = &g_real;

}  // namespace

DesktopOpen& GetDesktopOpen() { return *g_open; }
void SetDesktopOpen(DesktopOpen* open) { g_open = open ? open : &g_real; }

}  // namespace platform
