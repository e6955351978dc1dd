/*
 * Builds a box score as fixed-column text from the live game state, the players in the two team
 * slots and the league's records. BoxScoreLines sets the order of the sections and passes one
 * TextLines buffer to the helpers, which append to it. Sides and slots count from 1, and entry 3
 * of a player's SeasonStats is read as this game's line, entry 2 as the season's. Building also
 * writes shared state: Notables refills Post().BoxNotables for the closing section, and
 * Post().BoxLayout is set just before the skater lines that read it. WriteBoxScoreText keeps the
 * result in Post(), from where SaveBoxScore takes it.
 */
#include "postgame/box_score_text.h"

#include <algorithm>
#include <charconv>

#include "engine/game_state.h"
#include "league/labels.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "postgame/box_store.h"
#include "postgame/postgame_state.h"
#include "postgame/text_lines.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::Trim;

const league::PlayerRecord& PlayerAt(int side, int slot) { return teams::Slots().GamePlayers(side, slot); }
// A slot counts for a side when its record carries the code of the team now playing there;
// notables and skater lines skip the others.
bool OwnPlayer(int side, int slot) { return PlayerAt(side, slot).TeamCode == league::Program().GameTeam[side]; }

// Words the state of the playoff series from the wins so far. With 4 wins needed, 4 and 2 give
// "Wins Series 4-2", 2 and 1 give "Leads Series 2-1", and 2 and 2 give "Series Tied At 2". The
// larger number comes first. Series and round are clamped because they index the bracket's tables.
std::string SeriesText() {
  const league::ProgramState& prog = league::Program();
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  int s = std::clamp(prog.PlayoffSeries, 0, 15);
  // The local letters run opposite to the record's: a and teamA both come from the TeamB fields,
  // bw and teamB from TeamA. Wins and names have to stay crossed together, or the wins would go to
  // the wrong team.
  int a = b.TeamBWins[s], bw = b.TeamAWins[s];
  int w = b.WinsNeeded[std::clamp(prog.PlayoffRound, 0, 5)];
  auto name = [](int team) {
    return league::IsTeamNumber(team) ? Trim(league::Teams().LeagueTeams[team].City.str()) : std::string();
  };
  std::string teamA = name(b.TeamB[s]), teamB = name(b.TeamA[s]);
  auto n = [](int v) { return std::to_string(v); };
  // A decided series is tested before the leads, since its winner is also ahead and would
  // otherwise be reported as merely leading.
  if (a == w || bw == w) {
    if (a < bw) return teamB + " Wins Series " + n(bw) + "-" + n(a);
    return teamA + " Wins Series " + n(a) + "-" + n(bw);
  }
  if (a < bw) return teamB + " Leads Series " + n(bw) + "-" + n(a);
  if (a == bw) return "Series Tied At " + n(a);
  return teamA + " Leads Series " + n(a) + "-" + n(bw);
}

// Puts the season before the city, unless the city already begins with a number. SeasonYear 1999
// gives "1999-00 " and up to 13 characters of the city, 21 at most, which stays short of the tab
// to 22 in LineScore.
std::string TeamSeasonLabel(const league::TeamRecord& t) {
  std::string name = league::RTrim(t.City.str());
  std::string trimmed = Trim(name);
  // A name starting with a year is returned whole. The "00" test stands apart because atoi gives 0
  // for a bare "00", which the second test would not accept.
  if (trimmed.starts_with("00") || std::atoi(trimmed.c_str()) > 0) return trimmed;
  std::string year = std::to_string(t.SeasonYear);
  if (year.size() > 4) year = year.substr(year.size() - 4);
  // The remainder loses its leading zero, so 1999 gives "0" here and the next line pads it to
  // "00".
  std::string next = std::to_string((t.SeasonYear + 1) % 100);
  if (next.size() < 2) next = "0" + next;
  return year + "-" + next + " " + name.substr(0, 13);
}


