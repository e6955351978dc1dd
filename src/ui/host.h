// What needs a real screen: showing forms, modal loops, message boxes, timers,
// pacing, text measurement, the colour dialog, printing, opening files.
// QtHost implements it for the desktop, TestHost for headless tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/popup_menu.h"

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

// A printed line and its emphasis.
struct PrintLine {
  std::string Text;
  bool Bold = false;
  bool Underline = false;
};

struct TextSize {
  int Width = 0;   // twips
  int Height = 0;  // twips
};

class Control;

class Host {
 public:
  virtual ~Host() = default;

  // Windows. ShowForm makes a loaded form visible and returns; RunModal then
  // returns only when the form is hidden (the form's own Show calls both).
  virtual void ShowForm(Form& form) = 0;
  virtual void RunModal(Form& form) = 0;
  virtual void HideForm(Form& form) = 0;
  // Puts a shown form's window in front of the others and activates it; a
  // modeless one shown while a modal window runs takes input too.
  virtual void BringToFront(Form& /*form*/) {}
  // A control of an attached form turned dirty, the first since the last
  // sync: the host brings the form's dirty controls in step when the running
  // event is over (Form::TakeDirty).
  virtual void FormChanged(Form& form) = 0;
  // Brings the form's widgets in step and paints them now.
  virtual void RefreshForm(Form& form) = 0;
  // A control of an attached form, or the form itself, is going away.
  virtual void ControlRemoved(Form& form, Control& control) = 0;
  virtual void FormDestroyed(Form& form) = 0;
  // Gives a shown control the keyboard focus.
  virtual void SetFocus(Control& control) = 0;

  // Prompt, buttons (MsgBoxStyle sum) and title; returns a MsgBoxResult.
  virtual int MsgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
  // Lets pending window events run.
  virtual void DoEvents() = 0;
  // Lets window events run until `done` holds, for a prompt that only the
  // user can answer. The desktop runs its event loop until then or until no
  // window shows; a host without a user runs what it can and returns, so a
  // game never hangs. Returns done() as it stands at the end.
  virtual bool RunEventsUntil(const std::function<bool()>& done) {
    DoEvents();
    return done();
  }
  // Pacing pause in milliseconds.
  virtual void Sleep(int milliseconds) = 0;
  // A pause while sound or speech plays: the sound and speech engines go on
  // and the screen paints, but no user input, timer or close box of the
  // program runs, so nothing re-enters the game. Without a desktop: Sleep.
  virtual void MediaPause(int milliseconds) { Sleep(milliseconds); }
  // A timer's Enabled or Interval changed, or the timer is going away
  // (then it is no longer Running).
  virtual void TimerChanged(Timer& timer) = 0;
  // Width and height of a text in the given font, in twips.
  virtual TextSize MeasureText(const std::string& text, const std::string& fontName, double fontSize,
                               bool bold) = 0;
  // The colour picker: returns false when cancelled; colour is 0x00BBGGRR.
  virtual bool ChooseColour(long& colour) = 0;
  // Prints plain text lines (Courier New); to PDF when there is no printer.
  virtual bool PrintText(const std::string& title, const std::string& text) = 0;
  // Prints lines in one font and size, each with its emphasis; to PDF when
  // there is no printer. False when nothing was printed. Without its own:
  // the lines as plain text.
  virtual bool PrintLines(const std::string& title, const std::string& fontName, double fontSize,
                          const std::vector<PrintLine>& lines);
  // Opens a file or address with the desktop's default program; false when
  // nothing opened it.
  virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
  // The desktop's warning sound; nothing where there is none.
  virtual void Beep() {}
  // The size of the screen the windows show on, in twips; false where there
  // is no screen to measure (the windows then keep their design sizes).
  virtual bool ScreenSize(double& /*width*/, double& /*height*/) { return false; }
  // Whether the file holds a picture the front-end can draw; true where
  // nothing draws pictures.
  virtual bool PictureReadable(const std::string& /*fileName*/) { return true; }
  // The part of the screen windows may take (less the desktop's panels).
  virtual bool ScreenArea(double& width, double& height) { return ScreenSize(width, height); }
  // Shows a pop-up menu at the pointer over the form and waits: the Id of the
  // command chosen, -1 when the menu closed without a choice (or cannot show).
  virtual int ShowPopupMenu(Form& /*form*/, const std::vector<PopupItem>& /*items*/) { return -1; }
};

// The program's host; a quiet headless one until the front-end sets its own.
Host& TheHost();
void SetHost(Host* host);

// Convenience for the common calls.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");
void DoEvents();
bool RunEventsUntil(const std::function<bool()>& done);
void Sleep(int milliseconds);
void MediaPause(int milliseconds);
void Beep();
// Opens a file with the desktop's default program; when nothing opens it,
// tells the user so, naming the file, which is left where it is. True when
// it opened.
bool OpenFileOrTell(const std::string& path);

}  // namespace ui
