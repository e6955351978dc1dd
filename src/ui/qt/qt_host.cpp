/*
 * Shows the model's forms and controls as Qt widgets and carries the user's input back to the
 * model. An attached form has a View with its window and its controls' widgets; a change in the
 * model marks the form as pending, and Sync later pushes the dirty controls to their widgets.
 * Widget signals and the event filter call the controls' User methods, and a nonzero syncing_
 * mutes both while state is being pushed. Modal loops, message boxes, timers, pauses, printing and
 * file opening run here too. The maps are keyed by plain addresses, so a control or form must be
 * reported as going before it is destroyed.
 */
#include "ui/qt/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QThread>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "ui/container_scale.h"
#include "ui/controls.h"
#include "ui/dispatch.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/qt/qt_pictures.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_widgets.h"

namespace ui::qt {

namespace {

// How long the desktop's opener is given to say whether it opened a file.
constexpr int kOpenerWaitMs = 4000;

// Copies the bytes by length; the callers here hand the result to QFile::decodeName, which reads a
// path in the file system's encoding.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

QPixmap LoadPixmap(const std::string& fileName) {
  // An empty name gives a null pixmap, which clears the picture wherever it is assigned.
  if (fileName.empty()) return {};
  return QPixmap::fromImage(ReadPicture(QFile::decodeName(Bytes(fileName))));
}

// Multi-line text boxes keep CR LF in the model.
QString ToQLines(const std::string& text) {
  QString q = ToQ(text);
  // A CR with no LF after it stays in the text; the label case of ApplyControl turns those into
  // breaks itself.
  q.replace("\r\n", "\n");
  return q;
}

// Undoes ToQLines for text from a QPlainTextEdit, which separates its lines with a bare LF.
// Applied to text that already holds CR LF it would double the CR.
std::string FromQLines(const QString& text) {
  QString q = text;
  q.replace("\n", "\r\n");
  return FromQ(q);
}

// A caption wider than the room beside its button breaks at blanks when the
// control is tall enough for more than one line, as the captions of command
// buttons and check boxes wrap; a one-line control keeps it whole.
QString WrappedCaption(const QString& caption, const QWidget& control, int room) {
  const QFontMetrics fm(control.font());
  // The ampersand marks the access key and is not drawn, so it is left out of the measured width.
  auto width = [&](const QString& text) { return fm.horizontalAdvance(QString(text).remove('&')); };
  // Captions with a break of their own stay as they are. The height must hold two lines and 4
  // pixels: with a font 16 pixels high, a control of 36 wraps and one of 35 does not. Font and
  // size are read from the widget, so both must be set before the caption.
  if (caption.contains('\n') || width(caption) <= room || control.height() < 2 * fm.height() + 4) return caption;
  QStringList lines;
  // Skipping empty parts folds runs of blanks into one, but only in a caption that gets wrapped.
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    // Fills each line as far as it goes. A word wider than the room still gets a line of its own
    // and is not split.
    if (!lines.isEmpty() && width(lines.back() + ' ' + word) <= room)
      lines.back() += ' ' + word;
    else
      lines.push_back(word);
  }
  return lines.join('\n');
}

QString WrappedCaption(const QString& caption, const QPushButton& button) {
  return WrappedCaption(caption, button, button.width() - 8);
}

// The room a check box leaves its caption: its width less the box drawn
// before the text and the gap after it.
QString WrappedCaption(const QString& caption, const QCheckBox& box) {
  const QStyle* style = box.style();
  // The style's own measures are asked, so the room follows the desktop's look. With an indicator
  // of 13 and a gap of 6, a box 120 wide leaves its caption 120 - 23 = 97 pixels.
  const int used = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &box) + 4;
  return WrappedCaption(caption, box, box.width() - used);
}

// Gives the horizontal part only; callers add the vertical one. Unknown values align left.
Qt::Alignment TextAlignment(int alignment) {
  switch (alignment) {
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

Qt::Alignment CellAlignment(int alignment, const std::string& text) {
  switch (alignment) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    // A value outside the nine named ones aligns by content: text that reads as a number goes
    // right, other text left, both centred vertically.
    default: return (ReadsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
}

// A label breaks its caption at words only when its box is high enough for
// a second line (or it asks to wrap): in a box one line high the wrapped
// line would show its top under the next row; one line cut at the box
// shows the caption as it fits.
void FitLabelWrap(QLabel* label, const Label& l) {
  // One and a half line spacings, in whole numbers: with a spacing of 16 the label wraps from a
  // height of 24 pixels (48 >= 48).
  const bool room = label->height() * 2 >= QFontMetrics(label->font()).lineSpacing() * 3;
  label->setWordWrap(l.WordWrap() || room);
}

// The roles differ because widgets paint from different ones: entry fields and lists from Base and
// Text, push buttons from Button and ButtonText. With fill off the widget's own background is not
// painted, so a transparent label lets what lies behind it show.
void SetColours(QWidget* w, long back, long fore, bool fill, QPalette::ColorRole backRole = QPalette::Window,
                QPalette::ColorRole foreRole = QPalette::WindowText) {
  QPalette p = w->palette();
  p.setColor(backRole, ToQColor(back));
  p.setColor(foreRole, ToQColor(fore));
  w->setPalette(p);
  w->setAutoFillBackground(fill);
}

// Takes a set of buttons: a press or release passes the one button that changed, a move passes
// those held down. Further buttons of a mouse count as none.
int MouseButtons(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= vbLeftButton;
  if (buttons & Qt::RightButton) b |= vbRightButton;
  if (buttons & Qt::MiddleButton) b |= vbMiddleButton;
  return b;
}

int ShiftState(Qt::KeyboardModifiers mods) {
  int s = 0;
  if (mods & Qt::ShiftModifier) s |= vbShiftMask;
  if (mods & Qt::ControlModifier) s |= vbCtrlMask;
  if (mods & Qt::AltModifier) s |= vbAltMask;
  return s;
}

// Qt's codes for letters and digits are their ASCII codes and pass through unchanged. Function
// keys move by their distance from F1, so F5 gives vbKeyF1 + 4. A result of 0 means that no
// key-down is raised for the key.
int KeyCodeOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vbKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    default: return 0;
  }
}

QDate ToQDate(const Date& d) { return QDate(d.Year, d.Month, d.Day); }
Date FromQDate(const QDate& d) { return {d.year(), d.month(), d.day()}; }

// Kinds whose widgets have no click of their own: a release over them clicks.
bool ClicksOnRelease(ControlKind kind) {
  switch (kind) {
    case ControlKind::Form:
    case ControlKind::Label:
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::Frame: return true;
    default: return false;
  }
}

// Kinds whose widgets report a double-click through a signal connected in CreateWidget; the event
// filter leaves them out, or the control would get it twice.
bool HasOwnDoubleClick(ControlKind kind) {
  return kind == ControlKind::ListBox || kind == ControlKind::FileList || kind == ControlKind::Grid ||
         kind == ControlKind::MonthView;
}
}  // namespace

// What the host keeps for an attached form: made in Attach, deleted in FormDestroyed or with the
// host. Several maps remember what was last pushed to a widget, so that unchanged pictures, bold
// days and scroll positions are not set again.
struct QtHost::View {
  Form* form = nullptr;
  FormWindow* window = nullptr;
  QMenuBar* menuBar = nullptr;
  ClientArea* client = nullptr;
  // The form itself has no entry: WidgetOf answers for it with the client area.
  std::unordered_map<const Control*, QWidget*> widgets;
  // The StackOrder last applied; Sync compares it with the control's to see whether the container
  // must be restacked.
  std::unordered_map<const Control*, long> stack;
  std::unordered_map<const Control*, std::string> pictures;
  std::unordered_map<const Control*, std::set<Date>> boldDays;
  // The TopRow a grid was last scrolled to. While the model's value stays the same, ApplyGrid
  // leaves the user's own scrolling alone.
  std::unordered_map<const Control*, int> topRows;
  std::string formPicture;
  // Points at the event loop on RunModal's stack while the form runs modally, and is null
  // otherwise.
  QEventLoop* loop = nullptr;
  // True while the host itself sizes or shows the window, so that WindowResized does not report
  // that to the form as the user's doing.
  bool applyingSize = false;
  // The client size at the last ApplyForm. -1 matches no real size, so the first pass over a form
  // with its own scale places its controls.
  double clientWidth = -1, clientHeight = -1;
};

QtHost::QtHost() {
  // From here on TheHost() returns this object; the destructor sets it back, so later calls reach
  // the quiet default.
  SetHost(this);
  UseDesignFonts();
  // Without them the layout's widths do not hold: captions spill and wrap.
  static bool told = false;
  const std::vector<std::string> missing = MissingDesignFonts();
  // The static flag keeps the warning to one per process, even when a second host is made.
  if (!missing.empty() && !told) {
    told = true;
    std::string names;
    for (const std::string& m : missing) names += (names.empty() ? "" : ", ") + m;
    std::fprintf(stderr, "zareze: the fonts %s are not installed; captions may not fit (scripts/setup installs "
                         "fonts-liberation).\n", names.c_str());
  }
}

// Cuts a widget (and its parts) off from the model before it goes, so that
// nothing it does while being deleted reaches a control.
void QtHost::Detach(QWidget* w) {
  controlOf_.erase(w);
  w->removeEventFilter(this);
  disconnect(w, nullptr, this, nullptr);
  // The search goes through all descendants, so a grid's viewport, which has its own entry in
  // controlOf_, is cut off as well.
  for (QObject* part : w->findChildren<QObject*>()) {
    controlOf_.erase(part);
    part->removeEventFilter(this);
    disconnect(part, nullptr, this, nullptr);
  }
}

