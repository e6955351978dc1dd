// The desktop host: shows every Form with Qt Widgets, one widget per control
// at its twip geometry (15 twips a pixel), and routes the widgets' events back
// through the dispatcher. Widgets follow the model lazily: a changed control
// is brought in step once the running event is over (or at DoEvents,
// Refresh, Sleep), so handlers may set properties freely.
#pragma once

#include <QObject>
#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/host.h"

class QEventLoop;
class QMessageBox;
class QTimer;
class QWidget;
class QMenuBar;

namespace ui {
class Control;
class Form;
class Grid;
class Menu;
}  // namespace ui

namespace ui::qt {

class FormWindow;

class QtHost : public QObject, public Host {
 public:
  QtHost();  // installs itself as the program's host; needs a QApplication
  ~QtHost() override;

  void ShowForm(Form& form) override;
  void BringToFront(Form& form) override;
  void RunModal(Form& form) override;
  void HideForm(Form& form) override;
  void FormChanged(Form& form) override;
  void RefreshForm(Form& form) override;
  void ControlRemoved(Form& form, Control& control) override;
  void FormDestroyed(Form& form) override;
  void SetFocus(Control& control) override;
  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
  void DoEvents() override;
  bool RunEventsUntil(const std::function<bool()>& done) override;
  void Sleep(int milliseconds) override;
  void MediaPause(int milliseconds) override;
  // True during a MediaPause: the windows' close boxes wait.
  bool Holding() const { return holding_ > 0; }
  void TimerChanged(Timer& timer) override;
  TextSize MeasureText(const std::string& text, const std::string& fontName, double fontSize, bool bold) override;
  bool ChooseColour(long& colour) override;
  bool PrintText(const std::string& title, const std::string& text) override;
  bool PrintLines(const std::string& title, const std::string& fontName, double fontSize,
                  const std::vector<PrintLine>& lines) override;
  bool OpenDocument(const std::string& pathOrUrl) override;
  void Beep() override;
  bool ScreenSize(double& width, double& height) override;
  bool PictureReadable(const std::string& fileName) override;
  bool ScreenArea(double& width, double& height) override;
  int ShowPopupMenu(Form& form, const std::vector<PopupItem>& items) override;

  // Brings every changed form in step now.
  void SyncAll();
  // The window and widgets of a form (nullptr until it was shown).
  QWidget* WindowOf(const Form& form) const;
  QWidget* WidgetOf(const Control& control) const;
  QMenuBar* MenuBarOf(const Form& form) const;
  // The shown window of that name, or nullptr.
  Form* ShownForm(const std::string& name) const;
  std::vector<std::string> ShownFormNames() const;
  // Called with each message box once it shows, before the user answers:
  // lets a test read and click it.
  void SetMessageBoxHook(std::function<void(QMessageBox&)> hook) { messageBoxHook_ = std::move(hook); }
  // Called with each window about to be shown modally, once it shows: lets
  // a tool with nobody at the screen close it.
  void SetModalHook(std::function<void(Form&)> hook) { modalHook_ = std::move(hook); }
  // Lets a test driving the program skip the screen's timed pauses (the
  // play-by-play pacing); what is shown and played stays the same.
  void SetPausesSkipped(bool skipped) { pausesSkipped_ = skipped; }
  // Where PDF output goes when there is no printer (default: the user's
  // documents folder).
  void SetPdfFolder(const std::string& folder) { pdfFolder_ = folder; }
  const std::string& LastPdf() const { return lastPdf_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct View;
  View* ViewOf(const Form& form) const;
  View& Attach(Form& form);
  void Sync(View& view);
  void ApplyForm(View& view);
  void ApplyControl(View& view, Control& control);
  QWidget* CreateWidget(View& view, Control& control);
  QWidget* ParentWidget(View& view, const Control& control);
  void ApplyGeometry(View& view, Control& control, QWidget* widget);
  void ApplyGrid(Grid& grid, QWidget* widget);
  void RebuildMenus(View& view);
  void AddMenuItems(View& view, QWidget* menu, const Control* parent);
  void Restack(View& view, const Control* container);
  void ForgetWidget(View& view, Control& control);
  void Detach(QWidget* widget);
  // The user resized a window.
  void WindowResized(Form& form);
  void QuitWhenNothingShows();

  std::unordered_map<const Form*, View*> views_;
  std::unordered_map<QObject*, Control*> controlOf_;
  std::unordered_map<Timer*, QTimer*> timers_;
  std::unordered_set<Timer*> firing_;
  int holding_ = 0;  // MediaPause running: the program's timers do not fire
  int modalLoops_ = 0;
  std::unordered_set<Form*> pending_;
  bool syncScheduled_ = false;
  // A check box's mouse release, held until the box has taken its new value
  // (its Click), as the platform raises a check box's MouseUp after Click.
  struct HeldMouseUp {
    Control* control = nullptr;
    int button = 0, shift = 0;
    double x = 0, y = 0;
  };
  HeldMouseUp heldMouseUp_;
  void RaiseHeldMouseUp();
  // The cell a left press on a grid went down on: a drag selects from it.
  struct GridDrag {
    Control* grid = nullptr;
    int row = -1, col = -1;
  };
  GridDrag gridDrag_;
  int syncing_ = 0;
  // The mouse event last given to a control and the widget it went to: a
  // container the widget passes it on to does not get it again.
  // (An event object's place is used again by later events: its time and
  // place on the screen tell them apart.)
  const QEvent* mouseEvent_ = nullptr;
  QPointer<QObject> mouseWidget_;
  QEvent::Type mouseType_ = QEvent::None;
  quint64 mouseTime_ = 0;
  QPointF mouseAt_;
  std::function<void(QMessageBox&)> messageBoxHook_;
  std::function<void(Form&)> modalHook_;
  bool pausesSkipped_ = false;
  std::string pdfFolder_;
  std::string lastPdf_;
  friend class FormWindow;
};

}  // namespace ui::qt
