#include "support/test_host.h"

namespace testing_support {

TestHost::TestHost() {
  previous_ = &ui::TheHost();
  ui::SetHost(this);
}

TestHost::~TestHost() { ui::SetHost(nullptr); }

void TestHost::ShowForm(ui::Form& form, bool modal) {
  if (modal && onModal) onModal(form);
}

void TestHost::HideForm(ui::Form&) {}

int TestHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  int answer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  } else {
    switch (buttons & 7) {
      case ui::vbOKCancel: answer = ui::vbOK; break;
      case ui::vbAbortRetryIgnore: answer = ui::vbAbort; break;
      case ui::vbYesNoCancel:
      case ui::vbYesNo: answer = ui::vbYes; break;
      case ui::vbRetryCancel: answer = ui::vbRetry; break;
      default: answer = ui::vbOK;
    }
  }
  messages.push_back({prompt, buttons, title, answer});
  return answer;
}

ui::TextSize TestHost::MeasureText(const std::string& text, const std::string&, double fontSize, bool) {
  // Fixed metrics: each character fontSize * 10 twips wide, lines 23 twips a point.
  return {static_cast<int>(text.size() * fontSize * 10), static_cast<int>(fontSize * 23)};
}

bool TestHost::ChooseColour(long& colour) {
  if (colourAnswer < 0) return false;
  colour = colourAnswer;
  return true;
}

bool TestHost::PrintText(const std::string&, const std::string& text) {
  printed.push_back(text);
  return true;
}

bool TestHost::OpenDocument(const std::string& pathOrUrl) {
  opened.push_back(pathOrUrl);
  return true;
}

}  // namespace testing_support
