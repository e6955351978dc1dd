/*
 * Stands in for the user interface's host, so that code which shows windows, asks questions or
 * prints can run with nobody at the screen. Once constructed, the object is the host: it records
 * calls in lists the test reads afterwards, and takes the user's part from queues and callbacks
 * the test filled beforehand. Message box answers, menu picks and window events are used up from
 * the front, so they must be queued in the order the code will ask. Modal scripts and queued
 * events run inside the call that asked for them, so they may call back into the host before it
 * returns.
 */
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace testing_support {

std::string PictureBytes(std::size_t size, char fill) {
  // The cut keeps the mark within size, so the resize can only pad: 1 gives "B", 5 gives "BM" and
  // three fill bytes.
  std::string bytes = std::string("BM").substr(0, size);
  bytes.resize(size, fill);
  return bytes;
}

std::vector<std::uint8_t> PictureByteVector(std::size_t size, std::uint8_t fill) {
  const std::string mark = PictureBytes(size, static_cast<char>(fill));
  return std::vector<std::uint8_t>(mark.begin(), mark.end());
}

bool TestHost::PictureReadable(const std::string& fileName) {
  if (fileName.empty() ||
      std::find(unreadablePictures.begin(), unreadablePictures.end(), fileName) != unreadablePictures.end())
    return false;
  std::ifstream in(fileName, std::ios::binary);
  char head[8] = {};
  in.read(head, sizeof head);
  const std::string_view start(head, static_cast<std::size_t>(in.gcount()));
  // The last two marks hold zero bytes and need their length given; without it they would end at
  // the first zero and match on one byte. A missing file yields an empty start, which matches
  // none.
  for (std::string_view magic : {std::string_view("BM"), std::string_view("\xFF\xD8\xFF"), std::string_view("GIF8"),
                                 std::string_view("\x89PNG"), std::string_view("\xD7\xCD\xC6\x9A"),
                                 std::string_view("\x01\x00\x09\x00", 4), std::string_view("\x02\x00\x09\x00", 4)})
    if (start.starts_with(magic)) return true;
  return false;
}

TestHost::TestHost() {
  previous_ = &ui::TheHost();
  ui::SetHost(this);
  // A new program folder opens the season installation once; tests that do
  // not look at it close it.
  modalScripts["QVINSTALLFORM"] = [](ui::Form& form) { form.Hide(); };
}

TestHost::~TestHost() { ui::SetHost(nullptr); }

void TestHost::ShowForm(ui::Form& form) { shown.push_back(form.Name()); }

void TestHost::RunModal(ui::Form& form) {
  auto it = modalScripts.find(form.Name());
  const std::function<void(ui::Form&)>* script = it != modalScripts.end() ? &it->second : onModal ? &onModal : nullptr;
  if (!script) {
    ADD_FAILURE() << "modal form " << form.Name() << " shown without a script";
    form.Hide();
    throw ui::ControlError("TestHost: no script for modal form " + form.Name());
  }
  ++modalDepth;
  // Lowers the depth on the way out even when the script throws; a modal form opened by a script
  // runs at depth 2.
  struct Depth {
    int& d;
    ~Depth() { --d; }
  } depth{modalDepth};
  (*script)(form);
  if (form.Visible()) {
    ADD_FAILURE() << "modal form " << form.Name() << " still showing after its script";
    form.Hide();
    throw ui::ControlError("TestHost: modal form " + form.Name() + " left showing");
  }
}

void TestHost::HideForm(ui::Form&) {}

void TestHost::BringToFront(ui::Form& form) { inFront.push_back(form.Name()); }

bool TestHost::RunEventsUntil(const std::function<bool()>& done) {
  if (done()) return true;
  ++waits;
  while (!done() && !queuedEvents.empty()) {
    // Taken off the queue before it runs, so an event that queues more, or waits itself, does not
    // meet itself again.
    const std::function<void()> event = std::move(queuedEvents.front());
    queuedEvents.pop_front();
    event();
  }
  // Events queued by this callback stay for a later wait; here just the condition is tested again.
  if (!done() && whileWaiting) whileWaiting();
  if (done()) return true;
  ++stalls;
  return false;
}

void TestHost::ControlRemoved(ui::Form&, ui::Control& control) {
  if (focus == &control) focus = nullptr;
}

namespace {

const ui::PopupItem* FindCommand(const std::vector<ui::PopupItem>& items, const std::string& caption) {
  for (const ui::PopupItem& item : items) {
    // An entry with a negative Id cannot be picked itself, but its sub-menu is still searched. The
    // first match in menu order wins.
    if (item.Id >= 0 && item.Caption == caption) return &item;
    if (const ui::PopupItem* found = FindCommand(item.Items, caption)) return found;
  }
  return nullptr;
}

}  // namespace

int TestHost::ShowPopupMenu(ui::Form& form, const std::vector<ui::PopupItem>& items) {
  PopupMenuCall call{form.Name(), items, ""};
  const ui::PopupItem* pick = nullptr;
  if (!popupPicks.empty()) {
    pick = FindCommand(items, popupPicks.front());
    popupPicks.pop_front();
  }
  if (pick) call.chosen = pick->Caption;
  // The pick points into the caller's items, not into the record moved away here, so its Id can
  // still be read below.
  popups.push_back(std::move(call));
  return pick ? pick->Id : -1;
}

int TestHost::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  int answer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  } else {
    // The low three bits hold the button set; icon and default-button flags lie above them. Yes/No
    // with a question icon is 36, and 36 & 7 is 4.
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
  if (onMessage) onMessage(messages.back());
  return answer;
}

void TestHost::TimerChanged(ui::Timer& timer) {
  auto it = std::find(timers_.begin(), timers_.end(), &timer);
  if (timer.Running() && it == timers_.end()) timers_.push_back(&timer);
  if (!timer.Running() && it != timers_.end()) timers_.erase(it);
}

int TestHost::FireTimers() {
  // Handlers may start or stop timers and so change the list during the loop. A timer started
  // meanwhile waits for the next call.
  std::vector<ui::Timer*> snapshot = timers_;
  int fired = 0;
  for (ui::Timer* t : snapshot)
    if (std::find(timers_.begin(), timers_.end(), t) != timers_.end() && FireTimer(*t)) ++fired;
  return fired;
}

bool TestHost::FireTimer(ui::Timer& timer) {
  if (!timer.Running()) return false;
  timer.Fire();
  return true;
}

// Font name and weight are ignored and fractions cut off: four characters at 8.25 points measure
// 330 by 189.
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

bool TestHost::PrintLines(const std::string&, const std::string& fontName, double fontSize,
                          const std::vector<ui::PrintLine>& lines) {
  if (!printerWorks) return false;
  printJobs.push_back({fontName, fontSize, lines});
  return true;
}

bool TestHost::OpenDocument(const std::string& pathOrUrl) {
  // Recorded even when the answer is a failure, so a test can check the attempt.
  opened.push_back(pathOrUrl);
  return documentsOpen;
}

}  // namespace testing_support
