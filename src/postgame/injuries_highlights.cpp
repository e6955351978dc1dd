/*
 * Settles the injuries of a finished game and picks out its notable performances.
 * ApplyPostGameInjuries brings hurt players to state 99, adds some by dice, and has InjuryLength
 * set a return date and extend the shared InjuryText. GameHighlights reads that state and date, so
 * it has to run afterwards for these injuries to show. AddHighlights then passes the lines to the
 * HighlightShown hook and appends them to the highlights file.
 */
#include "postgame/injuries_highlights.h"

#include <cmath>

#include "engine/game_state.h"
#include "league/dice.h"
#include "league/era_file.h"
#include "league/labels.h"
#include "league/record_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "postgame/postgame_state.h"
#include "postgame/text_lines.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::PlayerRecord;
using league::RandomInt;
using league::Trim;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
long long Nearest(double x) { return league::RoundHalfEven(x); }
double Rnd() { return league::RandomDraw(); }


// A player with neither flag 4 nor flag 5 counts as a forward, even with no position flag set at
// all.
bool IsForward(const PlayerRecord& p) { return p.PositionFlags[4] != 1 && p.PositionFlags[5] != 1; }

// Counts the other players of the same team code and position group who have no return month set.
// Flag 5 is tested before flag 4, so a player carrying both is grouped with the goalies.
int HealthyMates(int side, int slot) {
  const PlayerRecord& me = teams::Slots().GamePlayers(side, slot);
  int count = 0;
  for (int k = 1; k <= 50; ++k) {
    if (k == slot) continue;
    const PlayerRecord& p = teams::Slots().GamePlayers(side, k);
    if (p.TeamCode != me.TeamCode || p.InjuryReturnMonth != 0) continue;
    if (me.PositionFlags[5] == 1 ? p.PositionFlags[5] == 1
        : me.PositionFlags[4] == 1 ? p.PositionFlags[4] == 1
                                   : IsForward(p))
      ++count;
  }
  return count;
}