// Rebuilds the list of outstanding performances per side. A player is named again for each rule
// met: 3 goals and 2 assists add both a hat trick and "5 points". Each entry ends in a comma, and
// BoxScoreLines relies on that when it strips the last one.
void Notables() {
  PostgameState& p = Post();
  struct Rule {
    bool (*holds)(const league::StatLine&);
    int (*value)(const league::StatLine&);
    const char* word;
  };
  // The order here is the order of a player's entries in the text. Exactly three goals is a hat
  // trick with no number, hence the null value function; four or more print the count instead, so
  // the two rules never both apply.
  static const Rule rules[] = {
      {[](const league::StatLine& s) { return s.Goals == 3; }, nullptr, " hat trick,"},
      {[](const league::StatLine& s) { return s.Goals > 3; }, [](const league::StatLine& s) { return int(s.Goals); }, " goals,"},
      {[](const league::StatLine& s) { return s.Assists > 2; }, [](const league::StatLine& s) { return int(s.Assists); }, " assists,"},
      {[](const league::StatLine& s) { return s.Takeaways > 4; }, [](const league::StatLine& s) { return int(s.Takeaways); }, " takeaways,"},
      {[](const league::StatLine& s) { return s.BlockedShots > 4; }, [](const league::StatLine& s) { return int(s.BlockedShots); }, " blocks,"},
      {[](const league::StatLine& s) { return s.Hits > 9; }, [](const league::StatLine& s) { return int(s.Hits); }, " hits,"},
      {[](const league::StatLine& s) { return s.FaceoffsWon > 14; }, [](const league::StatLine& s) { return int(s.FaceoffsWon); }, " faceoffs won,"},
      {[](const league::StatLine& s) { return s.PenaltyMinutes > 9; }, [](const league::StatLine& s) { return int(s.PenaltyMinutes); }, " PIM,"},
      {[](const league::StatLine& s) { return s.Saves > 29; }, [](const league::StatLine& s) { return int(s.Saves); }, " saves,"},
      {[](const league::StatLine& s) { return s.Goals + s.Assists >= 5; }, [](const league::StatLine& s) { return s.Goals + s.Assists; }, " points,"},
  };
  for (int side = 1; side <= 2; ++side) {
    // The strings live in Post() between builds, so without the clear a second build would append
    // the same entries again.
    p.BoxNotables[side].clear();
    for (int slot = 1; slot <= 50; ++slot) {
      if (!OwnPlayer(side, slot)) continue;
      const league::PlayerRecord& pl = PlayerAt(side, slot);
      for (const Rule& r : rules) {
        if (!r.holds(pl.SeasonStats[3])) continue;
        p.BoxNotables[side] += " " + Trim(pl.ShortName.str());
        if (r.value) p.BoxNotables[side] += " " + std::to_string(r.value(pl.SeasonStats[3]));
        p.BoxNotables[side] += r.word;
      }
    }
  }
}

// Prints a heading and one row per side, with a column four wide for each period played. The
// heading and the rows use the same tab stops, 35 + 4k, so a change to one must be made to the
// other.
void LineScore(TextLines& t) {
  const engine::GameState& g = engine::Game();
  const league::ProgramState& prog = league::Program();
  const bool shootout = g.ShootoutRound > 1;
  t.Line();
  t.Tab(35);
  for (int k = 1; k <= g.Period; ++k) t.Put(Right(Signed(k), 4)).Tab(35 + 4 * k);
  if (shootout) t.Put("  SO");
  t.Line("     F");
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord& team = TeamOfSide(side);
    t.Put(TeamSeasonLabel(team)).Tab(22);
    // The win-loss-tie record is shown for a finished game of type "L" alone. The tab to 35
    // follows either way and keeps the period columns in place.
    if (prog.GameType == "L"sv && g.GameOver == "Y"sv) {
      t.Put(std::to_string(team.Wins) + "-" + std::to_string(team.Losses) + "-" + std::to_string(team.Ties));
      if (league::Rules().OvertimeLossRule == 1) t.Put("-" + std::to_string(team.OvertimeLosses));
    }
    t.Tab(35);
    // Periods past 20 print 0 rather than reading PeriodGoals beyond 20; the shots table in
    // BoxScoreLines holds to the same limit.
    for (int k = 1; k <= g.Period; ++k) t.Put(Right(Signed(k <= 20 ? g.PeriodGoals(side, k) : 0), 4)).Tab(35 + 4 * k);
    if (shootout) t.Put(Right(Signed(g.ShootoutGoals[side]), 4));
    // A shootout adds one goal to its winner, not the shootout goals themselves: 3-3 with a 2-1
    // shootout ends as 4 and 3.
    int final = g.Goals[side] + (shootout && g.ShootoutGoals[3 - side] < g.ShootoutGoals[side] ? 1 : 0);
    t.Line("  " + Right(Signed(final), 4));
  }
}

