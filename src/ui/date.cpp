/*
 * Checks calendar days and turns them into a running day number and back, so that adding days or
 * finding the weekday is plain integer arithmetic.
 */
#include "ui/date.h"

namespace ui {

int Date::DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// A month outside 1..12 has 0 days, so no Day can pass.
bool Date::Valid() const { return Year >= 1 && Day >= 1 && Day <= DaysInMonth(Year, Month); }

// Civil-date arithmetic on the proleptic Gregorian calendar.
long Date::Serial() const {
  // Years start in March here, which puts the leap day last: January 2000 has y = 1999 and mp =
  // 10.
  long y = Year - (Month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted first: y = -1 gives era -1 and
  // yoe 399.
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long mp = (Month + 9) % 12;
  long doy = (153 * mp + 2) / 5 + Day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date Date::FromSerial(long serial) {
  serial += 719468;
  long era = (serial >= 0 ? serial : serial - 146096) / 146097;
  long doe = serial - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int Date::Weekday() const {
  long s = Serial();  // 1970-01-01 was a Thursday (5)
  // The + 7 lifts a negative remainder: serial -1 gives 10 % 7 = 3, returned as 4, a Wednesday.
  long w = (s % 7 + 7 + 4) % 7;  // 0 Sunday
  return static_cast<int>(w) + 1;
}

}  // namespace ui
