/*
 * Runs a command loop over standard input and output that acts on the program's own windows from
 * inside its event loop. The socket notifier wakes Readable, which cuts the input into a queue of
 * lines; Next takes one line, sets busy_ and hands its fields to Run. Reply prints the answer,
 * clears busy_ and schedules the following line, so commands do not overlap and each path through
 * Run or MenuStep has to end in one Reply. Clicks and keys are posted, so their "ok" means the
 * input was queued, not that the window has handled it.
 */
#include "ui/qt/test_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <functional>
#include <memory>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/qt_host.h"

namespace ui::qt {

namespace {

// The list starts with one empty field, so f[0] exists even for a blank line. Two tabs in a row
// leave an empty field between them, which keeps the later fields in place.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

std::string OneLine(QString text) {
  // The pair goes first: replaced singly, one "\r\n" would become two separators.
  text.replace("\r\n", " | ").replace('\n', " | ").replace('\r', " | ");
  return text.toStdString();
}

std::string Plain(QString text) { return text.remove('&').toStdString(); }

// Posted, not sent: a click that opens a modal window must not hold the
// driver inside it.
void PostClick(QWidget* w, QPoint at, bool twice) {
  const QPointF local(at);
  const QPointF global(w->mapToGlobal(at));
  auto post = [&](QEvent::Type type) {
    QCoreApplication::postEvent(w, new QMouseEvent(type, local, global, Qt::LeftButton,
                                                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                                   Qt::NoModifier));
  };
  post(QEvent::MouseButtonPress);
  post(QEvent::MouseButtonRelease);
  // The second press of a double click arrives as the double-click event itself, so no further
  // MouseButtonPress is posted.
  if (twice) {
    post(QEvent::MouseButtonDblClick);
    post(QEvent::MouseButtonRelease);
  }
}

std::string Value(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::Label: return static_cast<const Label&>(c).Caption();
    case ControlKind::CommandButton: return static_cast<const CommandButton&>(c).Caption();
    case ControlKind::TextBox: return static_cast<const TextBox&>(c).Text();
    case ControlKind::Frame: return static_cast<const Frame&>(c).Caption();
    case ControlKind::CheckBox: return std::to_string(static_cast<const CheckBox&>(c).Value());
    case ControlKind::OptionButton: return static_cast<const OptionButton&>(c).Value() ? "1" : "0";
    case ControlKind::Shape: return std::to_string(static_cast<const Shape&>(c).FillColor());
    case ControlKind::Form: return static_cast<const Form&>(c).Caption();
    default: return "";
  }
}

// NAME, or NAME@CONTAINER:INDEX for a control whose name its window uses
// more than once.
Control* Find(const Form& form, const std::string& spec, int index) {
  // With "Ok@Box:2" and index -1, the control found is named Ok, has index -1 and lies directly in
  // the Box of index 2. Without the colon the container is looked up with index -1.
  const std::size_t at = spec.find('@');
  if (at == std::string::npos) return form.FindControl(spec, index);
  const std::string name = spec.substr(0, at), in = spec.substr(at + 1);
  const std::size_t colon = in.find(':');
  const Control* container =
      form.FindControl(in.substr(0, colon), colon == std::string::npos ? -1 : std::atoi(in.c_str() + colon + 1));
  for (Control* c : form.Controls())
    if (c->Name() == name && c->Index() == index && container && c->Container() == container) return c;
  return nullptr;
}

}  // namespace

bool TestDriver::Wanted() {
  const char* v = std::getenv("ZZ_TEST_DRIVER");
  return v && *v;
}

TestDriver::TestDriver(QtHost& host) : host_(host), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
  connect(&notifier_, &QSocketNotifier::activated, this, [this] { Readable(); });
  // box_ is a QPointer: it turns null by itself when the message box is destroyed, and "answer"
  // then gets "no box".
  host_.SetMessageBoxHook([this](QMessageBox& box) {
    box_ = &box;
    Tell("box " + OneLine(box.text()));
  });
  Tell("ready");
}

void TestDriver::Readable() {
  char buf[4096];
  const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
  if (n <= 0) {
    // The test has gone: so does the program.
    notifier_.setEnabled(false);
    // Ends at once with status 3, running no destructors or exit handlers.
    std::_Exit(3);
  }
  // A read may stop in the middle of a line; the tail without a newline stays in input_ for the
  // next read.
  input_.append(buf, static_cast<std::size_t>(n));
  for (std::size_t end; (end = input_.find('\n')) != std::string::npos;) {
    lines_.push_back(input_.substr(0, end));
    input_.erase(0, end + 1);
  }
  // Several of these calls may be waiting together; Next returns at once when a command is running
  // or no line is left.
  QTimer::singleShot(0, this, [this] { Next(); });
}