QtHost::~QtHost() {
  SetHost(nullptr);
  for (auto& [form, view] : views_) {
    // The forms live on without the host and are told that they are no longer attached. The map's
    // keys are const for lookups only, hence the cast.
    const_cast<Form*>(form)->SetAttached(false);
    Detach(view->window);
    // Deleting the window deletes the widgets in it, which are its Qt children.
    delete view->window;
    delete view;
  }
  for (auto& [timer, qtimer] : timers_) delete qtimer;
}

QtHost::View* QtHost::ViewOf(const Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second;
}

QWidget* QtHost::WindowOf(const Form& form) const {
  View* v = ViewOf(form);
  return v ? v->window : nullptr;
}

// Null for a form that is not attached, for kinds without a widget and for a control whose widget
// is not made yet. A form is a control too and answers with its client area, not its window.
QWidget* QtHost::WidgetOf(const Control& control) const {
  View* v = ViewOf(control.ParentForm());
  if (!v) return nullptr;
  if (&control == v->form) return v->client;
  auto it = v->widgets.find(&control);
  return it == v->widgets.end() ? nullptr : it->second;
}

QMenuBar* QtHost::MenuBarOf(const Form& form) const {
  View* v = ViewOf(form);
  return v ? v->menuBar : nullptr;
}

// Model and window must both say visible. If two shown forms share a name, the order of views_
// decides which one is returned.
Form* QtHost::ShownForm(const std::string& name) const {
  for (const auto& [form, view] : views_)
    if (form->Name() == name && form->Visible() && view->window && view->window->isVisible())
      return const_cast<Form*>(form);
  return nullptr;
}

std::vector<std::string> QtHost::ShownFormNames() const {
  std::vector<std::string> names;
  for (const auto& [form, view] : views_)
    if (form->Visible() && view->window && view->window->isVisible()) names.push_back(form->Name());
  return names;
}

// ---- Windows

QtHost::View& QtHost::Attach(Form& form) {
  // A second call only returns the existing view, so ShowForm can call this each time.
  if (View* v = ViewOf(form)) return *v;
  auto* view = new View;
  view->form = &form;
  view->window = new FormWindow(*this, form);
  auto* layout = new QVBoxLayout(view->window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  view->menuBar = new QMenuBar(view->window);
  // The layout keeps the bar's height free above the client area, so the controls' coordinates
  // start below the menu.
  layout->setMenuBar(view->menuBar);
  view->client = new ClientArea(view->window);
  layout->addWidget(view->client);
  view->client->setMouseTracking(true);
  view->client->installEventFilter(this);
  controlOf_[view->client] = &form;
  // The view must be registered before the first ApplyControl: WidgetOf looks widgets up through
  // views_ and would find none, so a container would be made again for its contents.
  views_[&form] = view;
  form.SetAttached(true);

  // Setting up widgets emits signals as if the user had acted; a nonzero count makes the guards
  // drop them. It is a count and not a flag so that a nested push does not end the outer one's
  // silence.
  ++syncing_;
  // Runs over a copy, so a change to the form's control list meanwhile does not disturb the loop.
  for (Control* c : std::vector<Control*>(form.Controls())) ApplyControl(*view, *c);
  // The controls have just been applied, so the dirty list is emptied unread; otherwise the next
  // Sync would do the work again.
  form.TakeDirty();
  RebuildMenus(*view);
  Restack(*view, nullptr);
  // raise() orders a widget among its siblings only, so each container needs a pass of its own
  // after the one for the form (null).
  for (Control* c : form.Controls())
    if (c->Kind() == ControlKind::Frame || c->Kind() == ControlKind::PictureBox || c->Kind() == ControlKind::TabControl)
      Restack(*view, c);
  ApplyForm(*view);
  --syncing_;
  return *view;
}

void QtHost::ShowForm(Form& form) {
  View& view = Attach(form);
  // A form attached earlier may have changed while hidden; its changes go in before the window
  // appears.
  Sync(view);
  // Modality is set before the window shows: a window hidden and shown
  // again at once to take it can stay unmapped on X11 while it still
  // blocks every other window.
  view.window->setWindowModality(form.ShowingModal() ? Qt::ApplicationModal : Qt::NonModal);
  // Showing can resize the window, above all when maximised; the flag keeps that size from being
  // taken for the user's.
  view.applyingSize = true;
  if (form.WindowState() == vbMaximized)
    view.window->showMaximized();
  else if (form.WindowState() == vbMinimized)
    view.window->showMinimized();
  else
    view.window->show();
  view.applyingSize = false;
  view.window->raise();
  view.window->activateWindow();
}

void QtHost::BringToFront(Form& form) {
  View* view = ViewOf(form);
  if (!view || !view->window->isVisible()) return;
  // A modal window blocks every window but its own transients: shown over
  // one, this window becomes one of them so that it takes clicks.
  QWindow* modal = QGuiApplication::modalWindow();
  // Null until Qt has created the native window, hence the test of both handles before they are
  // tied.
  QWindow* mine = view->window->windowHandle();
  if (modal && mine && modal != mine && !form.ShowingModal()) mine->setTransientParent(modal);
  view->window->raise();
  view->window->activateWindow();
}

void QtHost::RunModal(Form& form) {
  View* view = ViewOf(form);
  // A form that was never attached has no window to wait for, so the call returns at once.
  if (!view) return;
  // The loop is entered again as long as the form is attached and visible, so a quit that comes
  // for another reason does not end the wait.
  QEventLoop loop;
  view->loop = &loop;
  // Posted rather than called, so that the hook runs inside the loop below. With the window as its
  // context the call is dropped if the window goes first.
  if (modalHook_) QTimer::singleShot(0, view->window, [this, &form] { modalHook_(form); });
  // While this is above zero QuitWhenNothingShows does nothing. The condition below asks views_
  // before Visible(), so a form destroyed during the loop is not touched.
  ++modalLoops_;
  while (views_.count(&form) && form.Visible()) loop.exec();
  --modalLoops_;
  // The form may have gone while the loop ran, so the view is looked up again instead of trusting
  // the pointer from above.
  if (View* v = ViewOf(form)) {
    v->loop = nullptr;
    v->window->setWindowModality(Qt::NonModal);
    // Windows brought to the front over it are no longer tied to it.
    if (QWindow* modal = v->window->windowHandle())
      for (auto& [other, view] : views_)
        if (QWindow* w = view->window->windowHandle(); w && w->transientParent() == modal)
          w->setTransientParent(nullptr);
  }
}

void QtHost::HideForm(Form& form) {
  View* view = ViewOf(form);
  if (!view) return;
  view->window->hide();
  // Lets RunModal return when this form runs modally; a modeless form has no loop.
  if (view->loop) view->loop->quit();
  QuitWhenNothingShows();
}

void QtHost::QuitWhenNothingShows() {
  // A program ends when its last window has gone (checked once the running
  // event is over, so a window that hides to show another does not end it).
  QTimer::singleShot(0, this, [this] {
    // The code that opened the modal form still has to go on and may show another window, so the
    // program does not end from inside the loop.
    if (modalLoops_ > 0) return;
    for (auto& [form, view] : views_)
      if (form->Visible()) return;
    QCoreApplication::quit();
  });
}

// Gathers the changes of an event into one pass: the first schedules SyncAll for when control is
// back in the event loop, the later ones only add their form, and a form added twice is synced
// once.
void QtHost::FormChanged(Form& form) {
  pending_.insert(&form);
  if (!syncScheduled_) {
    syncScheduled_ = true;
    QTimer::singleShot(0, this, [this] { SyncAll(); });
  }
}

void QtHost::SyncAll() {
  // Cleared before the work, so a change made during it schedules a new pass.
  syncScheduled_ = false;
  while (!pending_.empty()) {
    Form* form = *pending_.begin();
    // The form leaves the set before it is synced: if it changes again meanwhile it comes back and
    // the loop takes it once more. Taking the first entry each time also leaves no iterator that
    // an insertion or removal could spoil.
    pending_.erase(pending_.begin());
    if (View* v = ViewOf(*form)) Sync(*v);
  }
}

void QtHost::RefreshForm(Form& form) {
  pending_.erase(&form);
  if (View* v = ViewOf(form)) {
    Sync(*v);
    // repaint() paints before it returns, where update() would wait for the event loop; callers
    // want the state on the screen now.
    if (v->window->isVisible()) v->window->repaint();
  }
}

void QtHost::Sync(View& view) {
  ++syncing_;
  std::vector<Control*> dirty = view.form->TakeDirty();
  // Menus are not brought in step one by one: any changed menu has the whole bar rebuilt once,
  // after the loop.
  bool menus = false;
  std::unordered_set<const Control*> restack;
  ApplyForm(view);
  for (Control* c : dirty) {
    if (c->Kind() == ControlKind::Menu) {
      menus = true;
      continue;
    }
    // Read before ApplyControl, which overwrites the remembered order and may give the control a
    // new widget or parent.
    auto old = view.stack.find(c);
    bool stackChanged = old == view.stack.end() || old->second != c->StackOrder();
    const QWidget* before = WidgetOf(*c);
    const QWidget* parentBefore = before ? before->parentWidget() : nullptr;
    ApplyControl(view, *c);
    // A widget that moved to another container lands on top there.
    const QWidget* after = WidgetOf(*c);
    if (stackChanged || (after && after->parentWidget() != parentBefore)) restack.insert(c->Container());
  }
  if (menus) RebuildMenus(view);
  for (const Control* container : restack) Restack(view, container);
  --syncing_;
}

void QtHost::ApplyForm(View& view) {
  Form& form = *view.form;
  FormWindow* w = view.window;
  w->setWindowTitle(ToQ(form.Caption()));
  SetColours(view.client, form.BackColor(), form.ForeColor(), true);
  // Names are compared, so the file is read and decoded only when the form names another picture.
  if (view.formPicture != form.Picture()) {
    view.formPicture = form.Picture();
    view.client->picture = LoadPixmap(form.Picture());
    view.client->update();
  }
  w->setEnabled(form.Enabled());
  w->setCursor(form.MousePointer() == vbHourglass ? Qt::WaitCursor : Qt::ArrowCursor);
  view.menuBar->setVisible(form.HasMenuBar());
  // A maximised or minimised window keeps the size the desktop gave it; the form's size is applied
  // to a normal one only.
  if (form.WindowState() == vbNormal && !w->isMaximized() && !w->isMinimized()) {
    int cw = Px(form.ClientWidth()), ch = Px(form.ClientHeight());
    if (view.client->width() != cw || view.client->height() != ch || !w->isVisible()) {
      view.applyingSize = true;
      // The bar lies inside the window above the client area, so its height is added: a client
      // height of 400 with a bar of 22 makes a window 422 high.
      int menu = form.HasMenuBar() ? view.menuBar->sizeHint().height() : 0;
      w->resize(cw, ch + menu);
      view.applyingSize = false;
    }
    if (!w->isVisible()) {
      // A position of 0, 0 is taken as none given, and the window is centred on the free part of
      // its screen. Both placements happen before the window shows, so a later sync does not pull
      // back a window the user has moved.
      if (form.Left() == 0 && form.Top() == 0 && w->screen()) {
        QRect screen = w->screen()->availableGeometry();
        w->move(screen.center() - QPoint(cw / 2, ch / 2));
      } else {
        w->move(Px(form.Left()), Px(form.Top()));
      }
    }
  }
  // A window drawn to a scale of its own moves its controls when it resizes.
  bool scaled = form.ScaleWidth() != form.ClientWidth() || form.ScaleHeight() != form.ClientHeight();
  if (scaled && (view.clientWidth != form.ClientWidth() || view.clientHeight != form.ClientHeight())) {
    // And those in picture boxes of a scale of their own, whose units are
    // taken over the window's.
    for (Control* c : form.Controls())
      if (QWidget* cw = WidgetOf(*c)) ApplyGeometry(view, *c, cw);
  }
  // Remembered so that a sync without a change of size skips placing the controls again.
  view.clientWidth = form.ClientWidth();
  view.clientHeight = form.ClientHeight();
}

void QtHost::WindowResized(Form& form) {
  View* view = ViewOf(form);
  // Sizes set while the host applies state are its own; only those from the user or the desktop go
  // on to the form.
  if (!view || view->applyingSize || syncing_) return;
  int cw = view->client->width(), ch = view->client->height();
  // Compared in pixels: a size in twips that is no multiple of 15 would differ after the way there
  // and back and pass for a resize.
  if (cw == Px(form.ClientWidth()) && ch == Px(form.ClientHeight())) return;
  // The form is told its outer size, so the frame is added: a client 400 pixels wide gives 6000
  // twips plus FrameWidth().
  form.HostResized(cw * 15.0 + form.FrameWidth(), ch * 15.0 + form.FrameHeight());
}

void QtHost::FormDestroyed(Form& form) {
  // SyncAll would otherwise follow the pointer of a form that is gone.
  pending_.erase(&form);
  View* view = ViewOf(form);
  if (!view) return;
  // Cut off before hiding and deleting, so neither sends focus or mouse events to the dying form.
  // The deletion waits for the event loop because this call may come from a handler of one of the
  // window's own widgets.
  Detach(view->window);
  // Wakes RunModal, which by then no longer finds the form in views_ and returns without touching
  // it.
  if (view->loop) view->loop->quit();
  views_.erase(&form);
  view->window->hide();
  view->window->deleteLater();
  delete view;
  QuitWhenNothingShows();
}

void QtHost::ControlRemoved(Form& form, Control& control) {
  if (View* view = ViewOf(form)) {
    ForgetWidget(*view, control);
    if (control.Kind() == ControlKind::Menu) RebuildMenus(*view);
  }
}

void QtHost::ForgetWidget(View& view, Control& control) {
  // The drag remembers its grid by address and must not outlive it.
  if (gridDrag_.grid == &control) gridDrag_ = {};
  auto it = view.widgets.find(&control);
  if (it == view.widgets.end()) return;
  QWidget* w = it->second;
  view.widgets.erase(it);
  // Controls that sat in it keep their widgets (the model has moved them).
  for (auto& [other, ow] : view.widgets)
    if (ow->parentWidget() == w) ow->setParent(view.client);
  // Comes after the contained controls have moved out: Detach reaches all descendants and would
  // cut their widgets off as well, and the deletion below would take them along.
  Detach(w);
  view.stack.erase(&control);
  view.pictures.erase(&control);
  view.boldDays.erase(&control);
  view.topRows.erase(&control);
  // Its handler may be running now: delete it once the event is over.
  w->hide();
  w->deleteLater();
}

void QtHost::SetFocus(Control& control) {
  // The control may have been shown or enabled a moment ago in the model only, and Qt gives a
  // disabled widget no focus, so the widgets are brought in step first.
  SyncAll();
  if (QWidget* w = WidgetOf(control)) {
    // A text box entered from code starts with its text selected; one the
    // user has typed into keeps its caret, so typing goes on.
    w->setFocus();
    // isModified() turns true with the user's typing and false again with setText, so it tells the
    // two cases apart.
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isModified()) edit->selectAll();
  }
}

