/*
 * Repairs a team record in memory, in three passes that LoadTeam runs in a fixed order around the
 * loading and upgrading of the game plan. A marker that differs from its constant shows that a
 * one-time step has not run yet: the step sets the marker and fills in its default. Other checks
 * have no marker and run at every load, so damaged totals, blank nicknames and unusable logo names
 * are caught again later. The passes build on each other, since the coach name settled in the
 * first becomes a photo file name in the second. Nothing is written to disk here.
 */
#include "teams/loader/team_repairs.h"

#include <array>
#include <initializer_list>
#include <string>

#include "league/program_state.h"
#include "league/record.h"
#include "league/team_file.h"
#include "teams/loader/team_time_zone.h"

namespace teams {

using league::TeamRecord;
using league::TrimText;
namespace Marker = league::TeamMarker;

namespace {

TeamRecord& Team(int n) { return league::Teams().LeagueTeams[n]; }

constexpr std::array<std::string_view, 9> kCanadianCities = {"Canada",  "Toronto",   "Montreal", "Ottawa",  "Winnipeg",
                                                             "Alberta", "Vancouver", "Calgary",  "Edmonton"};

// Element 3 holds the figures of the game in progress; the totals in element 2 stay.
template <class A>
void ClearGameElement(A& a) {
  a[3] = 0;
}

template <class A>
void ClearBoth(A& a) {
  a[2] = 0;
  a[3] = 0;
}

// Calls f on each of the eleven goals-by-strength arrays.
template <class F>
void ForEachGoalsByStrength(TeamRecord& t, F f) {
  f(t.GoalsFiveOnFive);
  f(t.GoalsFiveOnFour);
  f(t.GoalsFiveOnThree);
  f(t.GoalsFourOnFour);
  f(t.GoalsFourOnThree);
  f(t.GoalsThreeOnThree);
  f(t.GoalsThreeOnFour);
  f(t.GoalsThreeOnFive);
  f(t.GoalsFourOnFive);
  f(t.GoalsEmptyNet);
  f(t.GoalsPenaltyShot);
}

}  // namespace

// The record must have been read just before, and the team number must be valid, because it
// indexes the team table unchecked.
void RepairTeamRecordOnRead(int currentTeam) {
  TeamRecord& t = Team(currentTeam);
  if (t.AnthemMarker != Marker::AnthemMarker) {
    t.AnthemMarker = Marker::AnthemMarker;
    t.Anthem = 0;
    const std::string city = TrimText(t.City.str());
    // The whole trimmed name has to match, including upper and lower case; a city that merely
    // contains a listed name keeps 0.
    for (std::string_view c : kCanadianCities)
      if (city == c) t.Anthem = 1;
  }
  // Fights above 3 a game (games counted from 1) are a damaged total. A
  // damaged count of -1 games would divide by zero: such a total counts as
  // above any rate; below it the rate is negative and the total stays.
  const long games = static_cast<long>(t.Wins) + t.Losses + t.Ties + t.OvertimeLosses;
  const long counted = games + 1;
  // Totals up to 200 are kept whatever the rate. With 79 games counted is 80 and the limit 240, so
  // 240 fights stay and 241 are cleared; with 49 games the limit is 150 and 201 fights are
  // cleared.
  if (t.Fights[2] > 200 && (counted == 0 || (counted > 0 && static_cast<long>(t.Fights[2]) > 3 * counted)))
    t.Fights[2] = 0;
  if (t.AkaMarker != Marker::AkaMarker) {
    t.AkaMarker = Marker::AkaMarker;
    for (auto& aka : t.AkaAbbrevs) aka = "";
  }
  if (t.ChancesMarker != Marker::ChancesMarker) {
    t.ChancesMarker = Marker::ChancesMarker;
    t.ScoringChancesFor = 0;
    t.ScoringChancesAgainst = 0;
  }
  if (t.EmailMarker != Marker::EmailMarker) {
    t.EmailMarker = Marker::EmailMarker;
    t.Email = "";
  }
  if (t.CoachNameMarker != Marker::CoachNameMarker) {
    t.CoachNameMarker = Marker::CoachNameMarker;
    // Must happen before RepairTeamPictureNames, which builds the photo file name from CoachName.
    t.CoachName = t.OldCoachName.str();
  }
  if (t.TimeZoneMarker != Marker::TimeZoneMarker) {
    t.TimeZoneMarker = Marker::TimeZoneMarker;
    DeriveTeamTimeZone(currentTeam);
  }
  if (t.StreakMarker != Marker::StreakMarker) {
    t.StreakMarker = Marker::StreakMarker;
    t.Streak = 0;
  }
  // A five-on-five total above 3000 is taken as damage and forces the reset even on a record
  // already marked. All penalty counts and all eleven goal arrays go together, not just the array
  // that failed the test.
  if (t.PenaltyTotalsMarker != Marker::PenaltyTotalsMarker || t.GoalsFiveOnFive[2] > 3000) {
    t.PenaltyTotalsMarker = Marker::PenaltyTotalsMarker;
    t.MajorPenalties = 0;
    t.MinorPenalties = 0;
    t.Reserved9 = 0;
    t.Misconducts = 0;
    t.GameMisconducts = 0;
    t.Reserved10 = 0;
    ClearBoth(t.Reserved11);
    ClearBoth(t.Reserved12);
    ForEachGoalsByStrength(t, [](auto& a) { ClearBoth(a); });
  }
  // The game in progress starts from nothing at every load.
  ForEachGoalsByStrength(t, [](auto& a) { ClearGameElement(a); });
  ClearGameElement(t.Reserved11);
  ClearGameElement(t.Reserved12);
  if (TrimText(t.Nickname.str()).empty()) t.Nickname = t.City.str();
  if (t.RoadColorsMarker != Marker::RoadColorsMarker) {
    t.RoadForeColor = t.HomeForeColor;
    t.RoadBackColor = t.HomeBackColor;
    t.RoadColorsMarker = Marker::RoadColorsMarker;
  }
  // Text in the color of its background could not be read, so the road pair falls back to the home
  // pair. This is tested at every load, as the colors can become equal after the marker is set.
  if (t.RoadForeColor == t.RoadBackColor) {
    t.RoadForeColor = t.HomeForeColor;
    t.RoadBackColor = t.HomeBackColor;
  }
}

void RepairTeamPictureNames(int currentTeam) {
  TeamRecord& t = Team(currentTeam);
  if (t.ArenaPictureMarker != Marker::ArenaPictureMarker) {
    t.ArenaPictureMarker = Marker::ArenaPictureMarker;
    t.ArenaPictureFile = "Arena.jpg";
  }
  // The four counts stand or fall together: 121 wins clear the losses, ties and overtime losses as
  // well, even when the marker is set.
  if (!(t.RealRecordMarker == Marker::RealRecordMarker && t.RealWins <= 120 && t.RealLosses <= 120 &&
        t.RealTies <= 120 && t.RealOvertimeLosses <= 120)) {
    t.RealRecordMarker = Marker::RealRecordMarker;
    t.RealWins = 0;
    t.RealLosses = 0;
    t.RealTies = 0;
    t.RealOvertimeLosses = 0;
  }
  const std::string city = TrimText(t.City.str());
  if (t.UniformMarker != Marker::UniformMarker) {
    t.UniformMarker = Marker::UniformMarker;
    // Element 1 is the road uniform and 2 the home one; the city Boston gives Uni-Road-Boston.jpg
    // and Uni-Home-Boston.jpg.
    t.UniformFiles[1] = "Uni-Road-" + city + ".jpg";
    t.UniformFiles[2] = "Uni-Home-" + city + ".jpg";
  }
  if (t.CoachPhotoMarker != Marker::CoachPhotoMarker) {
    t.CoachPhotoMarker = Marker::CoachPhotoMarker;
    const std::string photo = TrimText(t.CoachName.str()) + ".jpg";
    t.CoachPhotoFile = photo;
  }
}

namespace {
// The name is put in capitals first, so the endings must be passed in capitals too. They are
// compared without a dot.
bool EndsInOneOf(std::string_view name, std::initializer_list<std::string_view> endings) {
  const std::string upper = league::UpperCase(name);
  for (std::string_view e : endings)
    if (std::string_view(upper).ends_with(e)) return true;
  return false;
}
}  // namespace

bool IsPlayerPhotoName(std::string_view name) { return EndsInOneOf(name, {"WMF", "BMP", "JPG"}); }

void RepairTeamLogoAndRink(int currentTeam) {
  TeamRecord& t = Team(currentTeam);
  const std::string city = TrimText(t.City.str());
  // The first default carries a 1, as in Boston1.jpg, and passes the ending check below. A later
  // Boston.gif or Boston.jpeg fails it and becomes Boston.jpg.
  if (t.LogoMarker != Marker::LogoMarker) {
    t.LogoMarker = Marker::LogoMarker;
    t.LogoFile = city + "1.jpg";
  }
  // A logo is kept only as a bmp or jpg name.
  if (!EndsInOneOf(TrimText(t.LogoFile.str()), {"BMP", "JPG"})) t.LogoFile = city + ".jpg";
  if (t.VerticalRinkMarker != Marker::VerticalRinkMarker) {
    t.VerticalRinkMarker = Marker::VerticalRinkMarker;
    // This is a reference to the shared message text, not a local copy, so the rink name is left
    // there afterwards.
    std::string& r = league::Program().MessageText;
    r = TrimText(t.RinkFile.str());
    // Split at the last dot, so a longer extension survives ("Rink.jpeg").
    const std::size_t dot = r.rfind('.');
    // Rink.jpeg becomes Rink-h.jpeg. Without a usable dot the last three characters count as the
    // extension and the one before them as its separator, so Rink_jpg gives Rink-h.jpg. A name of
    // four characters or fewer leaves VerticalRinkFile unchanged, though the marker is set.
    if (r.size() > 4 && dot != std::string::npos && dot > 0)
      t.VerticalRinkFile = r.substr(0, dot) + "-h" + r.substr(dot);
    else if (r.size() > 4)
      t.VerticalRinkFile = r.substr(0, r.size() - 4) + "-h." + r.substr(r.size() - 3);
  }
}

}  // namespace teams
