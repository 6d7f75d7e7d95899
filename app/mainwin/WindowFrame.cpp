/*
 * Computes where a window goes so that its frame fills or is centred over a rectangle. The
 * constructor places it with the margins known then, and Follow places it again when others
 * arrive.
 */
#include "mainwin/WindowFrame.h"

QMargins FrameMarginsOf(const QRect& frame, const QRect& own) {
  // QRect's right() is left + width - 1; the 1 cancels out because both sides are such edges.
  return {own.left() - frame.left(), own.top() - frame.top(), frame.right() - own.right(),
          frame.bottom() - own.bottom()};
}

QPoint CentredPlace(const QRect& over, const QSize& size) {
  return {over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2};
}

FrameKeeper FrameKeeper::Filling(const QRect& frame, QMargins margins) { return {frame, false, {}, margins}; }

FrameKeeper FrameKeeper::CentredOver(const QRect& over, QSize own, QMargins margins) {
  return {over, true, own, margins};
}

FrameKeeper::FrameKeeper(const QRect& target, bool centred, QSize own, QMargins margins)
    : target_(target), centred_(centred), margins_(margins), own_(own) {
  Place();
}

void FrameKeeper::Place() {
  if (centred_) {
    at_ = CentredPlace(target_, own_.grownBy(margins_));
  } else {
    at_ = target_.topLeft();
    own_ = target_.size().shrunkBy(margins_).expandedTo({1, 1});
  }
}

bool FrameKeeper::Follow(QMargins margins, QPoint frameAt, QSize own, bool normal) {
  // No margins at all: a window not framed yet (or not framed at all),
  // which tells nothing of the frame it gets.
  if (margins.isNull() || margins == margins_ || !normal || frameAt != at_ || own != own_) return false;
  margins_ = margins;
  Place();
  // Filling 800 x 600 with margins going from 0 to 4, 24, 4, 4 gives an own size of 792 x 572, so
  // true.
  return at_ != frameAt || own_ != own;
}