// ---- Controls

QWidget* QtHost::ParentWidget(View& view, const Control& control) {
  Control* container = control.Container();
  if (!container) return view.client;
  QWidget* w = WidgetOf(*container);
  // The container can come later in the control list than what lies in it. It is then made here,
  // through ApplyControl, which does the same for its own container, up to the form.
  if (!w) {
    ApplyControl(view, *container);
    w = WidgetOf(*container);
  }
  // A container of a kind without a widget leaves its contents on the client area.
  return w ? w : view.client;
}

// Makes the widget for the control's kind and connects its signals; ApplyControl fills it
// afterwards. The lambdas hold plain control pointers, which stay good because ForgetWidget or
// FormDestroyed cuts the widget off before the control goes.
QWidget* QtHost::CreateWidget(View& view, Control& control) {
  QWidget* parent = ParentWidget(view, control);
  QWidget* w = nullptr;
  Control* c = &control;
  // Several of these signals also come when ApplyControl sets a value. The guard drops them then,
  // so the model's own change does not return to it as the user's.
  auto guard = [this] { return syncing_ == 0; };
  switch (control.Kind()) {
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      // Without this Qt would show a caption that looks like HTML as rich text.
      label->setTextFormat(Qt::PlainText);
      w = label;
      break;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      connect(button, &QPushButton::clicked, this, [c, guard] {
        if (guard()) c->UserClick();
      });
      w = button;
      break;
    }
    case ControlKind::TextBox: {
      auto* box = static_cast<TextBox*>(c);
      // The widget's class depends on MultiLine, so a later change of it needs a new widget;
      // ApplyControl sees to that.
      if (box->MultiLine()) {
        auto* edit = new QPlainTextEdit(parent);
        // Unlike textEdited of the one-line box, textChanged also fires when code sets the text,
        // so here the guard is what keeps the two apart.
        connect(edit, &QPlainTextEdit::textChanged, this, [box, edit, guard] {
          if (guard()) box->UserEdit(FromQLines(edit->toPlainText()));
        });
        w = edit;
      } else {
        auto* edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::textEdited, this, [box, guard](const QString& text) {
          if (guard()) box->UserEdit(FromQ(text));
        });
        w = edit;
      }
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      connect(box, &QCheckBox::clicked, this, [this, c, guard] {
        // The click goes first and gives the box its new value; then comes the mouse-up that
        // eventFilter held back. A click by keyboard has none waiting.
        if (guard()) c->UserClick();
        if (heldMouseUp_.control == c) RaiseHeldMouseUp();
      });
      w = box;
      break;
    }
    case ControlKind::OptionButton: {
      auto* button = new QRadioButton(parent);
      // The model decides which option of a group is on. Left to itself, Qt would switch off the
      // other buttons with the same parent.
      button->setAutoExclusive(false);
      connect(button, &QRadioButton::clicked, this, [c, guard] {
        if (guard()) c->UserClick();
      });
      w = button;
      break;
    }
    case ControlKind::ListBox:
    case ControlKind::FileList: {
      auto* list = new QListWidget(parent);
      auto* lc = static_cast<ListControl*>(c);
      connect(list, &QListWidget::currentRowChanged, this, [lc, guard](int row) {
        // Row -1 means that the list has no current row, for instance after clearing, and is not a
        // choice.
        if (guard() && row >= 0) lc->UserSelect(row);
      });
      connect(list, &QListWidget::itemDoubleClicked, this, [c, guard] {
        if (guard()) c->UserDblClick();
      });
      w = list;
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      // Enter in the edit part adds nothing to the list: the list is the model's.
      combo->setInsertPolicy(QComboBox::NoInsert);
      auto* cb = static_cast<ComboBox*>(c);
      // activated comes only from a choice of the user, also when the same entry is chosen again;
      // a changed index alone does not raise it.
      connect(combo, &QComboBox::activated, this, [cb, guard](int index) {
        if (guard()) cb->UserSelect(index);
      });
      w = combo;
      break;
    }
    case ControlKind::Frame: w = new QGroupBox(parent); break;
    case ControlKind::PictureBox: w = new PictureView(parent); break;
    case ControlKind::Image: w = new QLabel(parent); break;
    case ControlKind::Shape: w = new ShapeView(parent); break;
    case ControlKind::Line: w = new LineView(parent); break;
    case ControlKind::ScrollBar: {
      auto* sb = static_cast<ScrollBar*>(c);
      auto* bar = new QScrollBar(sb->Horizontal() ? Qt::Horizontal : Qt::Vertical, parent);
      connect(bar, &QScrollBar::valueChanged, this, [sb, bar, guard](int value) {
        if (!guard()) return;
        // While the slider is dragged each value goes out as a scroll, and its release below sends
        // the final one as a change. Arrows and page steps have no drag and are changes at once.
        if (bar->isSliderDown())
          sb->UserScroll(value);
        else
          sb->UserChange(value);
      });
      connect(bar, &QScrollBar::sliderReleased, this, [sb, bar, guard] {
        if (guard()) sb->UserChange(bar->value());
      });
      w = bar;
      break;
    }
    case ControlKind::Grid: {
      auto* table = new QTableWidget(parent);
      auto* grid = static_cast<Grid*>(c);
      table->horizontalHeader()->hide();
      table->verticalHeader()->hide();
      // Rows and columns take the sizes the window gives them: the style's
      // least section size would make a fitted grid's rows taller than the
      // grid and push its last column under a scroll bar.
      table->horizontalHeader()->setMinimumSectionSize(1);
      table->verticalHeader()->setMinimumSectionSize(1);
      // ApplyGrid shows the selection through cell colours taken from the model; Qt's own
      // selection would compete with it.
      table->setSelectionMode(QAbstractItemView::NoSelection);
      table->setEditTriggers(QAbstractItemView::NoEditTriggers);
      table->setFocusPolicy(Qt::StrongFocus);
      table->setWordWrap(false);
      table->viewport()->setMouseTracking(true);
      // A table's mouse events arrive at its viewport, so that is watched too and stands for the
      // same control. Keys and focus go to the table itself, which is registered at the end like
      // the other widgets.
      table->viewport()->installEventFilter(this);
      controlOf_[table->viewport()] = c;
      connect(table, &QTableWidget::cellClicked, this, [grid, guard](int row, int col) {
        if (guard()) grid->UserClickCell(row, col);
      });
      connect(table, &QTableWidget::cellDoubleClicked, this, [grid, guard](int row, int col) {
        if (guard()) grid->UserDblClickCell(row, col);
      });
      w = table;
      break;
    }
    case ControlKind::TabControl: {
      auto* tabs = new TabView(parent);
      auto* tc = static_cast<TabControl*>(c);
      connect(tabs->bar, &QTabBar::currentChanged, this, [this, tc, guard](int index) {
        // The bar reports -1 when it has no tab left.
        if (!guard() || index < 0) return;
        tc->UserSelectTab(index);
        // A tab the model refused snaps back.
        FormChanged(tc->ParentForm());
        tc->Touch();
      });
      w = tabs;
      break;
    }
    case ControlKind::MonthView: {
      auto* cal = new QCalendarWidget(parent);
      cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
      auto* mv = static_cast<MonthView*>(c);
      connect(cal, &QCalendarWidget::clicked, this, [mv, guard](QDate date) {
        if (guard()) mv->UserClickDate(FromQDate(date));
      });
      // A double-click (or Enter) on a day: the day, then DblClick.
      connect(cal, &QCalendarWidget::activated, this, [mv, guard](QDate date) {
        if (!guard()) return;
        // A mouse click has usually chosen the day already, while Enter may not have. The value is
        // set first, so that a DblClick handler reads the day meant.
        if (FromQDate(date) != mv->Value()) mv->UserClickDate(FromQDate(date));
        if (guard()) mv->UserDblClick();
      });
      w = cal;
      break;
    }
    default: return nullptr;  // form, menus, timers and dialogs have no widget here
  }
  w->setObjectName(ToQ(control.Name()));
  // Without tracking Qt reports moves only while a button is held, and plain movement would not
  // reach UserMouseMove.
  w->setMouseTracking(true);
  w->installEventFilter(this);
  controlOf_[w] = c;
  view.widgets[c] = w;
  return w;
}

