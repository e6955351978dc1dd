// Headless host for tests: records every message box and answers from a
// queue, runs a scripted callback when a form is shown modally (and fails
// loudly when the script leaves the form showing), fires timers on request
// and measures text with fixed metrics.
#pragma once

#include <algorithm>
#include <cstdint>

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

// A pop-up menu the code showed: the window and the items as shown.
struct PopupMenuCall {
  std::string form;
  std::vector<ui::PopupItem> items;
  std::string chosen;  // caption of the command picked, "" when closed
};

// Bytes the test host reads as a picture: a BMP's mark, then fill, size
// bytes in all (below 2 bytes only part of the mark, which reads as none).
std::string PictureBytes(std::size_t size, char fill = 'x');
std::vector<std::uint8_t> PictureByteVector(std::size_t size, std::uint8_t fill = 1);

class TestHost : public ui::Host {
 public:
  TestHost();  // installs itself as the program's host
  ~TestHost() override;
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // Answers for the next message boxes, in order; an empty queue answers
  // with the box's first button.
  std::deque<int> answers;
  std::vector<MessageBoxCall> messages;
  // Called as each message box is shown (what a person sees meanwhile).
  std::function<void(const MessageBoxCall&)> onMessage;

  // Scripts for modal windows: by form name, else onModal. A script drives
  // the form's handlers and must leave it hidden; a modal form without a
  // script, or one still showing after its script, fails the test and is
  // hidden (with an error thrown into the code that showed it).
  std::map<std::string, std::function<void(ui::Form&)>> modalScripts;
  std::function<void(ui::Form&)> onModal;
  // Names of the forms shown (modal or not), in order; of those brought to the front.
  std::vector<std::string> shown;
  std::vector<std::string> inFront;
  int modalDepth = 0;

  // Timers: the running ones, in the order they started.
  std::vector<ui::Timer*> RunningTimers() const { return timers_; }
  // Fires every running timer once, in order (a timer a handler stops is
  // skipped); returns how many fired.
  int FireTimers();
  // Fires one timer; false when it is not running.
  bool FireTimer(ui::Timer& timer);

  // Pop-up menus: each one shown is recorded, and the next caption queued
  // here is picked (searched through the sub-menus); an empty queue, or a
  // caption the menu lacks, closes the menu without a choice. A disabled
  // command can be picked: the menu item itself then refuses to run.
  std::deque<std::string> popupPicks;
  std::vector<PopupMenuCall> popups;

  // Window events for the waits on the user (RunEventsUntil): the queued
  // ones run in order, one at a time, until the wait's condition holds; then
  // whileWaiting runs once. A wait whose condition still fails returns and
  // counts as a stall.
  std::deque<std::function<void()>> queuedEvents;
  std::function<void()> whileWaiting;
  // Runs at every DoEvents: what arrives while the code lets events in.
  std::function<void()> onDoEvents;
  int waits = 0;   // waits whose condition did not hold at once
  int stalls = 0;  // waits that ended with it still failing

  std::vector<std::string> opened;   // OpenDocument calls
  bool documentsOpen = true;         // false: no program opens them
  std::vector<std::string> printed;  // PrintText texts
  // PrintLines calls: font, size and lines; printerWorks false fails them.
  struct PrintJob {
    std::string fontName;
    double fontSize = 0;
    std::vector<ui::PrintLine> lines;
  };
  std::vector<PrintJob> printJobs;
  bool printerWorks = true;
  long colourAnswer = -1;            // -1: the colour dialog is cancelled
  int sleeps = 0;
  long sleptMilliseconds = 0;
  int doEvents = 0;
  int mediaPauses = 0;
  long mediaPausedMilliseconds = 0;
  int beeps = 0;
  int refreshes = 0;
  ui::Control* focus = nullptr;
  // The screen's size in twips; 0: there is no screen to measure.
  double screenWidth = 0, screenHeight = 0;

  void ShowForm(ui::Form& form) override;
  void RunModal(ui::Form& form) override;
  void HideForm(ui::Form& form) override;
  void BringToFront(ui::Form& form) override;
  void FormChanged(ui::Form&) override {}
  void RefreshForm(ui::Form&) override { ++refreshes; }
  void ControlRemoved(ui::Form&, ui::Control& control) override;
  void FormDestroyed(ui::Form&) override {}
  void SetFocus(ui::Control& control) override { focus = &control; }
  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
  void DoEvents() override {
    ++doEvents;
    if (onDoEvents) onDoEvents();
  }
  bool RunEventsUntil(const std::function<bool()>& done) override;
  void Beep() override { ++beeps; }
  // Files named here hold no picture the host can read, whatever they begin
  // with; otherwise a file is read when it begins as a BMP, JPEG, GIF, PNG
  // or Windows metafile does.
  std::vector<std::string> unreadablePictures;
  bool PictureReadable(const std::string& fileName) override;
  bool ScreenSize(double& width, double& height) override {
    width = screenWidth;
    height = screenHeight;
    return screenWidth > 0 && screenHeight > 0;
  }
  void Sleep(int milliseconds) override {
    ++sleeps;
    sleptMilliseconds += milliseconds;
  }
  // Media pauses count apart from the pacing sleeps.
  void MediaPause(int milliseconds) override {
    ++mediaPauses;
    mediaPausedMilliseconds += milliseconds;
  }
  void TimerChanged(ui::Timer& timer) override;
  ui::TextSize MeasureText(const std::string& text, const std::string& fontName, double fontSize,
                           bool bold) override;
  bool ChooseColour(long& colour) override;
  bool PrintText(const std::string& title, const std::string& text) override;
  bool PrintLines(const std::string& title, const std::string& fontName, double fontSize,
                  const std::vector<ui::PrintLine>& lines) override;
  bool OpenDocument(const std::string& pathOrUrl) override;
  int ShowPopupMenu(ui::Form& form, const std::vector<ui::PopupItem>& items) override;

 private:
  ui::Host* previous_ = nullptr;
  std::vector<ui::Timer*> timers_;
};

}  // namespace testing_support