void TeamTotals(TextLines& t) {
  const engine::GameState& g = engine::Game();
  t.Line();
  t.Tab(14).Put(Right(Trim(TeamOfSide(1).Abbrev.str()), 6)).Tab(25).Line(Right(Trim(TeamOfSide(2).Abbrev.str()), 6));
  auto row = [&](const std::string& label, int c1, int c2, auto value) {
    t.Put(label).Tab(c1).Put(value(1)).Tab(c2).Line(value(2));
  };
  // The field is captured by value because the returned function outlives this call's parameter.
  auto number = [&](auto field) { return [field](int side) { return Right(Signed(field(side)), 3); }; };
  row("SOG", 17, 28, number([&](int s) { return g.ShotsOnGoal[s]; }));
  row("FOW", 17, 28, number([&](int s) { return g.FaceoffsWon[s]; }));
  int faceoffs = g.FaceoffsWon[1] + g.FaceoffsWon[2];
  // With no faceoffs the divisor becomes 1, which avoids a division by zero and shows 0.0.
  // Otherwise 30 won of 50 gives 60.0.
  row("FO%", 15, 26, [&](int s) { return Right(Decimals(100LL * g.FaceoffsWon[s], faceoffs ? faceoffs : 1, 1), 5); });
  row("Hits", 17, 28, number([&](int s) { return g.Hits[s]; }));
  row("Blocks", 17, 28, number([&](int s) { return g.BlockedShots[s]; }));
  row("Missed Net", 17, 28, number([&](int s) { return g.MissedNet[s]; }));
  // Blocks are counted for the blocking side, so a team's own blocked attempts are found under the
  // other side, 3 - s. With 30 on goal, 10 missed and 12 blocked by the opponent the row shows 52.
  row("Shot Attempts", 17, 28,
      number([&](int s) { return g.ShotsOnGoal[s] + g.MissedNet[s] + g.BlockedShots[3 - s]; }));
  row("Scoring Chances", 17, 28, number([&](int s) { return g.ScoringChances[s]; }));
  row("PIM", 17, 28, number([&](int s) { return g.PenaltyMinutes[s]; }));
  row("PP", 14, 25, [&](int s) {
    return Right(std::to_string(g.PowerPlayGoals[s]) + "-" + std::to_string(g.PowerPlayChances[s]), 6);
  });
  row("TOA", 15, 26, [&](int s) { return Right(MinSec(g.TimeOfAttack[s]), 5); });
}

