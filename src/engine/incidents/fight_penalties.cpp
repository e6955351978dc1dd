// The fight part of the penalty call: the bench-clearing brawl, the fighters'
// penalty listing, misconducts for the other skaters, the brawl joiners'
// penalties and the goalies' fighting majors.
#include <string>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "engine/incidents/penalty_steps.h"

using namespace std::string_view_literals;

namespace engine::incident {

namespace {

// A brawl never runs more passes than this, whatever the rosters hold.
constexpr int MaxBrawlPasses = 100;

bool OnIceNow(int side, int slot) {
  for (int k = 1; k <= 6; ++k)
    if (Game().OnIce(k, side) == slot) return true;
  return false;
}

// Reads the season total at the moment of the call, so callers add the new minutes first: 12
// minutes and a fresh 5 give " (17),". Game type E gets no clause.
std::string PimClause(int side, int slot) {
  if (league::Program().GameType == "E"sv) return "";
  return " (" + Num(Player(side, slot).SeasonStats[2].PenaltyMinutes) + "),";
}

// The misconduct lines of a fight block. Returns true when the minutes line
// was turned into a game misconduct.
bool MisconductBlock(bool gameMisconduct) {
  GameState& g = Game();
  int n = MisconductMinutesByRule();
  if (n == 0) {
    AppendLine("plus game misconduct!");
    g.PenaltyAnnouncement += " , plus game misconduct , ";
    return false;
  }
  int line = AppendLine("plus " + Num(n) + " minutes misconduct");
  g.PenaltyAnnouncement += " , plus " + Num(n) + " minutes misconduct , ";
  if (!gameMisconduct) return false;
  if (line != 0) g.PlayText[line] = "plus game misconduct!";
  g.PenaltyAnnouncement += " , plus game misconduct , ";
  return true;
}

// A misconduct in the statistics. One that ends the player's game is a game
// misconduct there and not a misconduct too, as the box and every league
// that posts the box count it.
void CountMisconduct(league::PlayerRecord& pl, bool gameMisconduct) {
  for (int set = 2; set <= 3; ++set) AddCapped(gameMisconduct ? pl.GameMisconducts[set] : pl.Misconducts[set], 1);
}

}  // namespace

// Called once per set, but the fight rating changes with set 3 alone. A rating of 20 falls to 6 at
// the first fight, stays there at the second and is 0 from the third on, which makes him a less
// likely choice in CheckForFight.
void CountFight(int side, int slot, int set, int fights) {
  league::PlayerRecord& p = Player(side, slot);
  AddCapped(p.Fights[set], fights);
  if (set != 3) return;
  if (p.Fights[3] == 1) FightRating(side, slot) *= 0.3;
  if (p.Fights[3] >= 3) FightRating(side, slot) = 0;
}

// Picks and narrates the joiners; BrawlJoinerPenalties later works from the marks and counts left
// here. The penalties heading at the end is written whether or not a brawl starts.
void BenchClearingBrawl() {
  GameState& g = Game();
  int year = SideTeam(2).SeasonYear;
  int roll = D(100);
  // The home team's season year sets the chance in 100: 28 for 1974 to 1986, 33 for 1968 to 1973,
  // 5 before and after.
  int limit = year > 1986 ? 5 : year >= 1974 ? 28 : year >= 1968 ? 33 : 5;
  bool allowed = roll <= limit;
  int a = D(3);
  int b = D(3);
  if (g.SidePenaltyCount[1] >= a && g.SidePenaltyCount[2] >= b && g.PlayTextCount < 21 && allowed) {
    // The cap per side is usually 2 to 4 joiners; the rarer draws replace it with 2 to 6 or 2 to
    // 10.
    int most = D(3) + 1;
    if (D(10) == 1) most = D(5) + 1;
    if (D(100) == 1) most = D(9) + 1;
    for (int s = 0; s <= 2; ++s) {
      g.BrawlJoinerCount[s] = 0;
      for (int slot = 0; slot <= 51; ++slot) g.BrawlJoiner(s, slot) = 0;
    }
    // Side 1 gets its 50 random tries before side 2, which may not pass side 1's count. With the
    // order reversed, side 2 would meet 0 against 0 in the first pass and send nobody.
    for (int pass = 0; pass < MaxBrawlPasses; ++pass) {
      int joined = 0;
      for (int s = 1; s <= 2; ++s) {
        int team = league::Program().GameTeam.at(static_cast<std::size_t>(s));
        for (int attempt = 0; attempt < 50; ++attempt) {
          int slot = D(50);
          const league::PlayerRecord& pl = Player(s, slot);
          if (pl.TeamCode != team || teams::Slots().Scratched(s, slot) != 0 || g.TimeOnIce(s, slot) <= 20 ||
              g.BrawlJoinerCount[s] >= most)
            continue;
          if (g.PenaltySeconds(s, slot) != 0 || g.GameMisconduct(s, slot) != 0 || g.InPenaltyBox(s, slot) != 0 ||
              g.MisconductSeconds(s, slot) != 0 || g.BrawlJoiner(s, slot) != 0)
            continue;
          if (OnIceNow(s, slot) || (s == 2 && g.BrawlJoinerCount[2] >= g.BrawlJoinerCount[1])) continue;
          int sport = pl.SportsmanshipRating;
          // A low SportsmanshipRating makes a joiner: a rating of 3 passes on draws of 3 to 9,
          // seven times in nine. Once both benches have sent a man, a second draw gives him
          // another chance.
          bool willing = sport <= D(9);
          if (g.BrawlJoinerCount[1] >= 1 && g.BrawlJoinerCount[2] >= 1) {
            int second = D(9);
            int rare = D(1000);
            willing = willing || sport <= second || rare == 1;
          }
          if (!willing) continue;
          g.BrawlJoinerCount[s] += 1;
          g.BrawlJoiner(s, slot) = 1;
          ++joined;
          int v = D(10);
          std::string verb = v == 1 ? "dives into" : v == 2 ? "flies into" : v == 3 ? "enters" : "joins";
          int o = D(10);
          std::string object = o == 1 ? "the fracas" : o == 2 ? "the melee" : o <= 4 ? "the fight" : "the brawl";
          if (g.BenchesCleared == 0) {
            g.BenchesCleared = 1;
            AppendLine("and the benches are clearing!", 0);
            AppendLine("..");
          }
          AppendLine(ShortName(s, slot) + " " + verb + " " + object, s);
        }
      }
      bool oneEach = g.BrawlJoinerCount[1] == 1 && g.BrawlJoinerCount[2] == 1 && g.PlayTextCount < 20;
      int extra = D(2);
      // At one man each the brawl gets another pass half the time. The continue steps past the
      // tests below, which would end it because the counts are equal.
      if (oneEach && extra == 1) continue;
      if (g.BrawlJoinerCount[1] < 1 || g.BrawlJoinerCount[2] < 1 || g.BrawlJoinerCount[2] >= g.BrawlJoinerCount[1])
        break;
      // The home side is still behind: a pass that found nobody ends the
      // brawl, since its bench may have nobody left to send.
      if (joined == 0) break;
    }
    // A brawl needs both benches. Zeroed counts make BrawlJoinerPenalties return at once, even
    // though the lone side's BrawlJoiner marks remain.
    if (g.BrawlJoinerCount[1] == 0 || g.BrawlJoinerCount[2] == 0) {
      g.BrawlJoinerCount[1] = 0;
      g.BrawlJoinerCount[2] = 0;
    }
  }
  int line = AppendLine("the penalties..");
  if (line != 0 && (g.SidePenaltyCount[1] > 1 || g.SidePenaltyCount[2] > 1)) g.PlayText[line] = "the long list of penalties..";
}

// Tells the penalties of the men marked in PenaltyOffender, without adding minutes to any
// statistics. The marks come from CheckForFight and the going-after step, so both must have run
// before.
void FightPenaltyListing() {
  GameState& g = Game();
  for (int s = 1; s <= 2; ++s) {
    bool first = true;
    for (int k = 1; k <= 6; ++k) {
      if (g.PenaltyOffender(k, s) != 1) continue;
      // When a skater has fought the goalie, GoalieFightPenalties lists the goalie and names a man
      // to serve for him.
      if (k == 6 && g.GoalieFight == 1) continue;
      int p = g.OnIce(k, s);
      if (!ValidSlot(p)) continue;
      g.PenaltyName = "fighting";
      g.PenaltyLength = MajorMinutes();
      if (g.DoubleFightMajor(k, s) == 1) g.PenaltyLength *= 2;
      g.FightPenalised(s, p) = 1;
      std::string line = ShortName(s, p) + " " + Num(g.PenaltyLength) + " minutes, " + g.PenaltyName;
      AppendLine(line, s);
      AddPbpLine(line);
      g.PenaltyAnnouncement += first ? " " + City(s) + " penalty to " : " , and ";
      first = false;
      g.PenaltyAnnouncement += FighterAnnouncement(s, p, g.PenaltyLength);
      if (s == g.OtherSide && g.InstigatorCalled == 1) {
        AppendLine("plus 2 minutes instigating", s);
        g.SubstituteAllowed(s, p) = 0;
        g.PenaltyAnnouncement += " , plus two minutes instigating , ";
      }
      // The block runs only while misconduct seconds are pending. If it turns the line into a game
      // misconduct, the seconds are cleared so that no time is left to sit.
      if (g.MisconductSeconds(s, p) > 0 && MisconductBlock(g.GameMisconduct(s, p) == 1)) g.MisconductSeconds(s, p) = 0;
      SetLastLineSide(s);
    }
  }
}

void MisconductsForOtherSkaters() {
  GameState& g = Game();
  const league::RulesRecord& r = league::Rules();
  for (int s = 1; s <= 2; ++s) {
    if (g.SidePenaltyCount[s] >= g.SkatersOnIce[s]) continue;
    for (int k = 1; k <= 5; ++k) {
      int p = g.OnIce(k, s);
      if (g.PenaltyOffender(k, s) != 0 || p < 1 || p > 50) continue;
      // All six draws are taken before the tests, so the short-circuiting below does not change
      // how many random numbers a skater uses.
      double u1 = U();
      double u2 = U();
      double u3 = U();
      int d1 = D(50);
      int d2 = D(1000);
      int d3 = D(20);
      double f = FightRating(s, p);
      // Three ways to a misconduct: one in 50 against a bar of 5 to 25, one in 1000 against 1 to
      // 6, and, with FightAtStoppage set, one in 20 against 10 to 40. A u1 of 0.5 sets the first
      // bar at 15.
      bool given = (d1 == 1 && BelowRating(u1 * 20 + 5, f)) || (d2 == 1 && BelowRating(u2 * 5 + 1, f)) ||
                   (d3 == 1 && g.FightAtStoppage == 1 && static_cast<float>(u3 * 30 + 10) <= static_cast<float>(f));
      if (!given) continue;
      g.InPenaltyBox(s, p) = 1;
      g.PenaltyOffender(k, s) = 1;
      g.SubstituteAllowed(s, p) = 1;
      g.ServesFullTime(s, p) = 1;
      g.PenaltyKind(s, p) = 3;
      g.JustPenalized(s, p) = 1;
      g.MisconductThisGame(s, p) = 1;
      g.GamePenaltyCount(s, p) += 1;
      league::PlayerRecord& pl = Player(s, p);
      g.StoppageWait(s, p) = 99;
      g.StoppageWaitCalled = 1;
      g.MisconductSeconds(s, p) = MisconductSecondsByRule();
      if (r.MisconductLength == 0) g.GameMisconduct(s, p) = 1;
      // The game misconduct flag has to be settled before this call, since it chooses which
      // counter goes up.
      CountMisconduct(pl, g.GameMisconduct(s, p) == 1);
      std::string who = "and " + FirstName(s, p) + " " + LastName(s, p);
      int n = MisconductMinutesByRule();
      if (n == 0) {
        AppendLine(who + " gets a game misconduct!", s);
        g.PenaltyAnnouncement += " with a game misconduct , ";
      } else {
        AppendLine(who + " gets a " + Num(n) + " minute misconduct!", s);
        g.PenaltyAnnouncement += " , " + Num(n) + " minutes misconduct , ";
      }
      std::string misc = MisconductText(g.GameMisconduct(s, p) == 1);
      // 600 seconds give 10 minutes. They are booked before the summary line is built, so that
      // PimClause shows the new total.
      int minutes = g.MisconductSeconds(s, p) / 60;
      for (int set = 2; set <= 3; ++set) AddCapped(pl.SeasonStats[set].PenaltyMinutes, minutes);
      g.PenaltyMinutes[s] += minutes;
      AddSummaryLine(Abbrev(s) + " " + ShortName(s, p) + PimClause(s, p) + " " + misc + " - misconduct");
    }
  }
}

void BrawlJoinerPenalties() {
  GameState& g = Game();
  if (g.BrawlJoinerCount[1] <= 0 || g.BrawlJoinerCount[2] <= 0) return;
  const league::RulesRecord& r = league::Rules();
  AppendLine("and..", 0);
  int major = MajorMinutes();
  for (int s = 1; s <= 2; ++s) {
    bool firstDone = false;
    bool picked[51] = {};
    // Random draws give a random listing order, and the first man found on each side also gets the
    // misconduct. With 1000 draws over 50 slots a given joiner is missed about twice in a billion.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      int p = D(50);
      if (g.BrawlJoiner(s, p) != 1 || picked[p]) continue;
      picked[p] = true;
      g.FightPenalised(s, p) = 1;
      g.PenaltyMinutes[s] += major;
      league::PlayerRecord& pl = Player(s, p);
      // Both sets are booked, but the game's penalty count and the seconds are guarded by set 3 so
      // that they go up once: a 5 minute major adds 300 seconds, not 600.
      for (int set = 2; set <= 3; ++set) {
        AddCapped(pl.MajorPenalties[set], 1);
        if (set == 3) g.GamePenaltyCount(s, p) += 1;
        g.PenaltyKind(s, p) = 2;
        g.SubstituteAllowed(s, p) = 1;
        g.PenaltyLength = major;
        if (set == 3) g.PenaltySeconds(s, p) += major * 60;
        // Penalised on this play: his time starts once it is over, as the
        // fighters' does.
        g.JustPenalized(s, p) = -99;
        g.FightPenaltyFlag(s, p) = 1;
        CountFight(s, p, set, 1);
        AddCapped(pl.SeasonStats[set].PenaltyMinutes, major);
        g.ServesFullTime(s, p) = 1;
        g.InPenaltyBox(s, p) = 1;
      }
      g.PenaltyName = "fighting";
      g.PenaltyLength = major;
      AppendLine(ShortName(s, p) + " " + Num(major) + " minutes, fighting", s);
      g.PenaltyAnnouncement += FighterAnnouncement(s, p, major);
      std::string head = Abbrev(s) + " " + ShortName(s, p);
      int summary = AddSummaryLine(head + PimClause(s, p) + " " + Num(major) + ":00 - fighting");
      if (firstDone) continue;
      firstDone = true;
      g.StoppageWait(s, p) = 99;
      g.StoppageWaitCalled = 1;
      g.MisconductSeconds(s, p) = MisconductSecondsByRule();
      if (r.MisconductLength == 0) {
        teams::Slots().Scratched(s, p) = 1;
        g.GameMisconduct(s, p) = 1;
      }
      // Taken before the seconds are zeroed below; afterwards the misconduct would add 0 minutes
      // to the player and the team.
      int minutes = g.MisconductSeconds(s, p) / 60;
      g.PenaltyMinutes[s] += minutes;
      g.MisconductThisGame(s, p) = 1;
      for (int set = 2; set <= 3; ++set)
        if (g.TooManyMenPenalty != 1) AddCapped(pl.SeasonStats[set].PenaltyMinutes, minutes);
      g.PenaltyKind(s, p) = 3;
      if (MisconductMinutesByRule() != 0) {
        g.GameMisconduct(s, p) = 1;
        g.MisconductSeconds(s, p) = 0;
      }
      // He always leaves with a game misconduct, and his box keeps it as one.
      CountMisconduct(pl, true);
      MisconductBlock(true);
      SetLastLineSide(s);
      // The line is rewritten because the total has grown: 12 season minutes show as 17 after a 5
      // minute major and as 27 after a 10 minute misconduct.
      SetSummaryLine(summary, head + PimClause(s, p) + " " + Num(major) + ":00/GAME - fighting");
    }
  }
}