// Games the player is out; with the return date and text.
void InjuryLength(int side, int slot, bool replayMark, int teamGamesPlayed) {
  PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
  const league::RulesRecord& rules = league::Rules();
  const league::TeamRecord& team = TeamOfSide(side);
  const league::ProgramState& prog = league::Program();
  const int U = rules.UniversalDurability;

  const int A = pl.StartMonth, B = pl.EndMonth, C = pl.StartDay;
  if (A == 1) pl.StartMonth = 2;
  double start = A - C / 31.0;
  double end = std::min(std::min(B, 8) + B / 30.0 + 0.5, 7.0);
  double share = (end - start) / 6.0;
  if (pl.StartMonth < 2 && B >= 8) share = 1;
  // The bounds keep a very short or odd span from wiping out the missed games: at least a fifth of
  // them stays, and never more than all.
  share = std::clamp(share, 0.2, 1.0);
  int year = pl.SeasonYear;
  // A blank year such as 0 would otherwise be pulled to the first year of the era table by
  // EraGames.
  if (year < 1930 || year > 2050) year = 2009;
  const int D = U != 0 ? U : pl.DurabilityRating;
  long long missed;
  if (team.Kind.str() != "C"sv) {
    // Scales the era's season to this league's: 40 games against an era of 80 gives 0.5, so
    // without universal durability a player with 60 of 80 games has (80 - 60) * 0.5 = 10 to miss,
    // before the share is applied.
    const double ratio = static_cast<double>(teams::Slots().SeasonGames[side]) / EraGames(year, teams::Slots().SeasonGames[side]);
    long long base = U != 0 ? Nearest((10 - U) * EraGames(year, teams::Slots().SeasonGames[side]) * ratio)
                            : Nearest((EraGames(year, teams::Slots().SeasonGames[side]) - pl.SeasonStats[1].GamesPlayed) * ratio);
    missed = Nearest(base * share);
  } else {
    // College teams go by durability instead of games played: rating 8, 30 games and a full share
    // give 30 * 2 / 10 = 6.
    missed = Nearest(share * EraGames(year, teams::Slots().SeasonGames[side], true) * (10 - D) / 10.0);
  }
  // Two teams of that season played short schedules of their own.
  const auto& leagueTeams = league::Teams().LeagueTeams;
  if (Trim(leagueTeams[1].City.str()) == "Chicago"sv && league::IsTeamNumber(prog.CurrentTeam) &&
      leagueTeams[prog.CurrentTeam].SeasonYear == 1975) {
    const std::string city = Trim(team.City.str());
    if (city == "Minnesota"sv) missed = 57 - pl.SeasonStats[1].GamesPlayed;
    if (city == "Ottawa"sv) missed = 41 - pl.SeasonStats[1].GamesPlayed;
  }
  // More games played than the season is taken to hold gives a negative number, as 57 - 60 does
  // above.
  if (missed < 0) missed = 0;
  // Games already sat out are taken off: with 10 to miss, 20 team games and 16 of his own, 4 are
  // served and 6 remain.
  long long toMiss = missed - (teamGamesPlayed - pl.SeasonStats[2].GamesPlayed);
  const bool goalie = pl.PositionFlags[5] == 1;
  if (toMiss < 1) toMiss = 0;
  if (toMiss >= 51) toMiss = 50;
  if (goalie && toMiss >= 16) toMiss = 15;
  long long days = Nearest(toMiss * (goalie ? 1.5 : 2.5));
  if (toMiss >= 1) days += RandomInt(5);
  // Spreads the length around its value by the difference of two rolls, so it can move either way.
  // Long absences use a tenth as the spread, shorter ones a fifth: 15 days give a spread of 3.
  if (days < 1 || days >= 4) {
    int d30 = RandomInt(30);
    int spread = static_cast<int>(std::floor(days * (days >= d30 + 30 ? 0.1 : 0.2)));
    int s1 = RandomInt(spread), s2 = RandomInt(spread);
    days = static_cast<long long>(std::floor(static_cast<double>(days + s1 - s2)));
  }
  // Holds the absence to 1.8 days a game: a skater with 6 games to miss gets at most 11 days here,
  // though 2.5 a game made it 15 or more above.
  if (toMiss * 1.8 < days) days = Nearest(toMiss * 1.8);
  int d5 = RandomInt(5), d40 = RandomInt(40);
  // Early in the season, and now and then later, most absences are cut to a random fraction.
  if (teamGamesPlayed < d40 + 20 || d5 == 1) {
    int d10 = RandomInt(10);
    if (d10 >= 1 && d10 <= 7) days = Nearest(days * Rnd());
  }
  float r = static_cast<float>(Rnd());
  if (pl.SeasonStats[1].GamesPlayed < pl.SeasonStats[2].GamesPlayed && r * 5.0f + 5.0f < toMiss)
    days = Nearest(toMiss * 2.5);
  if (toMiss < 1) days = 0;
  // Every injury lasts at least a day at this point, so 0 below can only mean that the position is
  // short of healthy players.
  if (days < 1) days = 1;
  const int mates = HealthyMates(side, slot);
  // Keeps the team able to dress a side: the last healthy goalie, or a player whose group has too
  // few others left, is hurt for this game only.
  if ((goalie && mates == 0) || (!goalie && pl.PositionFlags[4] == 1 && mates <= 6) ||
      (IsForward(pl) && mates <= 12))
    days = 0;

  // Months count as 30 days: 45 days from month 3, day 10 is one month and 15 days, giving month
  // 4, day 25.
  const int months = static_cast<int>(days / 30);
  const int rest = static_cast<int>(days - 30 * months);
  int month = prog.TodayMonth + months, day = prog.TodayDay + rest;
  // Days from 29 on move into the next month, where the dice pick the day, so no return date
  // depends on a month's true length.
  if (day >= 29) {
    ++month;
    day = 1;
    if (rest > RandomInt(5)) day = RandomInt(7);
    if (rest > RandomInt(10) + 10) day = RandomInt(28);
  }
  if (month >= 13) month -= 12;
  // With 0 days the record's return date is left untouched, and the text below says "-game"
  // instead of a date.
  if (days >= 1) {
    pl.InjuryReturnMonth = Clamp<league::Byte>(month);
    pl.InjuryReturnDay = Clamp<league::Byte>(day);
  }
  std::string& text = teams::Slots().InjuryText;
  const std::string who = std::string(replayMark ? "*" : "") + Trim(pl.ShortName.str()) + "(" + Trim(team.Abbrev.str()) + ")";
  if (days != 0)
    text += who + "-" + league::SeasonMonthName(month).substr(0, 3) + league::NumberText(day) + "  ";
  else
    text += who + "-game ";
  // An injury already named keeps its name; otherwise the dice choose one, with a separate range
  // for long absences.
  if (pl.InjuryName == 0) {
    int type = RandomInt(14);
    if (RandomInt(10) == 1) type = 50 + RandomInt(10);
    int d20 = RandomInt(20);
    if (days > d20 + 20) type = 79 + RandomInt(22);
    pl.InjuryName = Clamp<league::Byte>(type);
  }
  // The trim takes off the blanks that end the entry just added, so the injury's name joins it.
  if (pl.InjuryName != 0) text = Trim(text) + " (" + league::InjuryName(pl.InjuryName) + ")  ";
}

}  // namespace

