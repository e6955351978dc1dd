#include "ui/dispatch.h"

#include <exception>
#include <string>

#include "ui/host.h"

namespace ui {

namespace {
int depth = 0;
unsigned long lastEvent = 0, currentEvent = 0;

void Report(const std::string& text) {
  MsgBox(text.empty() ? std::string("Unexpected error") : text, vbOKOnly + vbCritical, "Vantor Zareze");
}
}  // namespace

void Dispatch(const std::function<void()>& handler) {
  struct Depth {
    unsigned long outer = currentEvent;
    Depth() {
      ++depth;
      currentEvent = ++lastEvent;
    }
    ~Depth() {
      --depth;
      currentEvent = outer;
    }
  } guard;
  try {
    handler();
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report("Unexpected error");
  }
}

int DispatchDepth() { return depth; }

unsigned long CurrentEventNumber() { return currentEvent; }

}  // namespace ui
