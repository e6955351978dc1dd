/*
 * Supplies the date, a forward-only count of seconds and the time of day. TheClock gives the
 * installed clock or, without one, the system's; an installed clock is not owned and must stay
 * alive until it is replaced. SecondsSinceMidnight reads the system time directly, so an installed
 * clock does not change it.
 */
#include "platform/clock.h"

#include <chrono>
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

double Clock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Clock& TheClock() { return Installed() ? *Installed() : System(); }

void SetClock(Clock* clock) { Installed() = clock; }

double SecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // At 01:02:03.250 local time the sum is 3600 + 120 + 3 + 0.25 = 3723.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
}

}  // namespace platform
