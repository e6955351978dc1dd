// A calendar day, as the calendar control and the schedule use it.
#pragma once

#include <compare>
#include <string>

namespace ui {

struct Date {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
  auto operator<=>(const Date&) const = default;

  bool Valid() const;
  // Days since 1 January 1970 (negative before).
  long Serial() const;
  static Date FromSerial(long serial);
  Date AddDays(long days) const { return FromSerial(Serial() + days); }
  // 1 Sunday .. 7 Saturday.
  int Weekday() const;
  static int DaysInMonth(int year, int month);
};

}  // namespace ui
