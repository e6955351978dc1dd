#include "ui/dispatch.h"

#include <exception>
#include <string>

#include "ui/host.h"

namespace ui {

namespace {
unsigned long lastEvent = 0, currentEvent = 0;

void Report(const std::string& text) {
  MsgBox(text.empty() ? std::string("Unexpected error") : text, vbOKOnly + vbCritical, "Vantor Zareze");
}
}  // namespace

void Dispatch(const std::function<void()>& handler) {
  // Each event, nested ones too, gets a number of its own while it runs.
  struct EventNumber {
    unsigned long outer = currentEvent;
    EventNumber() { currentEvent = ++lastEvent; }
    ~EventNumber() { currentEvent = outer; }
  } guard;
  try {
    handler();
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report("Unexpected error");
  }
}


unsigned long CurrentEventNumber() { return currentEvent; }

}  // namespace ui
