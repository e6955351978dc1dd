// The league leaders file "QvLeaders" as the console reads it: record 1 of
// 30000 bytes, the top places of 31 categories (1 points, 2 goals, 3
// assists, 4 plus/minus, 5 save percentage x 10000, 6 shutouts, 7 penalty
// minutes, 8 fights); entry (c, p) is element c + 31 p.
#pragma once

#include "league/record.h"

namespace season {

inline constexpr const char* LeadersFileName = "QvLeaders";
inline constexpr std::size_t LeadersRecordLength = 30000;
inline constexpr int LeaderCategories = 31, LeaderPlaces = 11;

struct LeadersRecord {
  league::Byte LeadersMarker = 0;  // 99
  league::Arr<league::FixedString<25>, 0, 340> LeaderName;
  league::Arr<league::FixedString<3>, 0, 340> LeaderTeam;
  league::Arr<league::Integer, 0, 340> LeaderValue;  // -99 = not qualified
  league::Arr<league::Integer, 0, 340> LeaderPlayer;  // player record number, 0 = none

  static constexpr int At(int category, int place) { return category + LeaderCategories * place; }

  template <class V>
  void Fields(V& v) {
    v(LeadersMarker);
    v(LeaderName);
    v(LeaderTeam);
    v(LeaderValue);
    v(LeaderPlayer);
  }
};

// Record 1 of the league folder's leaders file; an empty record when the
// file is missing (nothing is created).
LeadersRecord ReadLeaders();
void WriteLeaders(const LeadersRecord& r);

}  // namespace season
