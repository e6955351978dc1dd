#include "ui/qt/qt_widgets.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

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

}  // namespace ui::qt
