// Widgets for the control kinds Qt has no direct match for.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QTabBar>
#include <QWidget>

namespace ui {
class Form;
class Shape;
class Line;
}  // namespace ui

namespace ui::qt {

class QtHost;

// The client area of a window: its back colour and picture.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent) : QWidget(parent) {}
  QPixmap picture;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture box: back colour, border, a picture at its top-left corner and
// child controls.
class PictureView : public QFrame {
 public:
  explicit PictureView(QWidget* parent) : QFrame(parent) {}
  QPixmap picture;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class ShapeView : public QWidget {
 public:
  explicit ShapeView(QWidget* parent);
  int shape = 0, fillStyle = 1, borderWidth = 1, borderStyle = 1, backStyle = 0;
  QColor fillColor, borderColor, backColor;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A line; the widget covers the line's bounding box and draws from one
// corner to the other.
class LineView : public QWidget {
 public:
  explicit LineView(QWidget* parent);
  QPoint from, to;
  int width = 1, style = 1;
  QColor colour;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A tab control: a strip of tabs at the top; its child controls are placed
// relative to the whole control, as the tab control's own coordinates are.
class TabView : public QWidget {
 public:
  explicit TabView(QWidget* parent);
  QTabBar* bar;
  int barHeight = 20;
  void Layout();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The top-level window of a form.
class FormWindow : public QWidget {
 public:
  FormWindow(QtHost& host, Form& form);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A wheel turned where no control takes it.
  void wheelEvent(QWheelEvent* event) override;

 private:
  QtHost& host_;
  Form& form_;
  bool passingWheel_ = false;
};

}  // namespace ui::qt
