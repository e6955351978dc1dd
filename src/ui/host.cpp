#include "ui/host.h"

#include "ui/form.h"

namespace ui {

namespace {
// Headless default: shows nothing, answers every box with its first button.
class QuietHost : public Host {
 public:
  void ShowForm(Form&) override {}
  // Nothing can close a window here: hide it so the caller goes on.
  void RunModal(Form& form) override;
  void HideForm(Form&) override {}
  void FormChanged(Form&) override {}
  void RefreshForm(Form&) override {}
  void ControlRemoved(Form&, Control&) override {}
  void FormDestroyed(Form&) override {}
  void SetFocus(Control&) override {}
  int MsgBox(const std::string&, int buttons, const std::string&) override {
    switch (buttons & 7) {
      case vbOKCancel: return vbOK;
      case vbAbortRetryIgnore: return vbAbort;
      case vbYesNoCancel:
      case vbYesNo: return vbYes;
      case vbRetryCancel: return vbRetry;
      default: return vbOK;
    }
  }
  void DoEvents() override {}
  void Sleep(int) override {}
  void TimerChanged(Timer&) override {}
  TextSize MeasureText(const std::string& text, const std::string&, double fontSize, bool) override {
    // Fixed metrics: an average character is half the font's height wide.
    int h = static_cast<int>(fontSize * 20 * 1.15);
    return {static_cast<int>(text.size() * fontSize * 10), h};
  }
  bool ChooseColour(long&) override { return false; }
  bool PrintText(const std::string&, const std::string&) override { return false; }
  bool OpenDocument(const std::string&) override { return false; }
};

void QuietHost::RunModal(Form& form) { form.Hide(); }

Host* current = nullptr;
}  // namespace

Host& TheHost() {
  // Never destroyed: windows held in static slots go at exit, after it.
  static QuietHost* quiet = new QuietHost;
  return current ? *current : *quiet;
}

void SetHost(Host* host) { current = host; }

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  return TheHost().MsgBox(prompt, buttons, title);
}

void DoEvents() { TheHost().DoEvents(); }

bool RunEventsUntil(const std::function<bool()>& done) { return TheHost().RunEventsUntil(done); }

void Sleep(int milliseconds) { TheHost().Sleep(milliseconds); }

void MediaPause(int milliseconds) { TheHost().MediaPause(milliseconds); }

void Beep() { TheHost().Beep(); }

bool Host::PrintLines(const std::string& title, const std::string&, double, const std::vector<PrintLine>& lines) {
  std::string text;
  for (const PrintLine& line : lines) text += line.Text + "\r\n";
  return PrintText(title, text);
}

bool OpenFileOrTell(const std::string& path) {
  if (TheHost().OpenDocument(path)) return true;
  MsgBox("No program on this desktop opened the file\n" + path +
             "\nThe file is kept there: open it with a program of your choice.",
         vbOKOnly + vbExclamation, "File Not Opened");
  return false;
}

}  // namespace ui
