#include "ui/qt/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ui/dispatch.h"
#include "ui/form.h"
#include "ui/form_registry.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_media.h"
#include "ui/qt/qt_network.h"
#include "ui/qt/test_driver.h"

namespace ui::qt {

namespace {

// Qt ends the process when it finds no display; a platform chosen by hand
// (QT_QPA_PLATFORM) is the user's to answer for.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: zareze                          start the program (needs a desktop session;\n"
               "                                       without one: xvfb-run zareze)\n"
               "       zareze --screenshot FORM OUT.png\n"
               "                                       show the window FORM and write a PNG of it\n"
               "                                       (with QT_QPA_PLATFORM=offscreen, no display needed)\n"
               "       zareze --help                   this text\n"
               "windows for --screenshot:");
  for (const std::string& n : RegisteredForms()) std::fprintf(out, " %s", n.c_str());
  std::fprintf(out, "\n");
}

int Screenshot(QtHost& host, const std::string& name, const std::string& out) {
  std::unique_ptr<Form> form = CreateForm(name);
  if (!form) {
    std::fprintf(stderr, "zareze: no window named %s; the windows are:\n", name.c_str());
    for (const std::string& n : RegisteredForms()) std::fprintf(stderr, "  %s\n", n.c_str());
    return 2;
  }
  // Nobody is there to answer: a message box is told on stderr and given
  // its default answer, so the picture is still taken.
  host.SetMessageBoxHook([](QMessageBox& box) {
    std::fprintf(stderr, "zareze: message \"%s\" answered with its default button\n",
                 box.text().toLocal8Bit().constData());
    if (QAbstractButton* b = box.defaultButton()) b->click();
  });
  // A window another one opens modally (the first run's season installation)
  // is closed: the picture is of the window asked for.
  host.SetModalHook([&form](Form& shown) {
    if (&shown == form.get()) return;
    std::fprintf(stderr, "zareze: window %s closed\n", shown.Name().c_str());
    shown.Hide();
  });
  Dispatch([&] { form->Show(); });
  for (int i = 0; i < 5; ++i) {
    host.SyncAll();
    QCoreApplication::processEvents();
  }
  QWidget* window = host.WindowOf(*form);
  if (!window) {
    std::fprintf(stderr, "zareze: window %s did not show\n", name.c_str());
    return 1;
  }
  if (!window->grab().save(QString::fromLocal8Bit(out.c_str()), "PNG")) {
    std::fprintf(stderr, "zareze: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
}  // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& registerForms,
               const std::function<void()>& start) {
  // Before the application: it needs a display, the usage does not.
  registerForms();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    }
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "zareze: this is a desktop program and needs a desktop session, but neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set.\nStart it from a desktop session, or on a virtual display: xvfb-run %s\n"
                 "(--screenshot needs no display with QT_QPA_PLATFORM=offscreen.)\n",
                 argv[0]);
    return 1;
  }
  QApplication app(argc, argv);
  app.setApplicationName("Vantor Zareze");
  app.setQuitOnLastWindowClosed(false);  // the windows decide, through the host
  QtHost host;
  QStringList args = app.arguments();
  int at = static_cast<int>(args.indexOf("--screenshot"));
  if (at >= 0) {
    if (at + 2 >= args.size()) {
      PrintUsage(stderr);
      return 2;
    }
    return Screenshot(host, args[at + 1].toStdString(), args[at + 2].toLocal8Bit().toStdString());
  }
  QtMediaServices media;  // sound and speech when the machine has them
  QtNetServices net;      // internet play's connections
  // Only for tests that use the program from another process.
  std::unique_ptr<TestDriver> driver;
  if (TestDriver::Wanted()) driver = std::make_unique<TestDriver>(host);
  Dispatch(start);
  if (!ActiveForm()) return 0;
  return app.exec();
}

}  // namespace ui::qt
