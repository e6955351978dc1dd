// Uses a scroll bar the way a person does: the mouse on its thumb or its
// trough, where the bar's style draws them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace qt_tests {

// Where the bar draws one of its parts (the thumb, the trough either side
// of it), in the bar's own pixels.
inline QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  opt.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// A mouse event of the left button at a point of the bar, the buttons
// `held` down as it happens.
inline void MouseOnBar(QScrollBar* bar, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(bar, &e);
}

// The left button pressed at `from` and the mouse moved to `to` in four
// steps, the button still held.
inline void PressAndDrag(QScrollBar* bar, QPoint from, QPoint to) {
  MouseOnBar(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step) MouseOnBar(bar, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
}

}  // namespace qt_tests
