/*
 * Builds the record book by running every season through one ordered table of categories and
 * keeping a short ranked list for each. BuildRecordBook makes a Places list per row of
 * Categories(), fills the lists in a pass over the player-seasons and then one over the
 * team-seasons, and sorts what is left into three grids. RecordGridRows then turns one grid into
 * text cells. Table, lists and grids are tied together by position alone, so adding, removing or
 * moving a category also means changing the bounds 50, 30, 33 and 40 in BuildRecordBook.
 */
#include "reports/encyclopedia/encyclopedia_records.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "league/record_file.h"
#include "teams/roster/roster_texts.h"
#include "ui/grid.h"

namespace reports {

namespace {

using league::PlayerRecord;
using league::TeamRecord;

// Chooses how a value is written, and through that how it is ranked, because Places compares the
// number read back from the text.
enum class Kind { Plain, Avg, SavePct, Gaa };

// Stands for an unfilled place in a lowest-first list. It must stay above every real value, since
// Take drops whatever reaches it.
constexpr double kPlaceholder = 99999;

// What a player-season offers: its chosen block and whether the block is
// the real-life one.
struct Season {
  // P and S are references into the row being read, so a Season must not outlive the callback that
  // made it.
  const PlayerRecord& P;
  const league::StatLine& S;
  int Set;
  bool Real;
  bool Goalie() const { return P.PositionFlags[5] == 1; }
};

// Seconds to whole minutes, half a minute going up: 89 seconds give 1 and 90 give 2.
double Minutes(long seconds) { return std::floor(static_cast<double>(seconds) / 60.0 + 0.5); }
// Halves away from zero, as the value's pattern rounds it.
double RoundTo(double v, int decimals) { return ui::LeadingNumber(teams::FormatFixed(v, decimals)); }

using PlayerValue = std::function<double(const Season&)>;
using TeamValue = std::function<double(const TeamRecord&, double games)>;

// One row of the table. Exactly one of the two functions is set, and BuildRecordBook offers 0
// where the one it needs is null.
struct Category {
  const char* Title;
  Kind Display;
  PlayerValue OfPlayer;  // null: no player statistic
  TeamValue OfTeam;      // null: no team statistic
};

// Team categories read the replay block whatever statistics kind the filter names; Opp gives the
// same block of the opponents' totals.
const league::TeamStatTotals& Own(const TeamRecord& t) { return t.TeamTotals[league::StatSetReplay]; }
const league::TeamStatTotals& Opp(const TeamRecord& t) { return t.OpponentTotals[league::StatSetReplay]; }

// The real-life block gets 0 here, and since Places takes only values above 0, these categories
// have no entries under real-life statistics.
PlayerValue GoalsOfKind(int kind) {
  return [kind](const Season& s) { return s.Real ? 0.0 : static_cast<double>(s.P.GoalsByType(kind, s.Set)); };
}
// Divides without a check of its own: the team pass in BuildRecordBook has already turned away
// seasons with fewer than one game.
TeamValue PerGame(std::function<double(const TeamRecord&)> total) {
  return [total](const TeamRecord& t, double games) { return total(t) / games; };
}
// Drops the games argument so that plain totals fit the same signature as the per-game values.
TeamValue Total(std::function<double(const TeamRecord&)> total) {
  return [total](const TeamRecord& t, double) { return total(t); };
}

// The table is built on the first call and shared from then on. Its order is the order of the
// titles, the lists and the grids.
const std::vector<Category>& Categories() {
  static const std::vector<Category> table = [] {
    std::vector<Category> c;
    auto player = [&](const char* title, Kind kind, PlayerValue v) { c.push_back({title, kind, std::move(v), {}}); };
    auto team = [&](const char* title, Kind kind, TeamValue v) { c.push_back({title, kind, {}, std::move(v)}); };
    // Takes a pointer to a StatLine member of any number type and reads it from the season's
    // chosen block, widened to double.
    auto stat = [](auto field) { return [field](const Season& s) { return static_cast<double>(s.S.*field); }; };
    using SL = league::StatLine;
    player("Points", Kind::Plain, [](const Season& s) { return static_cast<double>(s.S.Goals + s.S.Assists); });
    player("Goals", Kind::Plain, stat(&SL::Goals));
    player("Assists", Kind::Plain, stat(&SL::Assists));
    player("Plus/Minus", Kind::Plain, stat(&SL::PlusMinus));
    player("PIM", Kind::Plain, stat(&SL::PenaltyMinutes));
    player("Power Play Goals", Kind::Plain, stat(&SL::PowerPlayGoals));
    player("Short Hand Goals", Kind::Plain, stat(&SL::ShortHandedGoals));
    player("SOG", Kind::Plain, stat(&SL::ShotsOnGoal));
    // Needs more than three shots a game, otherwise 0 and so no entry: over 80 games 240 shots are
    // too few, while 30 goals on 250 shots give 12.0.
    player("Shooting%", Kind::Avg, [](const Season& s) {
      if (s.S.ShotsOnGoal <= 3 * s.S.GamesPlayed || s.S.ShotsOnGoal <= 0) return 0.0;
      return RoundTo(100.0 * s.S.Goals / s.S.ShotsOnGoal, 1);
    });
    player("TOI", Kind::Plain, [](const Season& s) { return s.Goalie() ? 0.0 : Minutes(s.S.TimeOnIce); });
    // Starts from the minutes already rounded to whole ones, then rounds the average again to one
    // decimal. Goalies get 0, as in "TOI".
    player("TOI/G", Kind::Avg, [](const Season& s) {
      if (s.Goalie() || s.S.GamesPlayed < 1) return 0.0;
      return RoundTo(Minutes(s.S.TimeOnIce) / s.S.GamesPlayed, 1);
    });
    player("Faceoffs Won", Kind::Plain, stat(&SL::FaceoffsWon));
    player("Faceoffs Lost", Kind::Plain, stat(&SL::FaceoffsLost));
    // Exactly three faceoffs a game are enough here, unlike the shots above: 240 in 80 games
    // count. At least one must have been won.
    player("Faceoff%", Kind::Avg, [](const Season& s) {
      const double all = s.S.FaceoffsWon + s.S.FaceoffsLost;
      if (all < 3.0 * s.S.GamesPlayed || s.S.FaceoffsWon < 1) return 0.0;
      return RoundTo(100.0 * s.S.FaceoffsWon / all, 1);
    });
    player("Missed Net", Kind::Plain, stat(&SL::MissedShots));
    player("Giveaways", Kind::Plain, stat(&SL::Giveaways));
    player("Takeaways", Kind::Plain, stat(&SL::Takeaways));
    player("Hits", Kind::Plain, stat(&SL::Hits));
    player("Blocks", Kind::Plain, stat(&SL::BlockedShots));
    player("Game Winning Goals", Kind::Plain, stat(&SL::GameWinningGoals));
    player("Empty Net Goals", Kind::Plain, stat(&SL::EmptyNetGoals));
    player("Power Play TOI", Kind::Plain, [](const Season& s) { return Minutes(s.S.PowerPlayTimeOnIce); });
    player("Penalty Kill TOI", Kind::Plain, [](const Season& s) { return Minutes(s.S.ShortHandedTimeOnIce); });
    player("Fights", Kind::Plain, [](const Season& s) { return static_cast<double>(s.P.Fights[s.Set]); });
    // The penalty counts exist for the replay block only.
    player("Penalties-Minor", Kind::Plain, [](const Season& s) { return static_cast<double>(s.P.MinorPenalties[2]); });
    player("Penalties-Major", Kind::Plain, [](const Season& s) { return static_cast<double>(s.P.MajorPenalties[2]); });
    player("Penalties-Misconduct", Kind::Plain,
           [](const Season& s) { return static_cast<double>(s.P.Misconducts[2]); });
    player("Penalties-Game Misconduct", Kind::Plain,
           [](const Season& s) { return static_cast<double>(s.P.GameMisconducts[2]); });
    player("Goals-Inside", Kind::Plain, GoalsOfKind(3));
    player("Goals-Mid", Kind::Plain, GoalsOfKind(2));
    player("Goals-Outside", Kind::Plain, GoalsOfKind(1));
    player("Goals-Rush", Kind::Plain, GoalsOfKind(4));
    player("Goals-Deflections", Kind::Plain, GoalsOfKind(5));
    // Seconds become minutes before the scaling to 60: 120 goals in 180000 seconds are 3000
    // minutes and give 2.40. With no ice time recorded, goals per game stand in. Goalies with 50
    // games or fewer get 0, which keeps them out of this lowest-first list.
    player("GAA", Kind::Gaa, [](const Season& s) {
      if (!s.Goalie() || s.S.GamesPlayed <= 50) return 0.0;
      if (s.S.TimeOnIce > 0) return s.S.GoalsAgainst * 60.0 / (s.S.TimeOnIce / 60.0);
      return static_cast<double>(s.S.GoalsAgainst) / s.S.GamesPlayed;
    });
    // A fraction, not a percentage: 1840 saves and 160 goals against give 0.92. The test on shots
    // faced also prevents a division by zero.
    player("Save%", Kind::SavePct, [](const Season& s) {
      const double faced = s.S.Saves + s.S.GoalsAgainst;
      if (s.S.GamesPlayed <= 50 || faced <= 0) return 0.0;
      return s.S.Saves / faced;
    });
    player("Saves", Kind::Plain, stat(&SL::Saves));
    player("Great Saves", Kind::Plain,
           [](const Season& s) { return s.Real ? 0.0 : static_cast<double>(s.P.GreatGames[s.Set]); });
    player("Goalie Wins", Kind::Plain, stat(&SL::Wins));
    player("Goalie Losses", Kind::Plain, stat(&SL::Losses));
    player("Shutouts", Kind::Plain, stat(&SL::Shutouts));

    team("Wins", Kind::Plain, Total([](const TeamRecord& t) { return t.Wins; }));
    team("Losses", Kind::Plain, Total([](const TeamRecord& t) { return t.Losses; }));
    team("Ties", Kind::Plain, Total([](const TeamRecord& t) { return t.Ties; }));
    team("Team Shooting%", Kind::Avg, [](const TeamRecord& t, double) {
      return Own(t).ShotsOnGoal > 0 ? RoundTo(100.0 * Own(t).Goals / Own(t).ShotsOnGoal, 1) : 0.0;
    });
    // Opponents' shots that did not score, over all their shots. The season needs more than 50
    // games, as for the goalies' "Save%".
    team("Team Save%", Kind::SavePct, [](const TeamRecord& t, double) {
      if (Own(t).GamesPlayed <= 50 || Opp(t).ShotsOnGoal <= 0) return 0.0;
      return static_cast<double>(Opp(t).ShotsOnGoal - Opp(t).Goals) / Opp(t).ShotsOnGoal;
    });
    auto goals = [](const TeamRecord& t) { return static_cast<double>(Own(t).Goals); };
    auto against = [](const TeamRecord& t) { return static_cast<double>(Opp(t).Goals); };
    // High and low categories share one value function; only the ending of the title, read by
    // LowFirst, turns the ranking round.
    team("Team Goals-High", Kind::Plain, Total(goals));
    team("Team Goals/Game-High", Kind::Gaa, PerGame(goals));
    team("Team Goals-Low", Kind::Plain, Total(goals));
    team("Team Goals/Game-Low", Kind::Gaa, PerGame(goals));
    team("Opp Goals-Low", Kind::Plain, Total(against));
    team("Opp Goals/Game-Low", Kind::Gaa, PerGame(against));
    team("Opp Goals-High", Kind::Plain, Total(against));
    team("Opp Goals/Game-High", Kind::Gaa, PerGame(against));
    auto assists = [](const TeamRecord& t) { return static_cast<double>(Own(t).Assists); };
    auto pim = [](const TeamRecord& t) { return static_cast<double>(Own(t).PenaltyMinutes); };
    team("Team Assists", Kind::Plain, Total(assists));
    team("Team Assists/Game", Kind::Avg, PerGame(assists));
    team("Team PIM-Low", Kind::Plain, Total(pim));
    team("Team PIM/Game-Low", Kind::Avg, PerGame(pim));
    team("Team PIM-High", Kind::Plain, Total(pim));
    team("Team PIM/Game-High", Kind::Avg, PerGame(pim));
    team("Team PP Goals", Kind::Plain, Total([](const TeamRecord& t) { return Own(t).PowerPlayGoals; }));
    team("Team SH Goals", Kind::Plain, Total([](const TeamRecord& t) { return Own(t).ShortHandedGoals; }));
    auto shots = [](const TeamRecord& t) { return static_cast<double>(Own(t).ShotsOnGoal); };
    auto shotsAgainst = [](const TeamRecord& t) { return static_cast<double>(Opp(t).ShotsOnGoal); };
    team("Team SOG", Kind::Plain, Total(shots));
    team("Team SOG/Game", Kind::Avg, PerGame(shots));
    team("Opp SOG-Low", Kind::Plain, Total(shotsAgainst));
    team("Opp SOG/Game-Low", Kind::Avg, PerGame(shotsAgainst));
    team("Opp SOG-High", Kind::Plain, Total(shotsAgainst));
    team("Opp SOG/Game-High", Kind::Avg, PerGame(shotsAgainst));
    team("Team Faceoff%", Kind::Avg, [](const TeamRecord& t, double) {
      const double all = Own(t).FaceoffsWon + Own(t).FaceoffsLost;
      return all > 0 ? RoundTo(100.0 * Own(t).FaceoffsWon / all, 1) : 0.0;
    });
    auto give = [](const TeamRecord& t) { return static_cast<double>(Own(t).Giveaways); };
    auto take = [](const TeamRecord& t) { return static_cast<double>(Own(t).Takeaways); };
    auto hits = [](const TeamRecord& t) { return static_cast<double>(Own(t).Hits); };
    auto blocks = [](const TeamRecord& t) { return static_cast<double>(Own(t).BlockedShots); };
    team("Team Giveaways", Kind::Plain, Total(give));
    team("Team Giveaways/Game", Kind::Avg, PerGame(give));
    team("Team Takeaways", Kind::Plain, Total(take));
    team("Team Takeaways/Game", Kind::Avg, PerGame(take));
    team("Team Hits", Kind::Plain, Total(hits));
    team("Team Hits/Game", Kind::Avg, PerGame(hits));
    team("Team Blocks", Kind::Plain, Total(blocks));
    team("Team Blocks/Game", Kind::Avg, PerGame(blocks));
    auto fights = [](const TeamRecord& t) { return static_cast<double>(t.Fights[league::StatSetReplay]); };
    team("Team Fights-High", Kind::Plain, Total(fights));
    team("Team Fights-Low", Kind::Plain, Total(fights));
    return c;
  }();
  return table;
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}
bool Blank(const std::string& s) { return league::Trim(s).empty(); }
// A blank box passes every name. Otherwise case and outer blanks are ignored, so "smi" finds
// "Smith", while typed text longer than the stored name does not match.
bool PrefixOf(const std::string& typed, const std::string& stored) {
  if (Blank(typed)) return true;
  const std::string want = Upper(league::Trim(typed)), have = Upper(league::Trim(stored));
  return have.compare(0, want.size(), want) == 0;
}
// The stored abbreviation is trimmed, a box's text is taken as typed.
bool AbbrevPasses(const std::array<std::string, 4>& boxes, const std::string& stored) {
  // Four blank boxes mean no restriction. Once one is filled, the row has to equal one of the
  // filled ones.
  if (std::all_of(boxes.begin(), boxes.end(), Blank)) return true;
  const std::string own = Upper(league::Trim(stored));
  return std::any_of(boxes.begin(), boxes.end(), [&](const std::string& b) { return !Blank(b) && Upper(b) == own; });
}
// A last-year box holding anything is in force, a 0 or text among them.
bool YearPasses(const SkaterFilter& f, int year) {
  const bool lastInForce = f.LastYearTyped || f.LastYear != 0;
  // Both ends are included: 1980 to 1989 passes 1980 and 1989. A start year of 0 or less sets no
  // lower limit.
  return !(f.StartYear > 0 && f.StartYear > year) && !(lastInForce && f.LastYear < year);
}

// The sort direction comes from the title's text, so renaming a category can reverse its list.
// "GAA" is named because it lacks the ending.
bool LowFirst(const std::string& title) { return title == "GAA" || title.ends_with("Low"); }

std::string ValueText(double v, Kind kind) {
  switch (kind) {
    case Kind::Avg:
      return teams::FormatFixed(v, 1);
    case Kind::SavePct:
      return teams::FormatThousandths(v);
    case Kind::Gaa:
      return teams::FormatFixed(v, 2);
    case Kind::Plain:
      break;
  }
  return std::to_string(std::llround(v));
}

// One category's places, best first.
class Places {
 public:
  Places(bool low, Kind kind, int size) : low_(low), kind_(kind), size_(static_cast<std::size_t>(size)) {}
  // Offers one candidate. The attempt is noted before the value is tested, so even a 0 counts for
  // Headed.
  void Try(double v, const std::string& name, const std::string& team, int year) {
    tried_ = true;
    if (!(v > 0)) return;
    // An unfilled place of a lowest-first list holds the placeholder.
    const double last = places_.size() >= size_ ? places_.back().Value : (low_ ? kPlaceholder : 0.0);
    // A value equal to the last place goes on to the sort, which puts it behind its equals; in a
    // full list it is then cut off again.
    if (low_ ? v > last : v < last) return;
    RecordPlace p;
    p.Text = ValueText(v, kind_);
    // The ranking uses the value as shown, so two goals-against averages of 2.341 and 2.344 both
    // count as 2.34 and tie.
    p.Value = ui::LeadingNumber(p.Text);
    p.Name = name;
    p.Team = team;
    p.Year = std::to_string(year);
    places_.push_back(std::move(p));
    // Equal values keep their order: the earlier season keeps its place.
    std::stable_sort(places_.begin(), places_.end(), [&](const RecordPlace& a, const RecordPlace& b) {
      return low_ ? a.Value < b.Value : a.Value > b.Value;
    });
    // One entry is added per call, so removing one is enough to keep the list within its size.
    if (places_.size() > size_) places_.pop_back();
  }
  // The places shown: the placeholder's value and above are no entry.
  std::vector<RecordPlace> Take() {
    std::erase_if(places_, [](const RecordPlace& p) { return p.Value >= kPlaceholder; });
    // Moves the entries out, so a list can be taken only once and Headed has to be asked before.
    return std::move(places_);
  }
  // A lowest-first list that has met a candidate holds its placeholders:
  // its heading shows, with or without entries.
  bool Headed() const { return !places_.empty() || (low_ && tried_); }

