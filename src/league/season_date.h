// League dates: months counted within the season (September = 1 ..
// August = 12) and the date key SeasonMonth x 100 + day that the daily
// lineups and the player date lists store. A key has no year.
#pragma once

#include <string>

#include "league/record.h"

namespace league {

// The season calendar's month names, "September" (1) .. "August" (12); an
// empty text for anything else. The texts that show a league date use these.
std::string SeasonMonthName(int seasonMonth);

// Calendar month 1..12 to season month; 0 for anything else.
int SeasonMonthOf(int calendarMonth);
// Season month 1..12 to calendar month; 0 for anything else.
int CalendarMonthOf(int seasonMonth);
// SeasonMonth x 100 + day; 0 (no date) when the month is not 1..12 or the
// day not 1..31.
Integer DateKeyOf(int seasonMonth, int day);

}  // namespace league