// Lists the goaltenders in the order the game used them, with this game's figures first and the
// season record after. The rating columns appear only when the setup asks for them, and show
// dashes until the game is over.
void GoalieLines(TextLines& t, int side) {
  const engine::GameState& g = engine::Game();
  const PostgameState& p = Post();
  const int otRule = league::Rules().OvertimeLossRule;
  const bool rating = league::Settings().ProgramSetup.DisplayGoalieRating == 1;
  t.Line();
  t.Put("  " + TeamOfSide(side).City.str().substr(0, 13)).Tab(17);
  if (otRule == 1) t.Put(" GA SV  Save%    TOI    W  L OL");
  if (otRule == 0) t.Put(" GA SV  Save%    TOI    W  L  T");
  if (rating) t.Put("   Rate");
  t.End();
  for (int k = 1; k <= std::min(g.GoaliesUsed[side], engine::MaxGoaliesUsed); ++k) {
    const int slot = g.GoalieSlots(side, k);
    // GoalieSlots supplies the index for the player and time tables, so an entry outside 1 to 50
    // is passed over.
    if (slot < 1 || slot > 50) continue;
    const league::PlayerRecord& pl = PlayerAt(side, slot);
    const league::StatLine& s = pl.SeasonStats[3];
    std::string decision = "   ";
    // The credit names the side and the decision slot names the player; both must match, as the
    // same slot number exists on each side. The slot goes through DecisionSlot here as it does
    // when BuildBox stores it.
    if (side == p.GoalieWinCredit && slot == DecisionSlot(g.GoalieWinSlot)) decision = " -W";
    if (side == p.GoalieLossCredit && slot == DecisionSlot(g.GoalieLossSlot))
      decision = g.GoalieOtLoss != 0 ? " -OL" : " -L";
    t.Put("G " + Trim(pl.ShortName.str()).substr(0, 14) + decision).Tab(17);
    t.Put(Right(Signed(s.GoalsAgainst), 3)).Put(Right(Signed(s.Saves), 3)).Put(" ");
    int faced = s.GoalsAgainst + s.Saves;
    std::string ratio = "0";
    if (faced > 0) {
      // 27 saves and 3 goals against give "0.900", shown as ".900"; a perfect "1.000" keeps its
      // leading digit. A goaltender who faced nothing skips the division and shows "0".
      ratio = Decimals(s.Saves, faced, 3);
      if (ratio.starts_with("0.")) ratio = ratio.substr(1);
    }
    t.Put(Right(ratio, 6)).Put(" ").Put(MinSec(g.TimeOnIce(side, slot), 3)).Put("  ");
    const league::StatLine& season = pl.SeasonStats[2];
    t.Put(Right(Signed(season.Wins), 3)).Put(Right(Signed(season.Losses), 3));
    t.Put(Right(Signed(otRule == 1 ? season.OvertimeLosses : season.Ties), 3));
    if (rating) {
      if (g.GameOver != "Y"sv) {
        t.Put("   ----");
      } else {
        const int form = g.GoalieGameForm(side, slot);
        // Tenths in "##0.0", the quotient counted in integers.
        const int tenths = pl.GoalieRating + form;
        // Rating and form are both in tenths: 78 and a form of 5 make 83, shown as 8.3. From 100
        // up the text is held at 10.0, so the column keeps its width.
        t.Put(tenths >= 100 ? "   10.0" : "    " + Decimals(tenths, 10, 1));
        // Only a positive form needs its sign added, so 5 becomes "(+0.5)", which fills the six
        // columns exactly.
        t.Put(" " + Right("(" + std::string(form > 0 ? "+" : "") + Decimals(form, 10, 1) + ")", 6));
      }
    }
    t.End();
  }
}

// Joins the positions a player holds with spaces, so flags 1 and 4 read "LW D" where the league's
// label for the first is empty. The league's labels replace the first three names; "D" is fixed.
std::string PositionText(const league::PlayerRecord& pl) {
  const auto& abbrev = league::Labels().PositionAbbrev;
  const char* fallback[] = {"", "LW", "C", "RW"};
  std::string text;
  for (int k = 1; k <= 3; ++k) {
    if (pl.PositionFlags[k] != 1) continue;
    if (!text.empty()) text += " ";
    text += abbrev[k].empty() ? fallback[k] : abbrev[k];
  }
  if (pl.PositionFlags[4] == 1) text += text.empty() ? "D" : " D";
  return Left(text, 8);
}

// The number right-aligned in w (its last w characters when longer), or
// the placeholder for 0; formatted in place: a box holds some twenty such
// columns per skater.
void PutOrDash(TextLines& t, long long v, int w, std::string_view placeholder) {
  if (v == 0) {
    t.Put(placeholder);
    return;
  }
  // A 64-bit number needs at most 20 characters with its sign, so to_chars always has room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  t.PutRight(std::string_view(digits, static_cast<std::size_t>(end - digits)), w);
}

