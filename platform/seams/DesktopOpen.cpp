#include "seams/DesktopOpen.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {
namespace {

class RealDesktopOpen : public DesktopOpen {
 public:
  int Open(const std::string& absolutePath) override {
    // A web address (the hidden Vitrano item) opens as given; anything else is a file.
    const QString text = QString::fromStdString(absolutePath);
    const bool web = text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"));
    const QUrl url = web ? QUrl(text) : QUrl::fromLocalFile(text);
    return QDesktopServices::openUrl(url) ? kOpenSucceeded : kOpenFailed;
  }
};

RealDesktopOpen g_real;
DesktopOpen* g_open = &g_real;

}  // namespace

DesktopOpen& GetDesktopOpen() { return *g_open; }
void SetDesktopOpen(DesktopOpen* open) { g_open = open ? open : &g_real; }

}  // namespace platform