void QtHost::ApplyGeometry(View& view, Control& control, QWidget* w) {
  double sx = 1, sy = 1;
  int ox = 0, oy = 0;
  // Fills sx and sy with the twips that one unit of the container's scale stands for; positions
  // and sizes are multiplied by them before they become pixels.
  TwipsPerUnit(*view.form, control.Container(), sx, sy);
  // Positions in a bordered picture box count from inside its border, which ApplyControl draws 2
  // pixels wide, so its controls move in by that much.
  if (const Control* container = control.Container();
      container && container->Kind() == ControlKind::PictureBox &&
      static_cast<const PictureBox*>(container)->BorderStyle() != vbBSNoBorder)
    ox = oy = 2;
  if (control.Kind() == ControlKind::Line) {
    auto& line = static_cast<Line&>(control);
    auto* lv = static_cast<LineView*>(w);
    int x1 = Px(line.X1() * sx) + ox, y1 = Px(line.Y1() * sy) + oy;
    int x2 = Px(line.X2() * sx) + ox, y2 = Px(line.Y2() * sy) + oy;
    // The widget is larger than the line by its thickness on each side, or thick strokes and the
    // ends would be clipped. A line of width 1 from 10, 10 to 50, 10 gets a box from 9, 9 to 51,
    // 11 and starts at 1, 1 inside it.
    int pad = std::max(1, line.BorderWidth());
    QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                    .adjusted(-pad, -pad, pad, pad);
    lv->from = QPoint(x1, y1) - box.topLeft();
    lv->to = QPoint(x2, y2) - box.topLeft();
    w->setGeometry(box);
    return;
  }
  w->setGeometry(Px(control.Left() * sx) + ox, Px(control.Top() * sy) + oy, std::max(0, Px(control.Width() * sx)),
                 std::max(0, Px(control.Height() * sy)));
  // Whether a label wraps depends on its height, so this is decided again with each new geometry.
  if (control.Kind() == ControlKind::Label) FitLabelWrap(static_cast<QLabel*>(w), static_cast<Label&>(control));
}

