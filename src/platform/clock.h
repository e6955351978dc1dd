// The computer's calendar date, behind an interface so that tests can fix it.
#pragma once

namespace platform {

struct CalendarDate {
  int Year = 0;
  int Month = 0;  // 1 January .. 12 December
  int Day = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Today's date in local time.
  virtual CalendarDate Today() const = 0;
  // Seconds from a fixed moment that only moves forward: what waits count.
  virtual double Seconds() const;
};

// The program's clock: the system's local date unless another was set.
Clock& TheClock();
// Installs a clock (a test's fixed date); nullptr restores the system clock.
void SetClock(Clock* clock);

// Seconds since local midnight, with their fraction: the time of day that
// seeds the program's generator once at start-up.
double SecondsSinceMidnight();

}  // namespace platform
