#include "ui/qt/qt_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionTabWidgetFrame>
#include <QWheelEvent>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/qt_host.h"

namespace ui::qt {

void ClientArea::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!picture.isNull()) QPainter(this).drawPixmap(0, 0, picture);
}

void PictureView::paintEvent(QPaintEvent* event) {
  if (!picture.isNull()) {
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), picture);
  }
  QFrame::paintEvent(event);
}

ShapeView::ShapeView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ShapeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  int pen = borderStyle == 0 ? 0 : std::max(1, borderWidth);
  if (pen > 0)
    painter.setPen(QPen(borderColor, pen));
  else
    painter.setPen(Qt::NoPen);
  if (fillStyle == vbFSSolid)
    painter.setBrush(fillColor);
  else if (backStyle == vbOpaque)
    painter.setBrush(backColor);
  else
    painter.setBrush(Qt::NoBrush);
  QRectF r = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0 - 0.5, -pen / 2.0 - 0.5);
  if (shape == vbShapeSquare || shape == vbShapeCircle || shape == vbShapeRoundedSquare) {
    double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  switch (shape) {
    case vbShapeOval:
    case vbShapeCircle: painter.drawEllipse(r); break;
    case vbShapeRoundedRectangle:
    case vbShapeRoundedSquare: {
      double radius = std::min(r.width(), r.height()) / 6;
      painter.drawRoundedRect(r, radius, radius);
      break;
    }
    default: painter.drawRect(r);
  }
}

LineView::LineView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineView::paintEvent(QPaintEvent*) {
  if (style == 0) return;
  QPainter painter(this);
  QPen pen(colour, std::max(1, width));
  if (style == 2) pen.setStyle(Qt::DashLine);
  if (style == 3) pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.drawLine(from, to);
}

TabView::TabView(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
  bar->setExpanding(false);
  bar->setDrawBase(false);
}

void TabView::Layout() { bar->setGeometry(0, 0, width(), barHeight); }

void TabView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void TabView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(QRect(0, barHeight - 1, width() - 1, height() - barHeight));
}

FormWindow::FormWindow(QtHost& host, Form& form) : host_(host), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window decides: QueryUnload may refuse, and an unloaded window hides.
  event->ignore();
  if (host_.Holding()) return;  // not in the middle of a spoken sentence
  form_.UserClose();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  host_.WindowResized(form_);
}

namespace {

// Sends the wheel on to target, at the same place on the screen.
bool PassWheel(QWidget* target, const QWheelEvent& event) {
  QWheelEvent copy(target->mapFromGlobal(event.globalPosition()), event.globalPosition(), event.pixelDelta(),
                   event.angleDelta(), event.buttons(), event.modifiers(), event.phase(), event.inverted());
  copy.setAccepted(false);
  QApplication::sendEvent(target, &copy);
  return copy.isAccepted();
}

// A vertical scroll bar scrolls its container; a horizontal one is a
// setting of its own and takes only a wheel turned over it.
QScrollBar* OwnScrollBar(QWidget* container) {
  for (QObject* o : container->children()) {
    auto* bar = qobject_cast<QScrollBar*>(o);
    if (bar && bar->orientation() == Qt::Vertical && bar->isVisible() && bar->isEnabled() &&
        bar->maximum() > bar->minimum())
      return bar;
  }
  return nullptr;
}

}  // namespace

void FormWindow::wheelEvent(QWheelEvent* event) {
  event->ignore();
  if (passingWheel_) return;
  passingWheel_ = true;
  // A list that holds the focus from outside the window's visible area is
  // there to take the wheel, wherever the pointer is over the window.
  QWidget* focus = focusWidget();
  const bool hiddenList = qobject_cast<QComboBox*>(focus) && focus->isEnabled() &&
                          !rect().intersects(QRect(focus->mapTo(this, QPoint(0, 0)), focus->size()));
  bool taken = hiddenList && PassWheel(focus, *event);
  // Otherwise the scroll bar of the container under the pointer scrolls it.
  QWidget* under = childAt(event->position().toPoint());
  for (QWidget* w = under; !taken && w != nullptr; w = w == this ? nullptr : w->parentWidget())
    if (QScrollBar* bar = OwnScrollBar(w)) taken = PassWheel(bar, *event);
  passingWheel_ = false;
  if (taken) event->accept();
}

}  // namespace ui::qt