// The goalie is charged with the major and the fight in the statistics, while a skater of his side
// takes the penalty seconds.
void GoalieFightPenalties() {
  GameState& g = Game();
  int sides[2] = {1, 2};
  int count = 2;
  // GoalieFight means a skater fought the goalie of OtherSide, so one goalie is penalised;
  // otherwise both are.
  if (g.GoalieFight == 1) {
    sides[0] = g.OtherSide;
    count = 1;
  }
  // One length everywhere: texts, team minutes, box time and summary. A
  // fixed 5 in the texts and the team's minutes would tell and count a
  // length the server does not sit, and leave the team's minutes short of
  // its goalie's.
  int major = MajorMinutes();
  for (int i = 0; i < count; ++i) {
    int s = sides[i];
    if (!ValidSide(s)) continue;
    int goalie = g.OnIce(6, s);
    if (!ValidSlot(goalie)) continue;
    int server = 0;
    int best = 999;
    for (int k = 1; k <= 3; ++k) {
      int slot = g.OnIce(k, s);
      if (!ValidSlot(slot) || g.PenaltyOffender(k, s) == 1) continue;
      int rating = Player(s, slot).DefenseRating;
      // The lowest DefenseRating among the free men at positions 1 to 3 serves. A tie goes to the
      // later position: 60, 55, 55 picks position 3.
      if (rating <= best) {
        best = rating;
        server = slot;
      }
    }
    // With none of the first three free, the search widens to positions 1 to 5 without the
    // offenders. A server of 0 means nobody: the goalie's statistics are still booked, but no
    // seconds are set.
    if (server == 0) {
      bool excluded[7] = {};
      for (int k = 1; k <= 6; ++k) excluded[k] = g.PenaltyOffender(k, s) == 1 || k == 6;
      server = ChooseServingSkater(s, 1, 5, excluded);
      if (server == goalie) server = 0;
    }
    g.ChargedSlot = goalie;
    g.PenaltyName = "fighting";
    g.PenaltyLength = major;
    AppendLine(LastName(s, goalie) + " " + Num(major) + ":00, fighting", s);
    if (server != 0) {
      AppendLine(ShortName(s, server) + " will serve the " + Num(major) + " minutes", s);
      g.InPenaltyBox(s, server) = 1;
      g.FightPenalised(s, server) = 1;
    }
    g.PenaltyMinutes[s] += major;
    league::PlayerRecord& gp = Player(s, goalie);
    for (int set = 2; set <= 3; ++set) {
      AddCapped(gp.MajorPenalties[set], 1);
      if (set == 3) g.GamePenaltyCount(s, goalie) += 1;
      g.PenaltyName = "major";
      g.PenaltyLength = major;
      if (server != 0) {
        g.PenaltyKind(s, server) = 2;
        g.SubstituteAllowed(s, server) = 1;
        // Assigned rather than added, so the second turn of the loop leaves the same 300 seconds
        // for a 5 minute major.
        g.PenaltySeconds(s, server) = major * 60;
        g.JustPenalized(s, server) = -99;
        g.ServesFullTime(s, server) = 1;
        g.FightPenaltyFlag(s, server) = 1;
      }
      CountFight(s, goalie, set, 1);
      AddCapped(gp.SeasonStats[set].PenaltyMinutes, major);
      g.ServesFullTime(s, goalie) = 1;
      g.InPenaltyBox(s, goalie) = 1;
    }
    AddSummaryLine(Abbrev(s) + " " + ShortName(s, goalie) + PimClause(s, goalie) + " " + Num(major) + ":00 - fighting");
  }
}

}  // namespace engine::incident
