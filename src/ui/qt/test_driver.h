// A way for a test to use the program as a person does, from another
// process: with ZZ_TEST_DRIVER set, the program reads commands from its
// standard input, one a line, fields apart by tabs, and clicks, types and
// reads its own shown windows' widgets; each command gets one answer line
// on standard output ("> ok ..." or "> no why"), and every message box
// that shows is told as "! box TEXT" and waits for an "answer".
//
//   click FORM CONTROL [INDEX]      a left click in the middle of the widget
//   dblclick FORM CONTROL [INDEX]
//   item FORM CONTROL INDEX ROW [COL] [dbl]   a click on a list or grid row, or a
//                                   month calendar's day cell
//   type FORM CONTROL INDEX TEXT    keys typed into the widget
//   menu FORM ITEM ITEM...          a click on each menu of the path
//   get FORM CONTROL [INDEX]        "> ok VISIBLE ENABLED VALUE" of the shown widget
//   answer BUTTON                   a click on that button of the box shown
//   forms                           the windows shown
//   close FORM                      the window's close button
//   nopauses                        the screen's timed pauses are skipped
// A CONTROL named twice in its window is NAME@CONTAINER:INDEX.
//   controls FORM                   the shown controls of a window
#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <deque>
#include <string>
#include <vector>

class QMessageBox;

namespace ui::qt {

class QtHost;

class TestDriver : public QObject {
 public:
  explicit TestDriver(QtHost& host);

  // Whether the environment asks for the driver.
  static bool Wanted();

 private:
  void Readable();
  void Next();
  void Run(const std::vector<std::string>& f);
  void Reply(const std::string& line);
  void Tell(const std::string& line);
  void MenuStep(QWidget* on, std::vector<std::string> path, int tries);

  QtHost& host_;
  QSocketNotifier notifier_;
  std::string input_;
  std::deque<std::string> lines_;
  bool busy_ = false;
  QPointer<QMessageBox> box_;
};

}  // namespace ui::qt
