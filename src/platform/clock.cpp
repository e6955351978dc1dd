#include "platform/clock.h"

#include <ctime>

namespace platform {

namespace {

class SystemClock : public Clock {
 public:
  CalendarDate Today() const override {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
};

SystemClock& System() {
  static SystemClock c;
  return c;
}

Clock*& Installed() {
  static Clock* c = nullptr;
  return c;
}

}  // namespace

Clock& TheClock() { return Installed() ? *Installed() : System(); }

void SetClock(Clock* clock) { Installed() = clock; }

}  // namespace platform