// Writes the rest of a skater's line after the name and ends it. Each placeholder is as wide as
// the number it replaces, and the widths together must match the headings in SkaterLines for both
// layouts.
void SkaterColumns(TextLines& t, int side, int slot, bool expanded) {
  const engine::GameState& g = engine::Game();
  const league::StatLine& s = PlayerAt(side, slot).SeasonStats[3];
  const long long toi = g.TimeOnIce(side, slot);
  const long long pp = g.PowerPlaySeconds(side, slot), sh = g.ShorthandedSeconds(side, slot);
  std::string pm = s.PlusMinus > 0 ? "+" + std::to_string(s.PlusMinus) : s.PlusMinus < 0 ? "-" + std::to_string(-s.PlusMinus) : "";
  PutOrDash(t, s.Goals, 3, "  -");
  PutOrDash(t, s.Assists, 2, " -");
  PutOrDash(t, s.Goals + s.Assists, 2, " -");
  if (s.PlusMinus == 0)
    t.Put("   0");
  else
    t.PutRight(pm, 4);
  t.Put("   ");
  PutOrDash(t, s.PenaltyMinutes, 2, " -");
  if (expanded) PutOrDash(t, g.GamePenaltyCount(side, slot), 3, "  -");
  t.Put("  ");
  PutOrDash(t, s.ShotsOnGoal, 2, " -");
  if (expanded) {
    t.Put(" ");
    PutOrDash(t, g.SideByteTableB(side, slot), 2, " -");
    PutOrDash(t, s.MissedShots, 3, "  -");
  }
  t.Put("  ");
  PutOrDash(t, s.Hits, 2, " -");
  if (expanded) {
    PutOrDash(t, s.Giveaways, 3, "  -");
    PutOrDash(t, s.Takeaways, 3, "  -");
    PutOrDash(t, s.BlockedShots, 3, "  -");
  }
  PutOrDash(t, s.FaceoffsWon, 4, "   -");
  PutOrDash(t, s.FaceoffsLost, 3, "  -");
  if (expanded) {
    int draws = s.FaceoffsWon + s.FaceoffsLost;
    if (draws == 0)
      t.Put("     -");
    else
      t.PutRight(Decimals(100LL * s.FaceoffsWon, draws, 1), 6);
  }
  t.Put(" ").PutMinSec(toi, 3);
  PutOrDash(t, s.Shifts, 5, "    -");
  if (expanded) {
    // The average shift is rounded to the nearest second by adding half the divisor: 1000 seconds
    // over 21 shifts is (1000 + 10) / 21 = 48. No shifts would mean a division by zero, hence the
    // dash.
    if (s.Shifts == 0)
      t.Put("     -");
    else
      t.PutMinSec((toi + s.Shifts / 2) / s.Shifts, 3, 6);
    if (pp == 0)
      t.Put("      -");
    else
      t.Put(" ").PutMinSec(pp, 3);
    if (sh == 0)
      t.Put("     -");
    else
      t.PutMinSec(sh, 3, 6);
    // Even strength time is what remains of the total: 1200 seconds less 180 and 120 leaves 900. A
    // remainder of zero or less shows a dash.
    long long ev = toi - pp - sh;
    if (ev <= 0)
      t.Put("      -");
    else
      t.Put(" ").PutMinSec(ev, 3);
  }
  t.End();
}

