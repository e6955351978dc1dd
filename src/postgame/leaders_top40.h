// The league leaders file "QvLeaders" (ten best of eight season categories)
// and the top-40 single-game performances "QvTop40", both kept up to date
// game by game from the players of the two teams.
#pragma once

#include <string>

#include "league/record.h"

namespace postgame {

using league::Arr2;
using league::Byte;
using league::FixedString;
using league::Integer;

inline constexpr const char* LeadersFileName = "QvLeaders";
inline constexpr const char* Top40FileName = "QvTop40";
inline constexpr Byte LeadersMarkerValue = 99;
inline constexpr Byte Top40MarkerValue = 22;

struct LeadersRecord {
  Byte LeadersMarker = 0;
  Arr2<FixedString<25>, 0, 30, 0, 10> LeaderName;  // (category, place)
  Arr2<FixedString<3>, 0, 30, 0, 10> LeaderTeam;
  Arr2<Integer, 0, 30, 0, 10> LeaderValue;  // -99: below the category's minimum
  Arr2<Integer, 0, 30, 0, 10> LeaderPlayer;
  template <class V>
  void Fields(V& v) {
    v(LeadersMarker), v(LeaderName), v(LeaderTeam), v(LeaderValue), v(LeaderPlayer);
  }
};

struct Top40Record {
  Byte Top40Marker = 0;
  Arr2<float, 1, 12, 1, 40> Top40Value;
  Arr2<FixedString<15>, 1, 12, 1, 40> Top40Name;
  Arr2<FixedString<20>, 1, 12, 1, 40> Top40Game;
  Arr2<FixedString<20>, 1, 12, 1, 40> Top40BoxFile;
  template <class V>
  void Fields(V& v) {
    v(Top40Marker), v(Top40Value), v(Top40Name), v(Top40Game), v(Top40BoxFile);
  }
};

// The two game teams' players into the leaders (league games, not playoffs).
void UpdateLeaders();
// Sorts places 1..10 of a category, best first.
void SortLeaderCategory(LeadersRecord& leaders, int category);
// The two game teams' players' game lines into the top-40 lists, with the
// box file name boxFileName.
void UpdateTop40(const std::string& boxFileName);

}  // namespace postgame
