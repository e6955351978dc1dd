/*
 * Builds the ranked text lines of the leader boards from the active-player list. SortOptionMain
 * picks key, test and columns by tab name and restarts the entry order; SortOptionSec looks up one
 * category in a table by its upper-case name. Both end in Walk, which sorts the whole list by key
 * and then keeps the entries that pass the team filter and the board's test. The shared
 * LeaderBoardWork carries filter, statistics set and entry order from call to call, so
 * BuildTeamFilter comes first, then the main board, then its categories.
 */
#include "reports/leaders/leader_boards.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>

#include "league/active_player_state.h"
#include "league/player_record.h"
#include "ui/number_text.h"

namespace reports {

namespace {

using league::PlayerRecord;
using league::StatLine;
using Key = std::function<double(long)>;
using Test = std::function<bool(long)>;
using Shown = std::function<std::string(long)>;

// The size of the team filter; Walk drops an entry whose team code is outside 0 to 1999 before it
// indexes the filter.
constexpr int kTeamCodes = 2000;

// The boards list the active-player list that LoadDataBase rebuilt.
const league::ActivePlayerState& Active() { return league::ActivePlayers(); }

// The last width characters of s behind width blanks.
std::string RightIn(const std::string& s, size_t width) {
  // Text longer than the column loses its front: "12345" at width 4 becomes "2345", so a column
  // never pushes the next one aside.
  const std::string padded = std::string(width, ' ') + s;
  return padded.substr(padded.size() - width);
}

std::string Whole(double v) { return MaskNumber(v, 1, 0); }
// Rounds to the nearest minute with halves going up: 89 seconds give 1, 90 give 2.
long Minutes(long seconds) { return static_cast<long>(std::floor(seconds / 60.0 + 0.5)); }
bool Goalie(const PlayerRecord& p) { return p.PositionFlags[5] == 1; }

// One board of SortOptionSec. SortKey runs for the entire list and must cope with zero games, zero
// time and any position; Value runs only for entries that passed Listed, so it may divide by what
// Listed has checked. Pad blanks go before the value and the last 6 characters are kept: Pad 6
// fills the six in any case, a smaller Pad counts on a longer value.
struct Category {
  const char* Keyword;
  Key SortKey;
  Test Listed;
  Shown Value;
  int Pad = 6;
  int RankWidth = 5;
};

// Entries are numbered from 1 and slot 0 is unused, so work.LeaderOrder must hold PlayerCount + 1
// elements on entry. The sorted order stays in work afterwards.
LeaderList Walk(LeaderBoardWork& work, const Key& key, const Test& listed,
                const std::function<std::string(long, long)>& line) {
  LeaderList list;
  const long n = Active().PlayerCount;
  std::vector<double> keys(n + 1, 0.0);
  for (long e = 1; e <= n; ++e) keys[e] = key(e);
  // The sort covers filtered-out players too; they are skipped below, so the order left in work
  // does not depend on the division.
  ExchangeSortByKey(work.LeaderOrder, n, keys);
  for (long i = 1; i <= n; ++i) {
    const long p = work.LeaderOrder[i];
    const int code = Active().PlayerDatabase[p].TeamCode;
    // The range test has to stand before the filter lookup, and the board's own test comes last.
    if (code < 0 || code >= kTeamCodes || !work.TeamFilter[code] || !listed(p)) continue;
    // The rank is the number of lines so far plus one, so skipped players leave no gap and equal
    // values get successive ranks. Lines and Entries grow together and keep the same index.
    list.Lines.push_back(line(static_cast<long>(list.Lines.size()) + 1, p));
    list.Entries.push_back(p);
  }
  return list;
}

}  // namespace

// Leading zeros are stripped and then restored up to intDigits, so with three decimals and
// intDigits 0 a ratio of 0.915 reads ".915", while 5.5 with intDigits 2 and one decimal reads
// "05.5".
std::string MaskNumber(double value, int intDigits, int decimals) {
  // Halves round away from zero, as the display masks do, also where the
  // binary value lies a hair below the half (0.9145); the library would
  // round an exact half to even (22.5 minutes to 22).
  std::string s = ui::FormatFixed(std::fabs(value), decimals);
  const size_t dot = s.find('.');
  std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "" : s.substr(dot);
  while (!whole.empty() && whole[0] == '0') whole.erase(0, 1);
  while (static_cast<int>(whole.size()) < intDigits) whole = "0" + whole;
  // The sign is kept only if a digit other than 0 is left after rounding: -0.04 with one decimal
  // gives "0.0", not "-0.0".
  const bool negative = value < 0 && s.find_first_of("123456789") != std::string::npos;
  return (negative ? "-" : "") + whole + frac;
}

// Division k covers the twelve codes 12k - 11 to 12k, so k = 2 lets 13 to 24 through; k = 0 opens
// 1 to 288. ComboTeamCode and 999 pass for any k, and a negative k, a list without selection,
// leaves just those two.
void BuildTeamFilter(LeaderBoardWork& work, int k) {
  work.TeamFilter.assign(kTeamCodes, 0);
  work.TeamFilter[ComboTeamCode] = work.TeamFilter[999] = 1;
  for (int t = 1; t <= 288; ++t)
    if (k == 0 || (k > 0 && t >= 12 * k - 11 && t <= 12 * k)) work.TeamFilter[t] = 1;
}

// Sorts positions 1 to count in descending order; slot 0 is untouched. Equal keys do not keep
// their order: A, B, C with keys 3, 3, 5 exchange C with A and end as C, B, A. A library sort in
// its place could list tied players differently.
void ExchangeSortByKey(std::vector<int>& order, long count, const std::vector<double>& keyByEntry) {
  // The keys travel with their entries, so each comparison is the
  // procedure's own and the tie order is exactly its outcome.
  std::vector<double> key(count + 1);
  for (long i = 1; i <= count; ++i) key[i] = keyByEntry[order[i]];
  for (long i = 1; i <= count; ++i)
    for (long j = 1; j <= i; ++j)
      if (key[j] < key[i]) {
        std::swap(key[i], key[j]);
        std::swap(order[i], order[j]);
      }
}

LeaderList SortOptionMain(const LeaderDatabase& d, LeaderBoardWork& work, const std::string& tab) {
  // Any statistics set other than 1 reads the replay figures at index 2.
  const int s = work.StatSet == 1 ? 1 : 2;
  const long n = Active().PlayerCount;
  work.LeaderOrder.resize(n + 1);
  // Back to plain entry order, so ties on a main board do not depend on the boards built before
  // it.
  for (long i = 0; i <= n; ++i) work.LeaderOrder[i] = static_cast<int>(i);
  // A filter that was never built is all zero, and the board then comes out empty.
  if (work.TeamFilter.size() != kTeamCodes) work.TeamFilter.assign(kTeamCodes, 0);
  // The lambdas below refer to s and to one another by reference. That holds because Walk calls
  // them before this function returns; the list handed back contains only text and numbers.
  auto st = [&](long e) -> const StatLine& { return Active().PlayerDatabase[e].SeasonStats[s]; };
  auto rec = [&](long e) -> const PlayerRecord& { return Active().PlayerDatabase[e]; };
  auto points = [&](long e) { return static_cast<double>(st(e).Goals) + st(e).Assists; };
  // Four columns of four characters each, in the order of pointsHeading; the tabs that do not set
  // their own columns use these.
  auto scoring = [&](long e) {
    return RightIn(Whole(st(e).GamesPlayed), 4) + RightIn(Whole(st(e).Goals), 4) + RightIn(Whole(st(e).Assists), 4) +
           RightIn(Whole(points(e)), 4);
  };
  auto always = [](long) { return true; };
  const char* pointsHeading = "GP   G Ast Pts";

  std::string heading;
  Key key;
  Test listed = always;
  Shown columns = scoring;
  std::vector<std::string> categories;
  if (tab == "Scoring") {
    heading = pointsHeading, key = points;
    listed = [&](long e) { return rec(e).TeamCode <= ComboTeamCode; };
    // Apart from letter case and the trailing mark, these names have to match the keywords in
    // SortOptionSec; a name without a match gives an empty board.
    categories = {"Goals", "Assists", "+/-", "PIM", "TOI", "Hat Tricks*"};
  } else if (tab == "Goals") {
    heading = pointsHeading, key = [&](long e) { return st(e).Goals; };
    categories = {"Power Play", "Shorthanded", "Game Winning Goals*", "Goals/60", "Goal Streak*", "Point Streak*"};
  } else if (tab == "Assists") {
    heading = pointsHeading, key = [&](long e) { return st(e).Assists; };
    categories = {"PPA", "SHA", "Assists/60", "GvA"};
  } else if (tab == "Misc Off") {
    heading = pointsHeading, key = points;
    categories = {"FOW", "FO%", "SOG", "MsS", "GvA"};
  } else if (tab == "Defense") {
    // A player whose PositionFlags[4] is 0 gets the key 0 and sinks below those with points, but
    // he is still listed.
    heading = pointsHeading, key = [&](long e) { return points(e) * rec(e).PositionFlags[4]; };
    categories = {"Hits", "BkS", "TkA"};
  } else if (tab == "Penalties") {
    heading = "GP Pim", key = [&](long e) { return st(e).PenaltyMinutes; };
    columns = [&](long e) { return RightIn(Whole(st(e).GamesPlayed), 4) + RightIn(Whole(st(e).PenaltyMinutes), 4); };
    categories = {"Minor", "Major", "Misconduct", "Fights"};
  } else if (tab == "Time") {
    heading = "GP  Ave  Toi", key = [&](long e) { return st(e).TimeOnIce; };
    listed = [&](long e) { return st(e).TimeOnIce > 0 && !Goalie(rec(e)); };
    columns = [&](long e) {
      // Time on ice is in seconds: 36000 seconds in 40 games are 600 minutes, an average of 15.0.
      // No games give 0 instead of a division by zero.
      const double average = st(e).GamesPlayed ? st(e).TimeOnIce / 60.0 / st(e).GamesPlayed : 0.0;
      return RightIn(Whole(st(e).GamesPlayed), 4) + RightIn(MaskNumber(average, 1, 1), 5) +
             RightIn(Whole(st(e).TimeOnIce / 60.0), 5);
    };
    categories = {"Shifts", "TOI-PP", "TOI-PK", "TOI-ES"};
  } else if (tab == "Goalies") {
    heading = "GP  GAA   SV%";
    key = [&](long e) {
      // The 0.001 keeps the division defined for an entry without saves and goals against, since
      // the key is computed for skaters as well.
      return d.LeaderQualified[e][s] * (st(e).Saves / (st(e).Saves + st(e).GoalsAgainst + 0.001)) *
             rec(e).PositionFlags[5];
    };
    listed = [&](long e) { return Goalie(rec(e)) && d.LeaderQualified[e][s] == 1; };
    columns = [&](long e) {
      const StatLine& l = st(e);
      // Goals per 60 minutes: 100 goals against in 144000 seconds, or 2400 minutes, give 2.50.
      const double gaa = l.TimeOnIce > 0 ? l.GoalsAgainst / (l.TimeOnIce / 60.0) * 60.0 : 0.0;
      const long faced = static_cast<long>(l.Saves) + l.GoalsAgainst;
      const double ratio = faced > 0 ? static_cast<double>(l.Saves) / faced : 0.0;
      return RightIn(Whole(l.GamesPlayed), 4) + RightIn(MaskNumber(gaa, 1, 2), 5) + RightIn(MaskNumber(ratio, 0, 3), 6);
    };
    categories = {"GAA", "Wins", "Shutouts", "Save%", "Save Streak", "Great Saves*"};
  } else if (tab == "Misc") {
    heading = "GP 1st Star", key = [&](long e) { return rec(e).Stars[1]; };
    listed = [&](long e) { return rec(e).Stars[1] != 0; };
    columns = [&](long e) { return RightIn(Whole(st(e).GamesPlayed), 4) + RightIn(std::to_string(rec(e).Stars[1]), 8); };
    categories = {"Star Points", "Goal Streak*", "Assist Streak*", "Point Streak*"};
  } else {
    // An unknown tab name returns a list without heading, lines or categories; the entry order has
    // been restarted all the same.
    return {};
  }
  LeaderList list = Walk(work, key, listed, [&](long rank, long e) {
    // LeaderListText is indexed by the same entry numbers as the active-player list, so both must
    // come from the same load. The text starts at character 5, and the window's search for the
    // team code depends on that.
    return RightIn(Whole(rank), 4) + " " + d.LeaderListText[e] + columns(e);
  });
  list.Heading = heading;
  // A trailing "*" marks the replay-only categories.
  for (std::string c : categories) {
    const bool replayOnly = c.back() == '*';
    if (replayOnly) c.pop_back();
    if (!replayOnly || s == 2) list.Categories.push_back(c);
  }
  return list;
}

// Unlike SortOptionMain this does not restart the entry order: it sorts on from the order the
// previous board left, so tied players depend on which boards ran before. The window and the
// report run the categories in List3 order after a main board and so get the same ties.
LeaderList SortOptionSec(const LeaderDatabase& d, LeaderBoardWork& work, const std::string& category) {
  // Written back to work, from where the window copies it to the program-wide set.
  if (work.StatSet == 3) work.StatSet = 2;
  const int s = work.StatSet == 1 ? 1 : 2;
  std::string keyword = category;
  for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto st = [&](long e) -> const StatLine& { return Active().PlayerDatabase[e].SeasonStats[s]; };
  auto rec = [&](long e) -> const PlayerRecord& { return Active().PlayerDatabase[e]; };
  auto skater = [&](long e) { return Goalie(rec(e)) ? 0.0 : 1.0; };
  auto flag = [&](long e) { return Goalie(rec(e)) ? 1.0 : 0.0; };
  auto qualified = [&](long e) { return static_cast<double>(d.LeaderQualified[e][s]); };
  auto all = [](long) { return true; };
  // A plain count: ranked by itself, listed by the test, shown as "##0".
  auto count = [&](const char* kw, std::function<double(long)> v, Test listed, int pad, int rankWidth = 5) {
    return Category{kw, v, listed, [v](long e) { return Whole(v(e)); }, pad, rankWidth};
  };
  // nonZero keeps negative values on the board, positive drops them; both take their own copy of
  // v.
  auto nonZero = [](std::function<double(long)> v) { return [v](long e) { return v(e) != 0; }; };
  auto positive = [](std::function<double(long)> v) { return [v](long e) { return v(e) > 0; }; };
  // What remains of the ice time after power play and shorthanded time, in seconds: 60000 less
  // 6000 and 3000 leaves 51000.
  auto evenStrength = [&](long e) {
    return static_cast<double>(st(e).TimeOnIce - st(e).PowerPlayTimeOnIce - st(e).ShortHandedTimeOnIce);
  };
  auto per60 = [&](long e) { return d.Per60Factor[e][s]; };

  std::vector<Category> table;
  {
    // Each v lives only in its own block, so the table must hold copies of it, as count and the
    // [v] captures do; capturing v by reference would dangle when Walk runs. The helpers outside
    // the blocks live to the end of the function and may be referenced.
    auto v = [&](long e) -> double { return st(e).GameWinningGoals; };
    table.push_back(count("GAME WINNING GOALS", v, nonZero(v), 6));
  }
  {
    auto v = [&](long e) -> double { return rec(e).Fights[s]; };
    table.push_back(count("FIGHTS", v, nonZero(v), 6));
  }
  {
    // First, second and third stars count 3, 2 and 1: four firsts, two seconds and one third make
    // 17.
    auto v = [&](long e) -> double { return 3.0 * rec(e).Stars[1] + 2.0 * rec(e).Stars[2] + rec(e).Stars[3]; };
    table.push_back(count("STAR POINTS", v, nonZero(v), 6));
  }
  {
    auto v = [&](long e) -> double { return rec(e).PointStreak; };
    table.push_back(count("POINT STREAK", v, nonZero(v), 6));
  }
  {
    auto v = [&](long e) -> double { return rec(e).AssistStreak; };
    table.push_back(count("ASSIST STREAK", v, nonZero(v), 6));
  }
  {
    auto v = [&](long e) -> double { return rec(e).GoalStreak; };
    table.push_back(count("GOAL STREAK", v, nonZero(v), 6));
  }
  table.push_back({"SAVE%",
                   [&](long e) { return qualified(e) * st(e).Saves / (st(e).GoalsAgainst + st(e).Saves + 1.0); },
                   [&](long e) { return st(e).Saves > 0; },
                   [&](long e) {
                     return MaskNumber(static_cast<double>(st(e).Saves) / (st(e).Saves + st(e).GoalsAgainst), 0, 3);
                   },
                   4});
  {
    auto v = [&](long e) -> double { return rec(e).SaveStreak; };
    // Holds only with the replay set; with the real statistics the board comes back empty. The
    // misconduct, major and minor boards carry the same condition.
    table.push_back(count("SAVE STREAK", v, [&, v](long e) { return v(e) != 0 && s == 2; }, 4));
  }
  {
    auto v = [&](long e) -> double { return st(e).Wins; };
    table.push_back(count("WINS", v, nonZero(v), 5));
  }
  {
    auto v = [&](long e) -> double { return st(e).Shutouts; };
    // The factor sets a skater's key to 0, so goalies with shutouts rank first.
    table.push_back({"SHUTOUTS", [&, v](long e) { return v(e) * flag(e); }, nonZero(v),
                     [v](long e) { return Whole(v(e)); }, 6});
  }
  {
    auto v = [&](long e) -> double { return rec(e).GreatGames[2]; };
    table.push_back({"GREAT SAVES", [&, v](long e) { return v(e) * flag(e); }, positive(v),
                     [v](long e) { return Whole(v(e)); }, 6});
  }
  table.push_back({"GAA",
                   [&](long e) {
                     // The sort is descending but a low average is the better one, so goals per
                     // second are taken from 1000. In 144000 seconds, 100 goals give about
                     // 999.9993 and 120 about 999.9992, so the first leads. Unqualified goalies
                     // drop to 0 and come last.
                     return (1000.0 - st(e).GoalsAgainst / (st(e).TimeOnIce + 1.0)) * qualified(e) * flag(e);
                   },
                   [&](long e) { return Goalie(rec(e)) && st(e).TimeOnIce > 0; },
                   [&](long e) { return MaskNumber(st(e).GoalsAgainst * 60.0 / (st(e).TimeOnIce / 60.0), 1, 2); },
                   5});
  table.push_back({"TOI-ES", [&](long e) { return evenStrength(e) * skater(e); },
                   [&](long e) { return evenStrength(e) * skater(e) > 0; },
                   [&](long e) { return Whole(Minutes(static_cast<long>(evenStrength(e)))); }, 4});
  // The key counts a goalie's time as 0, but the test looks at the time alone, so a goalie with
  // shorthanded time would stand at the bottom. The power play board works the same way.
  table.push_back({"TOI-PK", [&](long e) { return st(e).ShortHandedTimeOnIce * skater(e); },
                   [&](long e) { return st(e).ShortHandedTimeOnIce > 0; },
                   [&](long e) { return Whole(Minutes(st(e).ShortHandedTimeOnIce)); }, 4});
  table.push_back({"TOI-PP", [&](long e) { return st(e).PowerPlayTimeOnIce * skater(e); },
                   [&](long e) { return st(e).PowerPlayTimeOnIce > 0; },
                   [&](long e) { return Whole(Minutes(st(e).PowerPlayTimeOnIce)); }, 4});
  {
    auto v = [&](long e) -> double { return st(e).Shifts; };
    table.push_back(count("SHIFTS", v, positive(v), 4));
  }
  table.push_back({"FO%", [&](long e) { return d.FaceoffRatio[e][s]; },
                   [&](long e) { return d.FaceoffRatio[e][s] > 0; },
                   [&](long e) { return MaskNumber(d.FaceoffRatio[e][s] * 100.0, 2, 1); }, 4});
  {
    auto v = [&](long e) -> double { return st(e).ShotsOnGoal; };
    table.push_back(count("SOG", v, positive(v), 4));
  }
  {
    auto v = [&](long e) -> double { return st(e).FaceoffsWon; };
    table.push_back(count("FOW", v, positive(v), 4));
  }
  {
    auto v = [&](long e) -> double { return st(e).Assists * per60(e); };
    // Skaters without an assist are listed here with 0.00, while the goals board below requires a
    // positive rate.
    table.push_back({"ASSISTS/60", v, [&](long e) { return !Goalie(rec(e)); },
                     [v](long e) { return MaskNumber(v(e), 1, 2); }, 4});
  }
  {
    auto v = [&](long e) -> double { return st(e).Goals * per60(e); };
    table.push_back({"GOALS/60", v, positive(v), [v](long e) { return MaskNumber(v(e), 1, 2); }, 4});
  }
  {
    auto v = [&](long e) -> double { return st(e).MissedShots; };
    table.push_back(count("MSS", v, positive(v), 4));
  }
  {
    auto v = [&](long e) -> double { return st(e).PowerPlayAssists; };
    table.push_back(count("PPA", v, nonZero(v), 4));
  }
  {
    auto v = [&](long e) -> double { return st(e).ShortHandedAssists; };
    table.push_back(count("SHA", v, nonZero(v), 4));
  }
  // With this test the board has a line for each player of the filtered teams, zeros included.
  table.push_back(count("SHORTHANDED", [&](long e) -> double { return st(e).ShortHandedGoals; }, all, 6));
  {
    auto v = [&](long e) -> double { return rec(e).Misconducts[2]; };
    table.push_back(count("MISCONDUCT", v, [&, v](long e) { return v(e) != 0 && s == 2; }, 6));
  }
  {
    auto v = [&](long e) -> double { return rec(e).MajorPenalties[2]; };
    table.push_back(count("MAJOR", v, [&, v](long e) { return v(e) > 0 && s == 2; }, 6));
  }
  {
    auto v = [&](long e) -> double { return rec(e).MinorPenalties[2]; };
    table.push_back(count("MINOR", v, [&, v](long e) { return v(e) > 0 && s == 2; }, 6));
  }
  {
    auto v = [&](long e) -> double { return st(e).Giveaways; };
    table.push_back(count("GVA", v, positive(v), 6));
  }
  {
    auto v = [&](long e) -> double { return st(e).Takeaways; };
    table.push_back(count("TKA", v, positive(v), 6));
  }
  {
    auto v = [&](long e) -> double { return st(e).BlockedShots; };
    table.push_back(count("BKS", v, positive(v), 6));
  }
  {
    auto v = [&](long e) -> double { return st(e).Hits; };
    table.push_back(count("HITS", v, positive(v), 6));
  }
  table.push_back({"TOI", [&](long e) { return st(e).TimeOnIce * skater(e); }, [&](long e) { return !Goalie(rec(e)); },
                   [&](long e) { return Whole(Minutes(st(e).TimeOnIce)); }, 4, 4});
  {
    auto v = [&](long e) -> double { return rec(e).HatTricks; };
    table.push_back(count("HAT TRICKS", v, [&, v](long e) { return !Goalie(rec(e)) && v(e) != 0; }, 6, 4));
  }
  table.push_back(count("PIM", [&](long e) -> double { return st(e).PenaltyMinutes; }, all, 6, 4));
  // Negative values stay on the board, sorted to the end and shown with their sign.
  table.push_back(count("+/-", [&](long e) -> double { return st(e).PlusMinus; }, all, 6, 4));
  table.push_back(count("GOALS", [&](long e) -> double { return st(e).Goals; }, all, 6, 4));
  table.push_back(count("ASSISTS", [&](long e) -> double { return st(e).Assists; }, all, 6, 4));
  table.push_back(count("POWER PLAY", [&](long e) -> double { return st(e).PowerPlayGoals; }, all, 6, 4));

  for (const Category& c : table) {
    if (keyword != c.Keyword) continue;
    // Happens when no main board has been built for the present player count; otherwise the
    // existing order is kept on purpose of the tie order described above.
    if (static_cast<long>(work.LeaderOrder.size()) != Active().PlayerCount + 1) {
      work.LeaderOrder.resize(Active().PlayerCount + 1);
      for (long i = 0; i <= Active().PlayerCount; ++i) work.LeaderOrder[i] = static_cast<int>(i);
    }
    if (work.TeamFilter.size() != kTeamCodes) work.TeamFilter.assign(kTeamCodes, 0);
    return Walk(work, c.SortKey, c.Listed, [&](long rank, long e) {
      const std::string value = std::string(c.Pad, ' ') + c.Value(e);
      // The rank keeps its last RankWidth characters, so 7 at width 5 is four blanks and the
      // digit. The cut below then limits padding and value to six: Pad 4 and "2.50" make eight
      // characters, of which "  2.50" remains.
      return RightIn("    " + Whole(rank), c.RankWidth) + " " + d.LeaderListText[e] +
             value.substr(value.size() > 6 ? value.size() - 6 : 0);
    });
  }
  // A name that matches no keyword, the empty one included, gives an empty list and leaves the
  // entry order as it was.
  return {};
}

}  // namespace reports