// Brings one widget in step with its control, making it on first use. The order matters: parent,
// geometry and font come before the part for the kind, since wrapped captions and the calendar's
// day names are measured on the widget as it then stands. It runs with syncing_ above zero, so the
// signals of the setters do not reach the model.
void QtHost::ApplyControl(View& view, Control& control) {
  ControlKind kind = control.Kind();
  if (kind == ControlKind::Form || kind == ControlKind::Menu || kind == ControlKind::Timer ||
      kind == ControlKind::ColourDialog)
    return;
  QWidget* w = WidgetOf(control);
  // A text box that changed between one and many lines gets a new widget.
  if (w && kind == ControlKind::TextBox &&
      static_cast<TextBox&>(control).MultiLine() != (qobject_cast<QPlainTextEdit*>(w) != nullptr)) {
    // Drops the old widget with its connections; CreateWidget below then picks the class that
    // fits.
    ForgetWidget(view, control);
    w = nullptr;
  }
  if (!w) w = CreateWidget(view, control);
  if (!w) return;
  QWidget* parent = ParentWidget(view, control);
  // setParent hides the widget; the setVisible further down shows it again.
  if (w->parentWidget() != parent) w->setParent(parent);

  ApplyGeometry(view, control, w);
  w->setEnabled(control.Enabled());
  w->setToolTip(ToQ(control.ToolTipText()));
  w->setFont(MakeFont(control.FontName(), control.FontSize(), control.FontBold(), control.FontItalic(),
                      control.FontUnderline()));
  if (control.MousePointer() == vbHourglass)
    w->setCursor(Qt::WaitCursor);
  else
    w->unsetCursor();
  // A control placed on a tab shows only while that tab is the current one; a ContainerTab below 0
  // belongs to no single tab and shows with each.
  bool onTab = true;
  if (control.ContainerTab() >= 0 && control.Container() && control.Container()->Kind() == ControlKind::TabControl)
    onTab = static_cast<TabControl*>(control.Container())->Tab() == control.ContainerTab();
  w->setVisible(control.Visible() && onTab);
  view.stack[&control] = control.StackOrder();

  switch (kind) {
    case ControlKind::Label: {
      auto& l = static_cast<Label&>(control);
      auto* label = static_cast<QLabel*>(w);
      // A caption breaks its lines at CR, alone or before LF.
      QString caption = ToQLines(l.Caption());
      // ToQLines has already made CR LF one LF, so only lone CRs are left here and CR LF does not
      // become two breaks.
      caption.replace('\r', '\n');
      label->setText(caption);
      label->setAlignment(TextAlignment(l.Alignment()) | Qt::AlignTop);
      label->setFrameShape(l.BorderStyle() ? QFrame::Box : QFrame::NoFrame);
      // A boxed caption starts at the box's edge: the indent Qt gives a
      // framed label would push the end of a label sized to its text out.
      label->setIndent(0);
      // Asked again although ApplyGeometry did so: that call came before setFont and measured the
      // previous font.
      FitLabelWrap(label, l);
      SetColours(label, l.BackColor(), l.ForeColor(), l.BackStyle() == vbOpaque);
      break;
    }
    case ControlKind::CommandButton: {
      auto& b = static_cast<CommandButton&>(control);
      auto* button = static_cast<QPushButton*>(w);
      button->setText(WrappedCaption(ToQ(b.Caption()), *button));
      // Only a button of style 1 takes the control's colours and picture; the others keep the
      // desktop's look.
      if (b.Style() == 1) {
        SetColours(button, b.BackColor(), b.ForeColor(), true, QPalette::Button, QPalette::ButtonText);
        // A control seen for the first time gets an empty entry here, equal to an empty picture
        // name, so a button without a picture loads nothing.
        if (view.pictures[&control] != b.Picture()) {
          view.pictures[&control] = b.Picture();
          button->setIcon(QIcon(LoadPixmap(b.Picture())));
        }
      }
      break;
    }
    case ControlKind::TextBox: {
      auto& t = static_cast<TextBox&>(control);
      SetColours(w, t.BackColor(), t.ForeColor(), true, QPalette::Base, QPalette::Text);
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Set only when it differs: setText moves the caret to the end and clears the undo
        // history, which would disturb a user who is typing.
        if (FromQ(edit->text()) != t.Text()) edit->setText(ToQ(t.Text()));
        edit->setReadOnly(t.Locked());
        edit->setAlignment(TextAlignment(t.Alignment()) | Qt::AlignVCenter);
        // Setting it sets the text again, which would undo the user's typing state.
        const int most = t.MaxLength() > 0 ? t.MaxLength() : 32767;
        // A MaxLength of zero or less means no limit of its own and falls back to 32767, which is
        // also Qt's default.
        if (edit->maxLength() != most) edit->setMaxLength(most);
        edit->setFrame(t.BorderStyle() != vbBSNoBorder);
      } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        // Compared in the model's CR LF form. An equal text is not set again, since that would
        // send the caret back to the start.
        if (FromQLines(multi->toPlainText()) != t.Text()) multi->setPlainText(ToQLines(t.Text()));
        multi->setReadOnly(t.Locked());
        // ScrollBars is read as two bits: 2 allows the upright bar, 1 the one across. A box that
        // scrolls sideways keeps its lines whole, any other wraps them at its width.
        multi->setVerticalScrollBarPolicy(t.ScrollBars() & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        multi->setLineWrapMode(t.ScrollBars() & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      }
      break;
    }
    case ControlKind::CheckBox: {
      auto& cb = static_cast<CheckBox&>(control);
      auto* box = static_cast<QCheckBox*>(w);
      box->setText(WrappedCaption(ToQ(cb.Caption()), *box));
      // The third state is allowed only while the model's value is grey; otherwise clicks would
      // lead an ordinary box through grey as well.
      box->setTristate(cb.Value() == vbGrayed);
      box->setCheckState(cb.Value() == vbChecked  ? Qt::Checked
                         : cb.Value() == vbGrayed ? Qt::PartiallyChecked
                                                  : Qt::Unchecked);
      // Right alignment puts the box to the right of its caption, which Qt does by reversing the
      // direction of the layout.
      box->setLayoutDirection(cb.Alignment() == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
      SetColours(box, cb.BackColor(), cb.ForeColor(), true);
      // A button fills itself from its own role, not the window's.
      box->setBackgroundRole(QPalette::Window);
      break;
    }
    case ControlKind::OptionButton: {
      auto& ob = static_cast<OptionButton&>(control);
      auto* button = static_cast<QRadioButton*>(w);
      button->setText(ToQ(ob.Caption()));
      button->setChecked(ob.Value());
      button->setLayoutDirection(ob.Alignment() == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
      SetColours(button, ob.BackColor(), ob.ForeColor(), true);
      button->setBackgroundRole(QPalette::Window);
      break;
    }
    case ControlKind::ListBox:
    case ControlKind::FileList: {
      auto& lc = static_cast<ListControl&>(control);
      auto* list = static_cast<QListWidget*>(w);
      // The entries are compared one by one and the list is filled again only on a difference,
      // because clearing it loses the scroll position and the current row.
      bool same = list->count() == lc.ListCount();
      for (int i = 0; same && i < lc.ListCount(); ++i) same = FromQ(list->item(i)->text()) == lc.List(i);
      if (!same) {
        list->clear();
        for (int i = 0; i < lc.ListCount(); ++i) list->addItem(ToQ(lc.List(i)));
      }
      if (kind == ControlKind::ListBox && static_cast<ListBox&>(lc).MultiSelect() != 0) {
        auto& lb = static_cast<ListBox&>(lc);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        for (int i = 0; i < lb.ListCount(); ++i) list->item(i)->setSelected(lb.Selected(i));
      } else {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
      }
      // A ListIndex of -1 leaves no row current.
      list->setCurrentRow(lc.ListIndex());
      if (lc.TopIndex() > 0 && lc.TopIndex() < list->count())
        list->scrollToItem(list->item(lc.TopIndex()), QAbstractItemView::PositionAtTop);
      SetColours(list, lc.BackColor(), lc.ForeColor(), true, QPalette::Base, QPalette::Text);
      break;
    }
    case ControlKind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(control);
      auto* combo = static_cast<QComboBox*>(w);
      bool editable = cb.Style() != 2;
      if (combo->isEditable() != editable) {
        // Turning editable makes a new line edit, so its signal has to be connected here each time
        // and not in CreateWidget.
        combo->setEditable(editable);
        if (editable)
          connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, &cb](const QString& text) {
            if (syncing_ == 0) cb.UserEdit(FromQ(text));
          });
      }
      bool same = combo->count() == cb.ListCount();
      for (int i = 0; same && i < cb.ListCount(); ++i) same = FromQ(combo->itemText(i)) == cb.List(i);
      if (!same) {
        combo->clear();
        for (int i = 0; i < cb.ListCount(); ++i) combo->addItem(ToQ(cb.List(i)));
      }
      combo->setCurrentIndex(cb.ListIndex());
      // Choosing the index puts that entry's text into the edit part, so typed text that is no
      // entry must be set after it. Equal text is left alone to keep the caret.
      if (editable && FromQ(combo->currentText()) != cb.Text()) combo->setEditText(ToQ(cb.Text()));
      SetColours(combo, cb.BackColor(), cb.ForeColor(), false, QPalette::Base, QPalette::Text);
      break;
    }
    case ControlKind::Frame: {
      auto& f = static_cast<Frame&>(control);
      auto* box = static_cast<QGroupBox*>(w);
      box->setTitle(ToQ(f.Caption()));
      box->setFlat(f.BorderStyle() == vbBSNoBorder);
      SetColours(box, f.BackColor(), f.ForeColor(), true);
      break;
    }
    case ControlKind::PictureBox: {
      auto& p = static_cast<PictureBox&>(control);
      auto* view2 = static_cast<PictureView*>(w);
      view2->setFrameShape(p.BorderStyle() ? QFrame::Panel : QFrame::NoFrame);
      view2->setFrameShadow(QFrame::Sunken);
      // ApplyGeometry shifts the controls inside by the same 2 pixels; the two numbers must change
      // together.
      view2->setLineWidth(p.BorderStyle() ? 2 : 0);
      SetColours(view2, p.BackColor(), p.ForeColor(), true);
      if (view.pictures[&control] != p.Picture()) {
        view.pictures[&control] = p.Picture();
        view2->picture = LoadPixmap(p.Picture());
        view2->update();
      }
      // Its controls follow its size when it has a scale of its own.
      if (p.CustomScale())
        for (Control* child : view.form->Controls())
          if (child->Container() == &control)
            if (QWidget* cw = WidgetOf(*child)) ApplyGeometry(view, *child, cw);
      break;
    }
    case ControlKind::Image: {
      auto& im = static_cast<Image&>(control);
      auto* label = static_cast<QLabel*>(w);
      label->setScaledContents(im.Stretch());
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFrameShape(im.BorderStyle() ? QFrame::Box : QFrame::NoFrame);
      if (view.pictures[&control] != im.Picture()) {
        view.pictures[&control] = im.Picture();
        label->setPixmap(LoadPixmap(im.Picture()));
      }
      break;
    }
    case ControlKind::Shape: {
      auto& s = static_cast<Shape&>(control);
      auto* sv = static_cast<ShapeView*>(w);
      sv->shape = s.ShapeType();
      sv->fillStyle = s.FillStyle();
      sv->fillColor = ToQColor(s.FillColor());
      sv->borderColor = ToQColor(s.BorderColor());
      sv->borderWidth = s.BorderWidth();
      sv->borderStyle = s.BorderStyle();
      sv->backStyle = s.BackStyle();
      sv->backColor = ToQColor(s.BackColor());
      // The fields above are plain data and cause no painting themselves, so the repaint is asked
      // for here.
      sv->update();
      break;
    }
    case ControlKind::Line: {
      auto& l = static_cast<Line&>(control);
      auto* lv = static_cast<LineView*>(w);
      lv->colour = ToQColor(l.BorderColor());
      lv->width = l.BorderWidth();
      lv->style = l.BorderStyle();
      lv->update();
      break;
    }
    case ControlKind::ScrollBar: {
      auto& s = static_cast<ScrollBar&>(control);
      auto* bar = static_cast<QScrollBar*>(w);
      // Min may be greater than Max. Qt wants an ordered range, so the bar is then drawn the other
      // way round: with Min 10 and Max 0 the range is 0 to 10, and 10 lies at the left or top end.
      bar->setRange(std::min(s.Min(), s.Max()), std::max(s.Min(), s.Max()));
      bar->setInvertedAppearance(s.Min() > s.Max());
      bar->setSingleStep(std::max(1, s.SmallChange()));
      bar->setPageStep(std::max(1, s.LargeChange()));
      // Comes after the range, since setValue cuts a value to the range in force.
      bar->setValue(s.Value());
      break;
    }
    case ControlKind::Grid: ApplyGrid(static_cast<Grid&>(control), w); break;
    case ControlKind::TabControl: {
      auto& t = static_cast<TabControl&>(control);
      auto* tv = static_cast<TabView*>(w);
      while (tv->bar->count() > t.Tabs()) tv->bar->removeTab(tv->bar->count() - 1);
      while (tv->bar->count() < t.Tabs()) tv->bar->addTab(QString());
      for (int i = 0; i < t.Tabs(); ++i) {
        tv->bar->setTabText(i, ToQ(t.TabCaption(i)));
        tv->bar->setTabVisible(i, t.TabVisible(i));
        tv->bar->setTabEnabled(i, t.TabEnabled(i));
      }
      tv->bar->setCurrentIndex(t.Tab());
      tv->barHeight = std::max(1, Px(t.TabHeight()));
      tv->Layout();
      SetColours(tv, t.BackColor(), t.ForeColor(), true);
      // Its controls show with their tab.
      for (Control* child : view.form->Controls())
        if (child->Container() == &control)
          if (QWidget* cw = WidgetOf(*child))
            cw->setVisible(child->Visible() && (child->ContainerTab() < 0 || child->ContainerTab() == t.Tab()));
      tv->bar->lower();
      break;
    }
    case ControlKind::MonthView: {
      auto& m = static_cast<MonthView&>(control);
      auto* cal = static_cast<QCalendarWidget*>(w);
      // The range goes first: a date that only the new range allows would not fit the old one.
      cal->setDateRange(ToQDate(m.MinDate()), ToQDate(m.MaxDate()));
      cal->setSelectedDate(ToQDate(m.Value()));
      // Day names as short as the columns need: a narrow calendar shows
      // their first letters rather than cut names.
      const QFontMetrics fm(cal->font());
      // Seven columns must each hold a short name and 12 pixels: if Wed is 25 pixels wide, the
      // calendar needs 7 * 37 = 259 for short names.
      const bool roomy = cal->width() >= 7 * (fm.horizontalAdvance("Wed") + 12);
      cal->setHorizontalHeaderFormat(roomy ? QCalendarWidget::ShortDayNames : QCalendarWidget::SingleLetterDayNames);
      std::set<Date>& shown = view.boldDays[&control];
      if (shown != m.BoldDays()) {
        // A null date clears the formats of all days, so days that are no longer bold lose theirs
        // before the new ones are marked.
        cal->setDateTextFormat(QDate(), QTextCharFormat());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (const Date& d : m.BoldDays()) cal->setDateTextFormat(ToQDate(d), bold);
        shown = m.BoldDays();
      }
      break;
    }
    default: break;
  }
}