// Callers divide by the result, so it must stay at 1 or more.
int EraGames(int year, int seasonGames, bool college) {
  year = std::clamp(year, league::FirstEraYear, league::LastEraYear);
  const league::EraRecord& era = league::EraTable().Era[year];
  int games = college ? era.GamesCollege : era.GamesPro;
  // A year without era games is taken as this league's season, never 0.
  return games > 0 ? games : std::max(seasonGames, 1);
}

// The injured counts are only read, so players hurt by the dice here do not raise them. InjuryText
// is appended to and not cleared, and text already in it affects the rolls below.
void ApplyPostGameInjuries(const league::Arr<int, 0, 2>& injured) {
  engine::GameState& g = engine::Game();
  const league::RulesRecord& rules = league::Rules();
  const int U = rules.UniversalDurability;
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Program().GameTeam[side];
    const league::TeamRecord& t = TeamOfSide(side);
    const int teamGamesPlayed = t.Wins + t.Losses + t.Ties + t.OvertimeLosses;
    for (int slot = 1; slot <= 50; ++slot) {
      PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      const bool own = pl.TeamCode == team;
      if (own && g.InjuryState(side, slot) >= 1 && g.InjuryState(side, slot) <= 3) g.InjuryState(side, slot) = 99;
      bool replayMark = false;
      // Rolled for every slot, used or not; moving these draws behind a condition would shift all
      // later random results.
      const int d7 = RandomInt(7), d10 = RandomInt(10);
      // A roll of 4 on d7 stops new injuries once 7 are counted for the side. When InjuryText,
      // shared by both sides, has reached 10 characters, a further injury also needs a 1 on d10.
      if (rules.Injuries == 1 && rules.OneGameInjuryLimit != 1 && injured[side] < d7 + 3 &&
          g.TimeOnIce(side, slot) >= 1 && g.InjuryState(side, slot) == 0 &&
          (d10 == 1 || teams::Slots().InjuryText.size() < 10)) {
        const int seasonGames = std::max<int>(teams::Slots().SeasonGames[side], 10);
        const int played = std::max(teamGamesPlayed, 1);
        const int left = seasonGames - played;
        const double ratio = static_cast<double>(seasonGames) / EraGames(pl.SeasonYear, seasonGames);
        long long realMissed = U != 0 ? Nearest((10 - U) * EraGames(pl.SeasonYear, seasonGames) * ratio)
                                      : Nearest((EraGames(pl.SeasonYear, seasonGames) - pl.SeasonStats[1].GamesPlayed) * ratio);
        // Same reckoning as in InjuryLength but without the season share, so a player hurt here
        // can still come out with no games to miss there.
        const long long toMiss = realMissed - (played - pl.SeasonStats[2].GamesPlayed);
        bool hurt = false;
        // Every die is rolled, whether or not an earlier chance already hit.
        if (toMiss >= RandomInt(5)) {
          const int c1 = RandomInt(300);
          const int c2 = RandomInt(100), c2b = RandomInt(80);
          const double r3 = Rnd();
          const int c3 = RandomInt(100);
          const double r4 = Rnd();
          const int c4 = RandomInt(100);
          const int c5 = RandomInt(10), e5 = RandomInt(5);
          // Most chances weigh the games to miss against those left: with 20 left and r3 at 0.5
          // the third needs more than 5 to miss. The last needs about as many to miss as there are
          // games left.
          hurt = c1 == 1 || (c2 == 1 && toMiss >= c2b) || (c3 == 1 && (0.1 + 0.3 * r3) * left < toMiss) ||
                 (c4 == 1 && (0.3 + 0.4 * r4) * left < toMiss) || (c5 == 1 && toMiss >= left + e5 - 1);
        }
        if (hurt) {
          g.InjuryState(side, slot) = 99;
          replayMark = true;
        }
      }
      if (!own || g.InjuryState(side, slot) != 99) continue;
      // Under this rule no return date is set; the player is just noted, unless OneGameInjury is
      // already set for him.
      if (rules.OneGameInjuryLimit == 1) {
        if (g.OneGameInjury(side, slot) == 0)
          teams::Slots().InjuryText += Trim(pl.ShortName.str()) + "(" + Trim(TeamOfSide(side).Abbrev.str()) + ")-game ";
      } else {
        InjuryLength(side, slot, replayMark, teamGamesPlayed);
      }
    }
  }
}