 private:
  // Set by any call of Try, whatever the value; only lowest-first lists make use of it.
  bool tried_ = false;
  bool low_;
  Kind kind_;
  std::size_t size_;
  std::vector<RecordPlace> places_;
};

// A minimum of 0 or less is not in force, and a value equal to the minimum passes. Ice time is
// compared in unrounded minutes. Only the player pass calls this.
bool MeetsBoxes(const league::StatLine& s, const SkaterFilter& f) {
  auto fails = [](double minimum, double value) { return minimum > 0 && minimum > value; };
  return !(fails(f.MinGames, s.GamesPlayed) || fails(f.MinGoals, s.Goals) || fails(f.MinAssists, s.Assists) ||
           fails(f.MinPoints, s.Goals + s.Assists) || fails(f.MinPenaltyMinutes, s.PenaltyMinutes) ||
           fails(f.MinMinutes, s.TimeOnIce / 60.0) || fails(f.MinWins, s.Wins) || fails(f.MinLosses, s.Losses) ||
           fails(f.MinShutouts, s.Shutouts) || fails(f.MinSaves, s.Saves));
}

}  // namespace

const std::vector<std::string>& HistoryRecordCategories() {
  static const std::vector<std::string> titles = [] {
    std::vector<std::string> t;
    for (const Category& c : Categories()) t.emplace_back(c.Title);
    return t;
  }();
  return titles;
}

// Runs both passes, players first, then collects the lists that have something to show. Each file
// is read once for all categories together.
RecordBook BuildRecordBook(const players::HistoryFiles& files, const SkaterFilter& f, int places) {
  const std::vector<Category>& table = Categories();
  // At least one place is needed: with a size of 0, Places::Try would read the last entry of an
  // empty list.
  places = std::clamp(places, 1, 40);
  std::vector<Places> lists;
  // One list per table row in the same order, so that index k means the same category in both.
  for (const Category& c : table) lists.emplace_back(LowFirst(c.Title), c.Display, places);
  // Picks the block for the player pass; the team values do not depend on it.
  const int set = StatsSetFor(f.Kind);

  players::ForEachPlayerSeason(files.Players, [&](long, const PlayerRecord& p) {
    const std::string last = league::Trim(p.LastName.str());
    // Playoff rows take part like all others.
    if (last.empty() || p.TeamCode == 0 || p.TeamCode > league::MaxTeams) return;
    // Seasons outside 1920 to 2100 are skipped, and the team pass uses the same range.
    if (p.SeasonYear < 1920 || p.SeasonYear > 2100) return;
    if (!PrefixOf(f.Last, p.LastName.str()) || !PrefixOf(f.First, p.FirstName.str())) return;
    if (!AbbrevPasses(f.Abbrevs, p.EncyclopediaTeam.str()) || !YearPasses(f, p.SeasonYear)) return;
    // Fights, goals by type and similar counts lie outside the StatLine, so the set number travels
    // along to index them.
    const Season s{p, p.SeasonStats[set], set, set == league::StatSetReal};
    if (!MeetsBoxes(s.S, f)) return;
    const std::string name = league::Trim(p.FirstName.str()) + " " + last;
    // The player pass meets positions 1 to 50, the team ones among them with
    // no value.
    for (std::size_t k = 0; k < table.size() && k < 50; ++k)
      lists[k].Try(table[k].OfPlayer ? table[k].OfPlayer(s) : 0.0, name, p.EncyclopediaTeam.str(), p.SeasonYear);
  });

  // Every team-season is offered to the same lists, after the player pass has finished with them.
  players::ForEachTeamSeason(files.Teams, [&](long, const TeamRecord& t) {
    if (t.SeasonYear < 1920 || t.SeasonYear > 2100 || t.InUse != 1) return;
    // Overtime losses count as games, so this is the divisor of all per-game categories.
    const double games = t.Wins + t.Losses + t.Ties + t.OvertimeLosses;
    // Averages below one goal a game, for or against, shut the season out. The order matters: the
    // games test comes first and guards the divisions.
    if (games < 1 || Own(t).Goals / games < 1 || Opp(t).Goals / games < 1) return;
    // The totals are tested as well: 45 goals in 40 games pass the average with 1.125 but fail
    // here.
    if (Own(t).Goals < 50 || Opp(t).Goals < 50) return;
    // The last-name box is matched against the city here. The first-name box and the minimums have
    // no effect on teams.
    if (!PrefixOf(f.Last, t.City.str()) || !AbbrevPasses(f.Abbrevs, t.Abbrev.str()) || !YearPasses(f, t.SeasonYear))
      return;
    // The team pass meets positions 31 to 100, goalie categories among them.
    for (std::size_t k = 30; k < table.size(); ++k)
      lists[k].Try(table[k].OfTeam ? table[k].OfTeam(t, games) : 0.0, t.City.str(), t.Abbrev.str(), t.SeasonYear);
  });

  RecordBook book;
  for (std::size_t k = 0; k < table.size(); ++k) {
    // A highest-first list without entries is left out altogether, while a lowest-first one may
    // still give a bare heading.
    if (!lists[k].Headed()) continue;
    std::vector<RecordPlace> found = lists[k].Take();
    // Skaters up to "GAA", goalies up to team "Wins", then the teams.
    const std::size_t grid = k < 33 ? 0 : (k < 40 ? 1 : 2);
    book.Grids[grid].push_back({table[k].Title, std::move(found)});
  }
  return book;
}

// The grid number must be 0, 1 or 2; it indexes the titles and the book without a check.
std::vector<std::array<std::string, 4>> RecordGridRows(const RecordBook& book, int grid) {
  static const char* const kTitles[3] = {"Skater Records", "Goalie Records", "Team Records"};
  std::vector<std::array<std::string, 4>> rows;
  rows.push_back({"", kTitles[grid], "", ""});
  bool first = true;
  for (const RecordCategory& c : book.Grids[static_cast<std::size_t>(grid)]) {
    if (!first) rows.push_back({"", "", "", ""});
    first = false;
    // The heading is written even when the category has no places, and the next category's blank
    // row then follows directly.
    rows.push_back({"------", c.Title + " " + std::string(99, '-'), "", ""});
    for (const RecordPlace& p : c.Places) rows.push_back({p.Text, p.Name, p.Team, p.Year});
  }
  return rows;
}

}  // namespace reports
