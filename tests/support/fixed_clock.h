// A clock fixed at one date, installed for the lifetime of the object.
#pragma once

#include "platform/clock.h"

namespace testing_support {

class FixedClock : public platform::Clock {
 public:
  FixedClock(int year, int month, int day) : date_{year, month, day} { platform::SetClock(this); }
  ~FixedClock() override { platform::SetClock(nullptr); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  platform::CalendarDate Today() const override { return date_; }

 private:
  platform::CalendarDate date_;
};

}  // namespace testing_support
