#pragma once
// A window's whole frame (title bar and borders included) against the
// window's own area. The window system draws the frame around the own area
// and tells its margins only once a window manager has framed the window
// (without one they stay zero), so a placement made before holds by the
// margins it was given, and is made again when the real ones differ.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// What the frame adds on each side of the window's own area.
QMargins FrameMarginsOf(const QRect& frame, const QRect& own);

// The top-left corner of a window of `size` whose middle is the middle of
// `over`.
QPoint CentredPlace(const QRect& over, const QSize& size);

// Keeps a window's frame where its placement puts it while the margins
// become known: the frame's top-left corner and the own size to give follow
// each change of the margins, unless someone else (the user, the window
// manager, a maximise, a size limit) moved or sized the window since they
// were last given. A window shown but not framed yet tells no margins, which
// changes nothing. Giving them changes no margin, so the exchange ends there.
class FrameKeeper {
 public:
  // A frame of exactly `frame`: the own size is what the margins leave.
  static FrameKeeper Filling(const QRect& frame, QMargins margins);
  // A frame around an own area of `own`, centred over `over`.
  static FrameKeeper CentredOver(const QRect& over, QSize own, QMargins margins);

  // What was given last: the frame's top-left corner and the own size.
  QPoint At() const { return at_; }
  QSize Own() const { return own_; }
  // The window's margins, frame's top-left corner and own size now, and
  // whether it is in its normal state (neither maximised, minimised nor full
  // screen); true when At() and Own() are to be given anew.
  bool Follow(QMargins margins, QPoint frameAt, QSize own, bool normal);

 private:
  FrameKeeper(const QRect& target, bool centred, QSize own, QMargins margins);
  void Place();

  QRect target_;
  bool centred_;
  QMargins margins_;
  QPoint at_;
  QSize own_;
};