void TestDriver::Next() {
  if (busy_ || lines_.empty()) return;
  const std::string line = lines_.front();
  lines_.pop_front();
  busy_ = true;
  Run(Fields(line));
}

void TestDriver::Reply(const std::string& line) {
  std::printf("> %s\n", line.c_str());
  std::fflush(stdout);
  busy_ = false;
  QTimer::singleShot(0, this, [this] { Next(); });
}

// Leaves busy_ alone, so a box message can come between a command and its answer without starting
// the next line.
void TestDriver::Tell(const std::string& line) {
  std::printf("! %s\n", line.c_str());
  std::fflush(stdout);
}

void TestDriver::Run(const std::vector<std::string>& f) {
  const std::string& what = f[0];
  host_.SyncAll();
  if (what == "forms") {
    std::string names;
    for (const std::string& n : host_.ShownFormNames()) names += n + " ";
    Reply("ok " + names);
    return;
  }
  if (what == "nopauses") {
    host_.SetPausesSkipped(true);
    return Reply("ok");
  }
  if (what == "answer") {
    if (f.size() < 2 || !box_) return Reply("no box");
    for (QAbstractButton* b : box_->buttons())
      if (Plain(b->text()) == f[1]) {
        PostClick(b, b->rect().center(), false);
        // Forgotten at once, so a second "answer" gets "no box" until the hook reports another.
        box_ = nullptr;
        return Reply("ok");
      }
    return Reply("no button " + f[1]);
  }
  if (f.size() < 2) return Reply("no command");
  Form* form = host_.ShownForm(f[1]);
  if (!form) return Reply("no window " + f[1]);
  if (what == "controls") {
    // The shown widgets of the window (to find a control's name).
    std::string out;
    for (Control* c : form->Controls()) {
      QWidget* w = host_.WidgetOf(*c);
      if (!w || !w->isVisible()) continue;
      out += c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") + "=" + Value(*c) + ";";
    }
    return Reply("ok " + out);
  }
  if (what == "close") {
    // The window's close button, as the title bar has it.
    QWidget* window = host_.WindowOf(*form);
    if (!window) return Reply("no window " + f[1]);
    // Closing from the event loop keeps a question raised by the close from holding Run before its
    // reply. With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [window] { window->close(); });
    return Reply("ok");
  }
  if (what == "menu") {
    QMenuBar* bar = host_.MenuBarOf(*form);
    if (!bar) return Reply("no menu bar");
    // MenuStep sends the reply itself, perhaps after several timer turns; busy_ stays set until
    // then.
    MenuStep(bar, std::vector<std::string>(f.begin() + 2, f.end()), 0);
    return;
  }
  if (f.size() < 3) return Reply("no command");
  const int index = f.size() > 3 && what != "type" && what != "item" ? std::atoi(f[3].c_str()) : -1;
  // "type" and "item" have fields after the index, so a control without one needs an explicit -1
  // there: an empty field is read by atoi as 0. Only a line that ends before the index gets -1 by
  // default.
  const int typedIndex = what == "type" || what == "item" ? std::atoi(f.size() > 3 ? f[3].c_str() : "-1") : index;
  Control* c = Find(*form, f[2], typedIndex);
  if (!c) return Reply("no control " + f[2]);
  QWidget* w = host_.WidgetOf(*c);
  if (what == "place") {
    // Where the window puts the control and the measure of its inside,
    // in the window's own units, then as drawn: the widget's box and its
    // container's size in pixels.
    if (!w || !w->parentWidget()) return Reply("no widget " + f[2]);
    const QRect box = w->geometry();
    const QSize inside = w->parentWidget()->size();
    char out[200];
    std::snprintf(out, sizeof out, "ok %.0f %.0f %.0f %.0f %.0f %.0f %d %d %d %d %d %d", c->Left(), c->Top(),
                  c->Width(), c->Height(), form->ScaleWidth(), form->ScaleHeight(), box.x(), box.y(), box.width(),
                  box.height(), inside.width(), inside.height());
    return Reply(out);
  }
  if (what == "get") {
    // A control without a widget is told as hidden and disabled, but still with its value.
    const bool shown = w && w->isVisible();
    return Reply(std::string("ok ") + (shown ? "1" : "0") + " " + (w && w->isEnabled() ? "1" : "0") + " " +
                 Value(*c));
  }
  // "place" and "get" have answered by now, so they work on hidden and disabled controls; the
  // commands below need a widget a person could use.
  if (!w || !w->isVisible()) return Reply("no hidden " + f[2]);
  if (!w->isEnabled()) return Reply("no disabled " + f[2]);
  if (what == "click" || what == "dblclick") {
    PostClick(w, w->rect().center(), what == "dblclick");
    return Reply("ok");
  }
  if (what == "type") {
    w->setFocus();
    const QString text = QString::fromStdString(f.size() > 4 ? f[4] : "");
    for (QChar ch : text) {
      // The key code is 0 and the character travels only as the event's text, so a handler that
      // looks at key codes does not recognise it.
      QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch)));
      QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch)));
    }
    return Reply("ok");
  }
  if (what == "item") {
    const int row = f.size() > 4 ? std::atoi(f[4].c_str()) : 0;
    const int col = f.size() > 5 ? std::atoi(f[5].c_str()) : 0;
    // "dbl" counts only as the seventh field, so a list row needs a column too, though it is
    // ignored: row 3 is sent as 3, 0, dbl.
    const bool twice = f.size() > 6 && f[6] == "dbl";
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      QListWidgetItem* it = list->item(row);
      if (!it) return Reply("no row");
      // Scrolled into view first, because the click goes to the item's rectangle in viewport
      // coordinates, which lies outside the viewport for a row out of sight.
      list->scrollToItem(it);
      PostClick(list->viewport(), list->visualItemRect(it).center(), twice);
      return Reply("ok");
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      QTableWidgetItem* it = table->item(row, col);
      if (!it) return Reply("no cell");
      table->scrollToItem(it);
      PostClick(table->viewport(), table->visualItemRect(it).center(), twice);
      return Reply("ok");
    }
    if (auto* cal = qobject_cast<QCalendarWidget*>(w)) {
      // A day of the month grid: ROW and COL of its cell, the day names' row 0.
      auto* view = cal->findChild<QTableView*>("qt_calendar_calendarview");
      if (!view || !view->model()) return Reply("no calendar");
      const QModelIndex at = view->model()->index(row, col);
      if (!at.isValid()) return Reply("no cell");
      PostClick(view->viewport(), view->visualRect(at).center(), twice);
      return Reply("ok");
    }
    return Reply("no list");
  }
  Reply("no command " + what);
}