void SkaterLines(TextLines& t, int side) {
  const engine::GameState& g = engine::Game();
  // BoxLayout has to be set before this call; any value other than "BASIC" gives the wide layout.
  const bool expanded = Post().BoxLayout != "BASIC"sv;
  t.Line();
  t.Tab(10).Put(TeamOfSide(side).City.str().substr(0, 13)).Tab(25);
  t.Line(expanded ? "G A P +/-  PIM P#   S SC Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV"
                  : "G A P +/-  PIM   S Hit  FW FL    TOI Shft");
  // Skaters by descending time on ice, equal times in slot order, from the
  // longest time of a player with a skater's position down: one without any
  // position who played longer than that is not listed.
  long long longest = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    const auto& flags = PlayerAt(side, slot).PositionFlags;
    if (flags[1] == 1 || flags[2] == 1 || flags[3] == 1 || flags[4] == 1)
      longest = std::max<long long>(longest, g.TimeOnIce(side, slot));
  }
  std::vector<int> order;
  for (int slot = 1; slot <= 50; ++slot) {
    const league::PlayerRecord& pl = PlayerAt(side, slot);
    if (OwnPlayer(side, slot) && pl.PositionFlags[5] != 1 && g.TimeOnIce(side, slot) >= 1 &&
        g.TimeOnIce(side, slot) <= longest)
      order.push_back(slot);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return g.TimeOnIce(side, a) > g.TimeOnIce(side, b); });
  auto line = [&](int slot) {
    const league::PlayerRecord& pl = PlayerAt(side, slot);
    t.Put(PositionText(pl)).Put(" ").Put(pl.ShortName.view().substr(0, 12)).Tab(23);
    SkaterColumns(t, side, slot, expanded);
  };
  // This setting gives one list by time on ice with a blank line after every five, so twelve
  // skaters break before the sixth and the eleventh. Otherwise those flagged 4 follow the rest as
  // a second group, even if they hold another position too.
  if (league::Settings().ProgramSetup.BoxScoreSort == 1) {
    int n = 0;
    for (int slot : order) {
      if (n > 0 && n % 5 == 0) t.Line();
      line(slot);
      ++n;
    }
    return;
  }
  // Noted during the first pass, so that the separating blank line appears only when a second
  // group follows.
  bool anyDefence = false;
  for (int slot : order)
    if (PlayerAt(side, slot).PositionFlags[4] != 1) line(slot); else anyDefence = true;
  if (anyDefence) t.Line();
  for (int slot : order)
    if (PlayerAt(side, slot).PositionFlags[4] == 1) line(slot);
}

}  // namespace

