/*
 * Reports the primary screen's size, work area and origins from Qt, asking anew on each call,
 * through an object that tests can replace.
 */
#include "seams/ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

class RealScreenInfo : public ScreenInfo {
 public:
  ScreenSize Screen() override {
    if (auto* s = QGuiApplication::primaryScreen()) return {s->size().width(), s->size().height()};
    // With no primary screen, both sizes fall back to the same fixed value and both origins to
    // 0,0, so layout code still has a screen to work with.
    return {1280, 1024};
  }
  ScreenSize WorkArea() override {
    if (auto* s = QGuiApplication::primaryScreen())
      return {s->availableGeometry().width(), s->availableGeometry().height()};
    return {1280, 1024};
  }
  ScreenPoint ScreenOrigin() override {
    if (auto* s = QGuiApplication::primaryScreen()) return {s->geometry().x(), s->geometry().y()};
    return {};
  }
  ScreenPoint WorkAreaOrigin() override {
    if (auto* s = QGuiApplication::primaryScreen()) return {s->availableGeometry().x(), s->availableGeometry().y()};
    return {};
  }
};

RealScreenInfo g_real;
ScreenInfo* g_info = &g_real;

}  // namespace

ScreenInfo& GetScreenInfo() { return *g_info; }
void SetScreenInfo(ScreenInfo* info) { g_info = info ? info : &g_real; }

}  // namespace platform