std::vector<std::string> GameHighlights() {
  const engine::GameState& g = engine::Game();
  const league::ProgramState& prog = league::Program();
  std::vector<std::string> lines;
  const std::string date =
      league::SeasonMonthName(prog.TodayMonth).substr(0, 3) + Right(league::NumberText(prog.TodayDay), 3) + " ";
  for (int side = 1; side <= 2; ++side) {
    const std::string abbrev = Right(Trim(TeamOfSide(side).Abbrev.str()), 3);
    for (int slot = 1; slot <= 50; ++slot) {
      const PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
      if (pl.TeamCode != prog.GameTeam[side] || g.TimeOnIce(side, slot) < 1) continue;
      // State 99 alone is not enough: a one-game injury sets no return day and so gives no line by
      // itself.
      const bool injured = pl.InjuryReturnDay != 0 && g.InjuryState(side, slot) == 99;
      const bool ejected = g.PenaltyFlagF(side, slot) >= 1;
      const league::StatLine& s = pl.SeasonStats[3];
      const int fights = pl.Fights[3];
      // One goal against and 25 saves qualifies; two against never does, however many saves.
      const bool goalieGame = s.GoalsAgainst < 2 && s.Saves >= 25;
      const bool highlight = s.Goals >= 2 || s.Assists >= 2 || s.PenaltyMinutes >= 15 || fights >= 2 ||
                             s.Goals + s.Assists >= 3 || goalieGame;
      // The name only for a player with a line: most players of a game have none.
      if (!injured && !ejected && !highlight) continue;
      std::string who = abbrev + " " + Trim(pl.FirstName.str()) + " " + Trim(pl.LastName.str());
      if (injured) lines.push_back(date + who + " Injured");
      if (ejected) lines.push_back(date + who + " Ejected");
      if (!highlight) continue;
      std::string text;
      if (s.Goals == 1) text += league::NumberText(s.Goals) + " Goal,";
      if (s.Goals >= 2) text += league::NumberText(s.Goals) + " Goals,";
      if (text.size() < 30) {
        if (s.Assists >= 1) text += league::NumberText(s.Assists) + " Ast,";
        if (s.PenaltyMinutes >= 15) text += league::NumberText(s.PenaltyMinutes) + " PIM,";
        if (fights >= 2) text += league::NumberText(fights) + " Fights,";
      }
      if (goalieGame) text += league::NumberText(s.Saves) + " Saves,";
      text = Trim(text);
      // Each part ends in a comma, so the last one is dropped here.
      if (!text.empty() && text.back() == ',') text.pop_back();
      if (!text.empty() && text.front() == ',') text.erase(0, 1);
      text = " " + text;
      // From 35 characters on the first name goes; the length is not measured again, and Injured
      // or Ejected lines keep the full name.
      if ((date + who + text).size() >= 35) who = abbrev + " " + Trim(pl.LastName.str());
      lines.push_back(date + who + text);
    }
  }
  return lines;
}

// One function shared by the whole program, empty until someone assigns it through this reference.
std::function<void(const std::string&)>& HighlightShown() {
  static std::function<void(const std::string&)> shown;
  return shown;
}

void AddHighlights(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  // The hook gets the bare line; the quotes and line ends are for the file alone.
  if (HighlightShown())
    for (const std::string& line : lines) HighlightShown()(line);
  std::string content;
  // The text goes in as it stands, a quote inside it included.
  for (const std::string& line : lines) content.append(1, '"').append(line).append("\"\r\n");
  // Through the store, a byte a record: inside a posting the lines land with
  // the rest of the game or not at all.
  league::RecordFile file(league::LeagueFile("QvHighlights.txt"), 1);
  // With one-byte records the record number is the byte position counted from 1, so a file of 120
  // bytes is continued at 121 and an empty one starts at 1.
  file.PutBytes(static_cast<long>(file.Length()) + 1, content.data(), content.size());
}

}  // namespace postgame
