// Headless host for tests: records every message box and answers from a
// queue, runs a scripted callback when a form is shown modally, fires timers
// on request and measures text with fixed metrics.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/host.h"

namespace testing_support {

struct MessageBoxCall {
  std::string prompt;
  int buttons = 0;
  std::string title;
  int answer = 0;
};

class TestHost : public ui::Host {
 public:
  TestHost();  // installs itself as the program's host
  ~TestHost() override;

  // Answers for the next message boxes, in order; an empty queue answers
  // with the box's first button.
  std::deque<int> answers;
  std::vector<MessageBoxCall> messages;
  // Called when a form is shown modally; the form's handlers may be driven
  // from it. The form must hide itself (or the script hides it).
  std::function<void(ui::Form&)> onModal;
  std::vector<std::string> opened;  // OpenDocument calls
  int sleeps = 0;

  void ShowForm(ui::Form& form, bool modal) override;
  void HideForm(ui::Form& form) override;
  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
  void DoEvents() override {}
  void Sleep(int) override { ++sleeps; }
  void TimerChanged(ui::Timer&) override {}
  ui::TextSize MeasureText(const std::string& text, const std::string& fontName, double fontSize,
                           bool bold) override;
  bool ChooseColour(long& colour) override;
  bool PrintText(const std::string& title, const std::string& text) override;
  bool OpenDocument(const std::string& pathOrUrl) override;
  void Refresh(ui::Form&) override {}

  long colourAnswer = -1;  // -1 = the colour dialog is cancelled
  std::vector<std::string> printed;

 private:
  ui::Host* previous_ = nullptr;
};

}  // namespace testing_support