void TestDriver::MenuStep(QWidget* on, std::vector<std::string> path, int tries) {
  if (path.empty()) return Reply("no item");
  const QList<QAction*> actions = on->actions();
  QAction* found = nullptr;
  for (QAction* a : actions)
    if (Plain(a->text()) == path.front()) found = a;
  if (!found) {
    // A menu opens a moment after its click.
    if (tries < 100) {
      // Up to 100 retries 20 ms apart, about two seconds, before the item is reported missing. The
      // lambda holds its own copy of path.
      QTimer::singleShot(20, this, [=, this] { MenuStep(on, path, tries + 1); });
      return;
    }
    return Reply("no menu item " + path.front());
  }
  if (!found->isEnabled()) return Reply("no disabled " + path.front());
  auto* bar = qobject_cast<QMenuBar*>(on);
  // The cast holds because MenuStep is called only with the form's menu bar or with a QMenu taken
  // from an action.
  const QRect r = bar ? bar->actionGeometry(found) : static_cast<QMenu*>(on)->actionGeometry(found);
  PostClick(on, r.center(), false);
  path.erase(path.begin());
  if (path.empty()) return Reply("ok");
  QMenu* sub = found->menu();
  if (!sub) return Reply("no submenu");
  QTimer::singleShot(20, this, [=, this] {
    // The sub-menu is read once it shows.
    auto wait = std::make_shared<std::function<void(int)>>();
    *wait = [=, this](int n) {
      if (sub->isVisible()) return MenuStep(sub, path, 0);
      // The sub-menu likewise gets about two seconds to show; the tries for its items then start
      // again from 0.
      if (n > 100) return Reply("no submenu shown");
      QTimer::singleShot(20, this, [=] { (*wait)(n + 1); });
    };
    (*wait)(0);
  });
}

}  // namespace ui::qt