void QtHost::ApplyGrid(Grid& g, QWidget* w) {
  auto* table = static_cast<QTableWidget*>(w);
  // Painting is off until the last line of this method, so that the many cell changes show in one
  // go. A return in between would leave the grid frozen.
  table->setUpdatesEnabled(false);
  // Old spans go before the size changes; the merged cells are set anew once the cells are filled.
  table->clearSpans();
  table->setRowCount(g.Rows());
  table->setColumnCount(g.Cols());
  // Each column ends where the sum of the widths up to it ends, so that the
  // columns together are as wide as their twips, whatever each rounds to.
  double right = 0;
  // Holds the pixel where the next visible column starts. Three columns of 100 twips are 6.67
  // pixels each, but the third ends at 300 twips, so together they take exactly 20 pixels.
  int left = 0;
  for (int c = 0; c < g.Cols(); ++c) {
    const double twips = g.ColWidth(c);
    // A column that comes to no pixel is hidden and adds nothing to the running sum, so it does
    // not shift those after it.
    const bool hidden = Px(twips) <= 0;
    table->setColumnHidden(c, hidden);
    if (hidden) continue;
    right += twips;
    const int end = Px(right);
    table->setColumnWidth(c, std::max(1, end - left));
    // Follows the width really given: a column widened to the least pixel moves the start of the
    // next one along.
    left = std::max(end, left + 1);
  }
  for (int r = 0; r < g.Rows(); ++r) {
    int height = Px(g.RowHeight(r));
    table->setRowHidden(r, height <= 0);
    if (height > 0) table->setRowHeight(r, height);
  }
  table->setHorizontalScrollBarPolicy(g.ScrollBars() & flexScrollBarHorizontal ? Qt::ScrollBarAsNeeded
                                                                               : Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(g.ScrollBars() & flexScrollBarVertical ? Qt::ScrollBarAsNeeded
                                                                           : Qt::ScrollBarAlwaysOff);
  QPalette p = table->palette();
  p.setColor(QPalette::Base, ToQColor(g.BackColorBkg()));
  table->setPalette(p);
  QColor gridColour = ToQColor(g.GridColor());
  // Cells clip their text as the grid control does: no ellipsis, and no
  // padding beyond a pixel, so a caption that fits the column shows whole.
  table->setTextElideMode(Qt::ElideNone);
  table->setStyleSheet(
      QString("QTableWidget { gridline-color: %1; } QTableWidget::item { padding: 0px 1px; }").arg(gridColour.name()));
  QFont gridFont = MakeFont(g.FontName(), g.FontSize(), g.FontBold(), g.FontItalic());
  table->setFont(gridFont);

  // The current cell and the selection's far corner can lie either way round, so rows and columns
  // are put in order.
  int r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
  int c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
  bool range = r1 != r2 || c1 != c2;
  // Keeps one font for each combination met in this pass, so cells formatted alike share a single
  // MakeFont call.
  std::map<std::tuple<std::string, float, int, int>, QFont> fonts;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      QTableWidgetItem* item = table->item(r, c);
      // An item is made once and reused in later passes; the table owns it from setItem on. It is
      // enabled only, so it can be neither selected nor edited.
      if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        table->setItem(r, c, item);
      }
      const std::string& text = g.TextMatrix(r, c);
      QString q = ToQ(text);
      if (item->text() != q) item->setText(q);
      const CellFormat& f = g.Format(r, c);
      bool fixed = r < g.FixedRows() || c < g.FixedCols();
      // A negative colour in the cell's format means none is set; the cell then takes the grid's
      // colour for fixed or for ordinary cells.
      long back = f.BackColor >= 0 ? f.BackColor : fixed ? g.BackColorFixed() : g.BackColor();
      long fore = f.ForeColor >= 0 ? f.ForeColor : fixed ? g.ForeColorFixed() : g.ForeColor();
      // Selection colours override the cell's own. Fixed cells are left out, and so is the current
      // cell, which keeps its normal look within the range; a range of a single cell therefore
      // colours nothing.
      if (!fixed && range && r >= r1 && r <= r2 && c >= c1 && c <= c2 && !(r == g.Row() && c == g.Col())) {
        back = g.BackColorSel();
        fore = g.ForeColorSel();
      }
      item->setBackground(ToQColor(back));
      item->setForeground(ToQColor(fore));
      if (f.Bold >= 0 || f.Italic >= 0 || f.FontSize > 0 || !f.FontName.empty()) {
        // What the cell's format leaves open is taken from the grid, so the key describes the
        // complete font.
        auto key = std::make_tuple(f.FontName.empty() ? g.FontName() : f.FontName,
                                   f.FontSize > 0 ? f.FontSize : static_cast<float>(g.FontSize()),
                                   f.Bold >= 0 ? f.Bold : g.FontBold(), f.Italic >= 0 ? f.Italic : g.FontItalic());
        auto it = fonts.find(key);
        if (it == fonts.end())
          it = fonts.emplace(key, MakeFont(std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)))
                   .first;
        item->setFont(it->second);
      } else {
        // An empty value removes a font set in an earlier pass, and the cell follows the table's
        // font again.
        item->setData(Qt::FontRole, QVariant());
      }
      int alignment = f.Alignment >= 0 ? f.Alignment : fixed ? flexAlignLeftCenter : g.ColAlignment(c);
      item->setTextAlignment(CellAlignment(alignment, text));
    }
  for (const CellSpan& s : g.MergedSpans()) table->setSpan(s.Row, s.Col, s.Rows, s.Cols);
  // A grid without a scroll bar across shows its columns from its left
  // column: its current cell does not slide them out of sight.
  if (!(g.ScrollBars() & flexScrollBarHorizontal)) table->horizontalScrollBar()->setValue(0);
  View* view = ViewOf(g.ParentForm());
  // A grid seen for the first time reads 0 here, so a TopRow of 0 scrolls nothing.
  if (view && g.Rows() > 0 && g.Cols() > 0 && view->topRows[&g] != g.TopRow()) {
    view->topRows[&g] = g.TopRow();
    // The fixed rows scroll with the others here: the first scrollable row on
    // top shows them above it.
    const int top = g.TopRow() <= g.FixedRows() ? 0 : g.TopRow();
    // With one fixed row, a TopRow of 1 gives row 0 and a TopRow of 5 gives row 5. item() is null
    // for a row outside the table, and then nothing scrolls.
    if (QTableWidgetItem* item = table->item(top, std::clamp(g.LeftCol(), 0, g.Cols() - 1)))
      table->scrollToItem(item, QAbstractItemView::PositionAtTop);
  }
  table->setUpdatesEnabled(true);
}

void QtHost::RebuildMenus(View& view) {
  view.menuBar->clear();
  // Null as the parent picks the menus that lie in no other menu, which form the bar itself.
  AddMenuItems(view, view.menuBar, nullptr);
  view.menuBar->setVisible(view.form->HasMenuBar());
}

// Adds one level: the visible menus whose container is the given parent, in the order of the
// form's controls. Sub-menus call this again with their own QMenu as the target.
void QtHost::AddMenuItems(View& view, QWidget* target, const Control* parent) {
  for (Control* c : view.form->Controls()) {
    if (c->Kind() != ControlKind::Menu || c->Container() != parent || !c->Visible()) continue;
    auto* menu = static_cast<Menu*>(c);
    if (menu->Caption() == "-") {
      // A separator counts only inside a drop-down; on the bar itself the cast fails and the entry
      // is skipped.
      if (auto* m = qobject_cast<QMenu*>(target)) m->addSeparator();
      continue;
    }
    // Only visible items make a sub-menu. With all of them hidden the entry becomes a plain
    // command, as in PopupItemsOf.
    bool hasItems = false;
    for (Control* d : view.form->Controls())
      if (d->Kind() == ControlKind::Menu && d->Container() == c && d->Visible()) hasItems = true;
    QAction* action;
    if (hasItems) {
      auto* sub = new QMenu(ToQ(menu->Caption()), target);
      AddMenuItems(view, sub, c);
      action = sub->menuAction();
    } else {
      action = new QAction(ToQ(menu->Caption()), target);
      // Checkable only while checked: an unchecked item shows no empty box and does not tick
      // itself when chosen.
      action->setCheckable(menu->Checked());
      action->setChecked(menu->Checked());
      connect(action, &QAction::triggered, this, [this, menu] {
        if (syncing_ == 0) menu->UserClick();
      });
    }
    action->setEnabled(menu->Enabled());
    target->addAction(action);
  }
}