// Stars, winning goal and goaltender credits are read from Post() and not worked out here, so they
// must be settled before the text is built.
std::vector<std::string> BoxScoreLines() {
  const engine::GameState& g = engine::Game();
  const league::ProgramState& prog = league::Program();
  PostgameState& p = Post();
  TextLines t;
  Notables();

  t.Put(" " + league::SeasonMonthName(prog.TodayMonth) + Signed(prog.TodayDay) + Signed(prog.TodayYear));
  if (prog.PlayoffGame == "Y"sv) t.Put(" Playoff Game: " + SeriesText() + "  ");
  // One line, however long the series text: readers take the line score
  // from the lines after it.
  t.TabInLine(35);
  bool neutral = g.NeutralIce == "Y"sv;
  // The schedule can mark neutral ice as well as the game itself. The range test comes first
  // because SelectedGame indexes the schedule table.
  if (prog.SelectedGame > 0 && league::GameTable::InRange(prog.SelectedGame) &&
      league::ScheduleTables().Schedule[prog.SelectedGame].NeutralIce == 1)
    neutral = true;
  t.Put(neutral ? "Neutral Ice" : TeamOfSide(2).ArenaName.str());
  t.TabInLine(70).Line(ComputerDateText());

  LineScore(t);
  if (g.ScoringSummaryCount > 0) {
    t.Line().Line("Scoring Summary").Line("Per Time Str Team");
    // Scoring lines are read from index 0 but penalty lines from index 1, and the bounds of the
    // two loops differ to match. Both also stop at the end of the stored lines if the count runs
    // past them.
    for (int k = 0; k < g.ScoringSummaryCount && k < static_cast<int>(g.ScoringSummaryLines.size()); ++k)
      t.Line(g.ScoringSummaryLines[static_cast<std::size_t>(k)]);
  }
  if (g.PenaltySummaryCount > 0) {
    t.Line().Line("Penalty Summary").Line("Per Time Team");
    for (int k = 1; k <= g.PenaltySummaryCount && k < static_cast<int>(g.PenaltySummaryLines.size()); ++k)
      t.Line(g.PenaltySummaryLines[static_cast<std::size_t>(k)]);
  }
  if (!g.ShootoutLines(1, 1).empty() && g.ShootoutRound > 1) {
    t.Line();
    t.Line("Shootout: " + Trim(TeamOfSide(1).City.str()) + Signed(g.ShootoutGoals[1]) + "-" + Trim(TeamOfSide(2).City.str()) +
           Signed(g.ShootoutGoals[2]));
    t.Tab(5).Put("Shooter").Tab(21).Put("Goaltender").Tab(37).Line("Result");
    for (int k = 1; k <= 30; ++k)
      for (int side = 1; side <= 2; ++side)
        if (!g.ShootoutLines(k, side).empty()) t.Line(g.ShootoutLines(k, side));
  }
  t.Line();
  t.Tab(17);
  for (int k = 1; k <= g.Period; ++k) t.Put(Right("SOG" + Signed(k), 5)).Tab(17 + 7 * k);
  t.End();
  for (int side = 1; side <= 2; ++side) {
    t.Put(league::RTrim(TeamOfSide(side).City.str()).substr(0, 13)).Tab(14).Tab(15);
    for (int k = 1; k <= g.Period; ++k) t.Put(Right(Signed(k <= 20 ? g.PeriodShots(side, k) : 0), 5)).Tab(15 + 7 * k);
    t.End();
  }
  TeamTotals(t);

  t.Line();
  // Here and in the next two lines, a text of five characters or fewer counts as nothing to
  // report.
  if (g.EjectionText.size() > 5) t.Line("Ejections: " + g.EjectionText);
  if (teams::Slots().InjuryText.size() > 5) t.Line("Injuries: " + teams::Slots().InjuryText);
  if (g.GameOver == "Y"sv && g.GameSuspensionText.size() > 5) t.Line("Suspension: " + g.GameSuspensionText);
  t.Line();
  if (g.GameOver == "Y"sv) {
    for (int k = 1; k <= 3; ++k) t.Line("Star " + std::to_string(k) + ": " + p.StarNames[k]);
    t.Line();
    if (p.GwgScorer > 0 && p.GwgScorer <= 50) {
      // The scorer's slot is known but not his side, so the side is found from goals plus shootout
      // goals: 3 + 2 against 3 + 1 picks side 1.
      int winner = g.Goals[1] + g.ShootoutGoals[1] > g.Goals[2] + g.ShootoutGoals[2] ? 1 : 2;
      const league::PlayerRecord& pl = PlayerAt(winner, p.GwgScorer);
      t.Line("GWG: " + Trim(pl.FirstName.str()) + " " + Trim(pl.LastName.str()));
      t.Line();
    }
    for (int side = 1; side <= 2; ++side) {
      // "None," carries a comma like the real entries, so the pop_back below removes a comma in
      // either case and never meets an empty string.
      std::string notes = p.BoxNotables[side].empty() ? "None," : p.BoxNotables[side];
      notes.pop_back();
      t.Line(std::string(side == 1 ? "Notables: " : "          ") + TeamOfSide(side).Abbrev.str() + " " + Trim(notes));
    }
    t.Line();
  }
  // The summary form ends here, leaving BoxLayout as it was.
  if (p.BoxSummaryOnly == 1) return std::move(t.Lines());
  for (int side = 1; side <= 2; ++side) GoalieLines(t, side);
  p.BoxLayout = league::Settings().ProgramSetup.BoxScoreType == 0 ? "BASIC" : "EXPANDED";
  for (int side = 1; side <= 2; ++side) SkaterLines(t, side);
  t.Line();
  return std::move(t.Lines());
}

void WriteBoxScoreText() {
  league::Program().ReportKind = "BOXSCORE";
  Post().BoxTextLines = BoxScoreLines();
  WriteReportFile(Post().BoxTextLines);
}

}  // namespace postgame
