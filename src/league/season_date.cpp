/*
 * Stateless conversions between calendar months, season months and date keys; out-of-range input
 * gives 0 or an empty text, never an exception.
 */
#include "league/season_date.h"

namespace league {

std::string SeasonMonthName(int seasonMonth) {
  static const char* const names[] = {"September", "October", "November", "December", "January", "February",
                                      "March",     "April",   "May",      "June",     "July",    "August"};
  if (seasonMonth < 1 || seasonMonth > 12) return "";
  return names[seasonMonth - 1];
}

int SeasonMonthOf(int calendarMonth) {
  if (calendarMonth < 1 || calendarMonth > 12) return 0;
  // January (1) becomes 5, and September (9) wraps to 1.
  return calendarMonth <= 8 ? calendarMonth + 4 : calendarMonth - 8;
}

int CalendarMonthOf(int seasonMonth) {
  if (seasonMonth < 1 || seasonMonth > 12) return 0;
  int m = seasonMonth + 8;
  return m > 12 ? m - 12 : m;
}

Integer DateKeyOf(int seasonMonth, int day) {
  if (seasonMonth < 1 || seasonMonth > 12 || day < 1 || day > 31) return 0;
  // Keys compare in season order: September 30 is 130, October 1 is 201.
  return static_cast<Integer>(seasonMonth * 100 + day);
}

}  // namespace league