void QtHost::Restack(View& view, const Control* container) {
  std::vector<Control*> children;
  for (Control* c : view.form->Controls())
    if (c->Container() == container && WidgetOf(*c)) children.push_back(c);
  // Controls drawn on the container come first and so lie lowest, then the rest by StackOrder. The
  // sort is stable, so equal ones keep the order of the form's list.
  std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
    if (a->DrawnOnContainer() != b->DrawnOnContainer()) return a->DrawnOnContainer();
    return a->StackOrder() < b->StackOrder();
  });
  // Each raise puts its widget on top, so the last of the sorted list ends up in front.
  for (Control* c : children) WidgetOf(*c)->raise();
  // The tab bar is no control of the form and is not in the list; it goes below the page's
  // controls so that it covers none of them.
  if (container && container->Kind() == ControlKind::TabControl)
    if (auto* tv = dynamic_cast<TabView*>(WidgetOf(*container))) tv->bar->lower();
}

// ---- Events of the widgets

void QtHost::RaiseHeldMouseUp() {
  const HeldMouseUp held = heldMouseUp_;
  // Cleared before the handler runs, so that events raised inside it cannot send the same mouse-up
  // twice.
  heldMouseUp_ = {};
  if (held.control != nullptr) held.control->UserMouseUp(held.button, held.shift, held.x, held.y);
}

// Sees a watched widget's events before the widget does; returning true swallows the event. Mouse
// and focus events go on to the widget, while a key press stops here when the model has used it
// up.
bool QtHost::eventFilter(QObject* watched, QEvent* event) {
  auto it = controlOf_.find(watched);
  // While state is being pushed, hiding, moving or disabling widgets causes events of its own,
  // which are not the user's and must not reach the model.
  if (it == controlOf_.end() || syncing_ > 0) return QObject::eventFilter(watched, event);
  Control* c = it->second;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(event);
      // A mouse event belongs to the control under the pointer alone, not
      // to the containers its widget passes it on to.
      if (event == mouseEvent_ && event->type() == mouseType_ && me->timestamp() == mouseTime_ &&
          me->globalPosition() == mouseAt_ && mouseWidget_ && mouseWidget_ != watched) {
        // Only ancestors of the widget that got the event first are skipped; a widget elsewhere is
        // treated as a new receiver.
        for (QObject* o = mouseWidget_->parent(); o; o = o->parent())
          if (o == watched) return QObject::eventFilter(watched, event);
      }
      // The address alone does not identify an event, since a later one can be built in the same
      // place; type, time and position are kept with it.
      mouseEvent_ = event;
      mouseWidget_ = watched;
      mouseType_ = event->type();
      mouseTime_ = me->timestamp();
      mouseAt_ = me->globalPosition();
      QPointF pos = me->position();
      // Relative to the widget and in twips: 10 pixels from its left edge gives 150.
      double x = pos.x() * 15, y = pos.y() * 15;
      int shift = ShiftState(me->modifiers());
      if (c->Kind() == ControlKind::Grid) {
        auto* table = qobject_cast<QTableWidget*>(widget->parentWidget());
        if (table) {
          QModelIndex index = table->indexAt(pos.toPoint());
          auto* grid = static_cast<Grid*>(c);
          // Set before the mouse handlers below run, so that they can ask the grid for the cell
          // under the pointer; -1 stands for outside the cells.
          grid->SetMouseCell(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
          // The pressed cell becomes the anchor of a possible drag. A press beside the cells or
          // with another button, and any release, clears it.
          if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton && index.isValid())
            gridDrag_ = {c, index.row(), index.column()};
          else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            gridDrag_ = {};
          // Dragging with the left button selects the cells from the pressed one.
          if (event->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton) && gridDrag_.grid == c &&
              index.isValid() && (index.row() != gridDrag_.row || index.column() != gridDrag_.col))
            grid->UserDragCells(gridDrag_.row, gridDrag_.col, index.row(), index.column());
        }
      }
      if (event->type() == QEvent::MouseButtonPress) {
        c->UserMouseDown(MouseButtons(me->button()), shift, x, y);
      } else if (event->type() == QEvent::MouseButtonRelease && c->Kind() == ControlKind::CheckBox) {
        // Raised once the box has its new value; a release that does not
        // click the box raises it when the event is done.
        heldMouseUp_ = {c, MouseButtons(me->button()), shift, x, y};
        // Becomes null when the widget is deleted, so no late mouse-up is raised for one that is
        // gone. If the box's click has sent the mouse-up already, the held control no longer
        // matches and nothing is sent twice.
        QPointer<QWidget> alive(widget);
        QTimer::singleShot(0, this, [this, alive, c] {
          if (alive && heldMouseUp_.control == c) RaiseHeldMouseUp();
        });
      } else if (event->type() == QEvent::MouseButtonRelease) {
        c->UserMouseUp(MouseButtons(me->button()), shift, x, y);
        // A left button pressed here but let go outside the widget raises the mouse-up and no
        // click.
        if (ClicksOnRelease(c->Kind()) && me->button() == Qt::LeftButton && widget->rect().contains(pos.toPoint()))
          c->UserClick();
      } else if (event->type() == QEvent::MouseMove) {
        // A move has no button of its own, so the set of held buttons is passed here, where press
        // and release pass a single one.
        c->UserMouseMove(MouseButtons(me->buttons()), shift, x, y);
      } else if (!HasOwnDoubleClick(c->Kind())) {
        c->UserDblClick();
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(event);
      Form& form = c->ParentForm();
      // Escape clicks the window's cancel button, Enter its default button.
      if (ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        bool escape = ke->key() == Qt::Key_Escape;
        // Enter stays with a multi-line box and with a command button that has the focus; Escape
        // goes to the form from any control. When the form has no use for the key, it goes on
        // below as an ordinary one.
        bool multiLine = c->Kind() == ControlKind::TextBox && static_cast<TextBox*>(c)->MultiLine();
        if ((escape || (!multiLine && c->Kind() != ControlKind::CommandButton)) && form.UserPressedButtonKey(escape))
          return true;
      }
      int keyCode = KeyCodeOf(ke->key());
      // A key-down that comes back as 0 has been used up: the widget does not see the key and no
      // key-press follows.
      if (keyCode != 0 && c->UserKeyDown(keyCode, ShiftState(ke->modifiers())) == 0) return true;
      std::string text = FromQ(ke->text());
      // Keys without text, such as the arrows, raise no key-press. The cast keeps characters above
      // 127 from turning negative.
      if (text.size() == 1 && c->UserKeyPress(static_cast<unsigned char>(text[0])) == 0) return true;
      return false;
    }
    case QEvent::FocusIn: c->UserGotFocus(); return false;
    case QEvent::FocusOut: c->UserLostFocus(); return false;
    default: return QObject::eventFilter(watched, event);
  }
}

// ---- Services

int QtHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  SyncAll();
  Form* active = ActiveForm();
  QMessageBox box(active ? WindowOf(*active) : nullptr);
  box.setWindowTitle(ToQ(title.empty() ? std::string("Vantor Zareze") : title));
  box.setText(ToQ(prompt));
  // The icon and the button set share one number: vbYesNo + vbQuestion is 36, which gives 32 under
  // this mask and 4 under the one below.
  switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
  }
  // Pairs each Qt button with the answer it stands for, in the order in which they are added.
  std::vector<std::pair<QMessageBox::StandardButton, int>> set;
  switch (buttons & 7) {
    case vbOKCancel: set = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
      set = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
      break;
    case vbYesNoCancel:
      set = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
      break;
    case vbYesNo: set = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: set = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: set = {{QMessageBox::Ok, vbOK}};
  }
  std::vector<QAbstractButton*> added;
  for (auto& [standard, code] : set) added.push_back(box.addButton(standard));
  // Bits 8 and 9 number the default button: 0 is the first, 256 the second. A number beyond the
  // buttons present falls back to the last.
  std::size_t defaultIndex = static_cast<std::size_t>((buttons >> 8) & 3);
  box.setDefaultButton(static_cast<QPushButton*>(added[std::min(defaultIndex, added.size() - 1)]));
  // Escape answers Cancel where there is one (OK on a lone OK box).
  int escapeCode = 0;
  for (std::size_t i = 0; i < set.size(); ++i)
    if (set[i].second == vbCancel || set.size() == 1) {
      box.setEscapeButton(added[i]);
      escapeCode = set[i].second;
    }
  // Posted, so that the hook runs once exec() has the box up; with the box as its context it is
  // dropped if the box goes first.
  if (messageBoxHook_) QTimer::singleShot(0, &box, [this, &box] { messageBoxHook_(box); });
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (std::size_t i = 0; i < added.size(); ++i)
    if (added[i] == clicked) return set[i].second;
  // Reached when the box closed without one of these buttons being clicked: the Escape answer
  // counts, or the first button's where there is none.
  return escapeCode ? escapeCode : set.front().second;
}

