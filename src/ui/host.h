// What needs a real screen: showing forms, modal loops, message boxes, timers,
// pacing, text measurement, the colour dialog, printing, opening files.
// QtHost implements it for the desktop, TestHost for headless tests.
#pragma once

#include <functional>
#include <string>

namespace ui {

class Form;
class Timer;

// Message box buttons and icons (combined by addition), and its answers.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct TextSize {
  int Width = 0;   // twips
  int Height = 0;  // twips
};

class Host {
 public:
  virtual ~Host() = default;
  // Shows a form; modal returns only when the form hides itself.
  virtual void ShowForm(Form& form, bool modal) = 0;
  virtual void HideForm(Form& form) = 0;
  // Prompt, buttons (MsgBoxStyle sum) and title; returns a MsgBoxResult.
  virtual int MsgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
  // Lets pending window events run.
  virtual void DoEvents() = 0;
  // Pacing pause in milliseconds.
  virtual void Sleep(int milliseconds) = 0;
  // A timer's Enabled or Interval changed.
  virtual void TimerChanged(Timer& timer) = 0;
  // Width and height of a text in the given font, in twips.
  virtual TextSize MeasureText(const std::string& text, const std::string& fontName, double fontSize,
                               bool bold) = 0;
  // The colour picker: returns false when cancelled; colour is 0x00BBGGRR.
  virtual bool ChooseColour(long& colour) = 0;
  // Prints plain text lines (Courier New); to PDF when there is no printer.
  virtual bool PrintText(const std::string& title, const std::string& text) = 0;
  // Opens a file or address with the desktop's default program.
  virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
  // A model property of a shown form changed; the host brings its widgets in step.
  virtual void Refresh(Form& form) = 0;
};

// The program's host; a quiet headless one until the front-end sets its own.
Host& TheHost();
void SetHost(Host* host);

// Convenience for the common call.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");

}  // namespace ui