void QtHost::DoEvents() {
  SyncAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtHost::RunEventsUntil(const std::function<bool()>& done) {
  SyncAll();
  if (done()) return true;
  auto anyShows = [this] {
    for (auto& [form, view] : views_)
      if (form->Visible()) return true;
    return false;
  };
  // With no window showing nobody could bring about the condition, and the loop would not end.
  if (!anyShows()) return false;
  // The condition is looked at between events: the user's click, a key or
  // the close box that ends the wait runs as an ordinary event meanwhile.
  QEventLoop loop;
  QTimer check;
  connect(&check, &QTimer::timeout, &loop, [&] {
    if (done() || !anyShows()) loop.quit();
  });
  // The condition is asked every 20 milliseconds, so it should be quick and must bear being called
  // many times.
  check.start(20);
  loop.exec();
  return done();
}

void QtHost::Sleep(int milliseconds) {
  // The screen shows the latest state during the pause; no event runs.
  SyncAll();
  // repaint() is needed because msleep blocks the thread, and a queued paint would wait until
  // after the pause.
  for (auto& [form, view] : views_)
    if (view->window->isVisible()) view->window->repaint();
  // With pauses skipped the screen is still brought up to date; only the waiting falls away.
  if (milliseconds > 0 && !pausesSkipped_) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtHost::MediaPause(int milliseconds) {
  SyncAll();
  if (milliseconds <= 0 || pausesSkipped_) return;
  // Only the platform's own events run: speech and sound report their
  // progress, windows paint. Input, the program's timers and close boxes wait.
  ++holding_;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  // Input left out here is not lost: Qt delivers it the next time events are processed without
  // this flag.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // A count, since OpenDocument holds the timers back in the same way and the two may overlap.
  --holding_;
}

void QtHost::TimerChanged(Timer& timer) {
  auto it = timers_.find(&timer);
  if (!timer.Running()) {
    if (it != timers_.end()) {
      // Stopped at once but deleted later, because a handler may switch its timer off while the
      // QTimer's own signal is still being delivered.
      it->second->stop();
      it->second->deleteLater();
      timers_.erase(it);
    }
    // A mark left behind would mute a later timer that happens to get the same address.
    firing_.erase(&timer);
    return;
  }
  QTimer* qt;
  if (it == timers_.end()) {
    qt = new QTimer(this);
    Timer* t = &timer;
    connect(qt, &QTimer::timeout, this, [this, t] {
      // A tick that comes while the same timer's handler still runs is dropped.
      if (!timers_.count(t) || firing_.count(t) || holding_ > 0) return;
      firing_.insert(t);
      // The handler may destroy the timer; after this line t serves only as a key and is not
      // followed.
      t->Fire();
      firing_.erase(t);
    });
    timers_[&timer] = qt;
  } else {
    qt = it->second;
  }
  // Starting a running QTimer again restarts it, so a changed Interval counts from this moment.
  qt->start(timer.Interval());
}

TextSize QtHost::MeasureText(const std::string& text, const std::string& fontName, double fontSize, bool bold) {
  // Uses the same MakeFont as ApplyControl, so the measure matches what a control draws.
  QFontMetrics fm(MakeFont(fontName, fontSize, bold));
  return {fm.horizontalAdvance(ToQ(text)) * 15, fm.height() * 15};
}

bool QtHost::ChooseColour(long& colour) {
  Form* active = ActiveForm();
  QColor chosen = QColorDialog::getColor(ToQColor(colour), active ? WindowOf(*active) : nullptr);
  // A cancelled dialog returns an invalid colour; the caller's value is then left as it was.
  if (!chosen.isValid()) return false;
  colour = FromQColor(chosen);
  return true;
}

bool QtHost::PrintText(const std::string& title, const std::string& text) {
  std::vector<PrintLine> lines;
  for (QString line : ToQ(text).split('\n')) {
    // Splitting at LF and dropping a CR at the end takes both kinds of line ends. Text that ends
    // with a break gives one more empty line.
    if (line.endsWith('\r')) line.chop(1);
    lines.push_back({FromQ(line)});
  }
  return PrintLines(title, "Courier New", 10, lines);
}

bool QtHost::PrintLines(const std::string& title, const std::string& fontName, double fontSize,
                        const std::vector<PrintLine>& lines) {
  QPrinter printer;
  printer.setDocName(ToQ(title));
  // Names the file of the last job only; staying empty means that a real printer was used.
  lastPdf_.clear();
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // A folder set on the host comes first, then the user's documents folder, then the home
    // directory.
    QString folder = pdfFolder_.empty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                        : QFile::decodeName(Bytes(pdfFolder_));
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    QString name = ToQ(title.empty() ? std::string("Report") : title);
    // Keeps the title usable as a file name: "Week 3: results" becomes "Week 3_ results", and a
    // slash cannot lead into another folder.
    for (QChar& ch : name)
      if (!ch.isLetterOrNumber() && ch != '-' && ch != '_' && ch != ' ') ch = '_';
    // A file already there is the user's: the next free name is taken.
    QString file = QDir(folder).filePath(name + ".pdf");
    for (int n = 2; QFileInfo::exists(file); ++n) file = QDir(folder).filePath(name + QString(" (%1).pdf").arg(n));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    lastPdf_ = FromQ(file);
  }
  QPainter painter;
  // Fails for instance when the output file cannot be written.
  if (!painter.begin(&printer)) return false;
  QFont font(FontFamily(fontName.empty() ? std::string("Courier New") : fontName));
  font.setPointSizeF(fontSize > 0 ? fontSize : 10);
  painter.setFont(font);
  // Measured for the printer's resolution; screen measures would set the lines far too close on
  // its finer pixels.
  QFontMetrics fm(font, &printer);
  QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // drawText takes the baseline, so the first line starts one ascent below the top edge.
  int y = fm.ascent();
  for (const PrintLine& line : lines) {
    // A new page starts when the line's descent would pass the bottom: on a page 1000 high with a
    // descent of 20, the last baseline is 980.
    if (y > page.height() - fm.descent()) {
      if (!printer.newPage()) return false;
      y = fm.ascent();
    }
    font.setBold(line.Bold);
    font.setUnderline(line.Underline);
    painter.setFont(font);
    painter.drawText(0, y, ToQ(line.Text));
    // The spacing comes from the font without emphasis for bold lines too, so the rows stay evenly
    // apart.
    y += fm.lineSpacing();
  }
  // Ending the painter completes the document, so this comes before the user is told that it was
  // saved.
  if (!painter.end()) return false;
  // Without a printer the user is told where the document went.
  if (!lastPdf_.empty())
    MsgBox("No printer was found: the report was saved as " + lastPdf_ + ".", vbOKOnly + vbInformation, "Print");
  return true;
}

void QtHost::Beep() { QApplication::beep(); }

bool QtHost::ScreenSize(double& width, double& height) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return false;
  // The whole screen, where ScreenArea leaves out the desktop's panels: 1920 pixels give 28800
  // twips.
  width = screen->geometry().width() * 15.0;
  height = screen->geometry().height() * 15.0;
  return true;
}

bool QtHost::PictureReadable(const std::string& fileName) {
  // An empty name answers false without looking at the disk.
  return !fileName.empty() && PictureDecodes(QFile::decodeName(Bytes(fileName)));
}

bool QtHost::ScreenArea(double& width, double& height) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return false;
  width = screen->availableGeometry().width() * 15.0;
  height = screen->availableGeometry().height() * 15.0;
  return true;
}

bool QtHost::OpenDocument(const std::string& pathOrUrl) {
  if (pathOrUrl.empty()) return false;
  QString target = QFile::decodeName(Bytes(pathOrUrl));
  // Never let a name pass as an option of the opener.
  if (target.startsWith('-')) target = QFileInfo(target).absoluteFilePath();
  // On the heap because the process may have to outlive this call; each way out below either
  // deletes it or leaves that to its finished signal.
  auto* opener = new QProcess;
  opener->setProgram("xdg-open");
  opener->setArguments({target});
  // The opener's messages are kept out of the terminal the program was started from.
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  opener->start();
  // Fails at once when xdg-open is not installed.
  if (!opener->waitForStarted(kOpenerWaitMs)) {
    delete opener;
    return false;
  }
  // The opener's answer is awaited a moment: one that finds no program for
  // the file ends at once, and with a failure. The screen paints meanwhile;
  // input and the program's timers wait.
  if (opener->state() != QProcess::NotRunning) {
    ++holding_;
    // Ends with whichever comes first, the opener's end or the time limit; the state checked below
    // tells which it was.
    QEventLoop loop;
    connect(opener, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kOpenerWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --holding_;
  }
  if (opener->state() != QProcess::NotRunning) {
    // Still running: it has handed the file on and waits for that program.
    // It outlives this host, so the program's end does not kill it.
    connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
  }
  // A crash counts as a failure, as does any exit code other than 0.
  const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  opener->deleteLater();
  return opened;
}

namespace {

void AddPopupItems(QMenu& menu, const std::vector<PopupItem>& items) {
  for (const PopupItem& item : items) {
    if (item.Caption == "-") {
      menu.addSeparator();
      continue;
    }
    if (!item.Items.empty()) {
      QMenu* sub = menu.addMenu(ToQ(item.Caption));
      sub->setEnabled(item.Enabled);
      AddPopupItems(*sub, item.Items);
      continue;
    }
    QAction* action = menu.addAction(ToQ(item.Caption));
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    action->setEnabled(item.Enabled);
    // The number travels in the action's data and comes back from ShowPopupMenu. Sub-menus and
    // separators carry none, as they cannot be chosen.
    action->setData(item.Id);
  }
}

}  // namespace

int QtHost::ShowPopupMenu(Form& form, const std::vector<PopupItem>& items) {
  SyncAll();
  QMenu menu(WindowOf(form));
  AddPopupItems(menu, items);
  // Runs its own event loop until the menu closes. The action belongs to the menu on this stack,
  // so its number is read before the method returns; no choice gives -1, which PopupMenu turns
  // into nullptr.
  const QAction* chosen = menu.exec(QCursor::pos());
  return chosen ? chosen->data().toInt() : -1;
}

}  // namespace ui::qt
