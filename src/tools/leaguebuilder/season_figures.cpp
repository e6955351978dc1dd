/*
 * Invents a league season from the top down: league totals come from an era row, are split among
 * the teams, and a team's totals are then split among its players. MakeSeason drives this:
 * PlanTeams fixes a plan per team, PlayTeamSeason fills the working figures of the players, these
 * are copied into player records, and RateTeams rates the finished records. One random generator
 * runs through the whole process, so the order of draws is part of the result: adding, removing or
 * moving a draw changes what a seed gives from there on.
 */
#include "tools/leaguebuilder/season_figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>

#include "league/record.h"
#include "league/team_file.h"
#include "players/default_ratings.h"
#include "tools/leaguebuilder/apportion.h"

namespace tools {

using league::Byte;
using league::Integer;
using league::Long;

namespace {

// Lineup of a game: the skaters' games and minutes are shared out so that
// every team-game holds this many forwards and defencemen.
constexpr int ForwardsDressed = 12;
constexpr int DefenseDressed = 6;

// Figures the era row does not hold, at the level of recent seasons.
constexpr double ChancesPerPimPerGame = 0.36;  // power plays per game for each penalty minute per game
constexpr double SecondsPerPowerPlay = 95;
constexpr double ShortHandedGoalShare = 0.035;
constexpr double EmptyNetGoalShare = 0.04;
constexpr double ShutoutsPerGame = 0.07;
constexpr double FaceoffsPerGame = 57;
constexpr double MisconductsPerGame = 0.05;
constexpr double GoalieMinorsPerGame = 0.03;  // a goalie's minor now and then, by his games
constexpr double PowerPlayAssistsPerGoal = 1.7;

// Season totals of one team, settled before a player gets a share of them. The goals are included
// in the shots (sf holds gf, sa holds ga), and wins, losses and otl add up to the games of the
// season.
struct TeamPlan {
  double offense = 0, defense = 0;  // strengths, mean 0
  long gf = 0, ga = 0, sf = 0, sa = 0;
  long wins = 0, losses = 0, otl = 0;
  long pim = 0, assists = 0, ppg = 0, shg = 0, ppgAgainst = 0;
  long shutouts = 0, faceoffs = 0;
  long majors = 0, misconducts = 0;  // fighting majors (fights) and misconducts in the penalty minutes
  double faceoffShare = 0.5;
  // Seconds the team spends on the power play and short-handed, counted once; PlayTeamSeason
  // multiplies them by the number of skaters on the ice.
  long ppSeconds = 0, shSeconds = 0;
};

// A player while his season is made.
struct Body {
  // The fields are filled step by step in PlayTeamSeason, and later steps weigh and cap by earlier
  // ones, so a field is meaningful only after its own step has run. The long fields are wider than
  // the record's, which are narrowed in FillStatLine.
  Position pos = Position::Center;
  bool takesFaceoffs = false;  // a centre, or a winger who can play centre
  bool freeAgent = false;
  int team = 0;
  double off = 0, def = 0, pass = 0, shoot = 0, tough = 0, goalie = 0;  // talents, mean 0
  int rank = 0;                                                         // within his group of his team, 0 the best
  double minutesPerGame = 0;
  // Ice times are in seconds; pp and sh are parts of toi, not additions to it.
  long gp = 0, toi = 0, pp = 0, sh = 0;
  long goals = 0, assists = 0, shots = 0, ppg = 0, shg = 0, ppa = 0, sha = 0, gwg = 0, eng = 0;
  long minors = 0, majors = 0, misconducts = 0, pim = 0, plusMinus = 0;
  long hits = 0, blocks = 0, takeaways = 0, giveaways = 0, missed = 0, shifts = 0, fow = 0, fol = 0, psa = 0;
  long starts = 0, wins = 0, losses = 0, otl = 0, ga = 0, saves = 0, shutouts = 0;
};

bool IsForward(const Body& b) { return b.pos != Position::Defense && b.pos != Position::Goalie; }
bool IsGoalie(const Body& b) { return b.pos == Position::Goalie; }
double Hours(const Body& b) { return static_cast<double>(b.toi) / 3600.0; }
long Round(double v) { return static_cast<long>(league::RoundHalfEven(v)); }
double Clamp(double v, double lo, double hi) { return std::min(hi, std::max(lo, v)); }

// Splits total over the group by weight, with a limit per player; result i belongs to group[i].
// Weight and cap are called once per player in group order, so a weight that draws random numbers
// uses them up in a fixed sequence. Both are read before the caller stores a share, so they must
// depend on fields that are already filled.
template <class W, class C>
std::vector<long> Share(long total, const std::vector<Body*>& group, W weight, C cap) {
  std::vector<double> w;
  std::vector<long> c;
  for (const Body* b : group) {
    w.push_back(weight(*b));
    c.push_back(cap(*b));
  }
  return Apportion(total, w, c);
}

// Effectively no limit: the team totals shared with it stay far below a million. Faceoffs, for
// example, reach about 57 * 82 * 1.04 = 4861 in an 82-game season.
const auto NoCap = [](const Body&) { return 1000000L; };

// Team records and totals, every league total from the era row.
std::vector<TeamPlan> PlanTeams(int teams, long games, const league::EraRecord& era, BuilderRandom& rnd) {
  // Each league total is fixed first and then apportioned, so team figures add up to the era's
  // level however strong or weak the drawn teams are.
  std::vector<TeamPlan> plan(static_cast<std::size_t>(teams));
  // Counts a game twice, once for each side: 24 teams with 82 games give 1968 team-games. Goals
  // are per team-game, while penalty minutes cover both sides and are halved below.
  const double teamGames = static_cast<double>(teams) * static_cast<double>(games);
  const long goals = Round(teamGames * era.GoalsPerGamePro);
  // Goals are the part of the shots that was not saved: 6000 goals at a save percentage of 91 give
  // 6000 / 0.09 = 66667 shots. MakeSeason refuses a percentage of 100, which would divide by zero
  // here.
  const long shots = Round(static_cast<double>(goals) / (1.0 - era.SavePctPro / 100.0));
  // Two assists a goal is the ceiling here and in the team caps below, so the caps together can
  // hold the league total.
  const long assists = std::min(2 * goals, Round(static_cast<double>(goals) * era.AssistsPerGoalPro));
  const long pim = Round(teamGames * era.PimPerGamePro / 2.0);
  const double chancesPerGame = era.PimPerGamePro / 2.0 * ChancesPerPimPerGame;
  const long ppg = std::min(Round(0.35 * static_cast<double>(goals)),
                            Round(teamGames * chancesPerGame * era.PowerPlayPctPro / 100.0));
  const long shg = Round(static_cast<double>(goals) * ShortHandedGoalShare);

  std::vector<double> gfw, gaw, sfw, saw, pimw;
  for (auto& t : plan) {
    t.offense = rnd.Normal();
    t.defense = rnd.Normal();
    // A strength of +1 raises the weight by 8 percent. The floor of 0.5 keeps an extreme draw from
    // making a weight tiny or negative.
    gfw.push_back(std::max(0.5, 1 + 0.08 * t.offense));
    // A better defence means fewer goals against, hence the minus sign.
    gaw.push_back(std::max(0.5, 1 - 0.08 * t.defense));
    sfw.push_back(std::max(0.5, 1 + 0.04 * t.offense + 0.03 * rnd.Normal()));
    saw.push_back(std::max(0.5, 1 - 0.04 * t.defense + 0.03 * rnd.Normal()));
    pimw.push_back(std::max(0.5, 1 + 0.15 * rnd.Normal()));
  }
  // Both splits start from the same total, so goals for and goals against agree over the league.
  const auto gf = Apportion(goals, gfw), ga = Apportion(goals, gaw);
  // Shots beyond the goals, so every team's shots hold its goals.
  const auto sf = Apportion(shots - goals, sfw), sa = Apportion(shots - goals, saw);
  const auto pims = Apportion(pim, pimw);
  std::vector<double> winw, goalw;
  std::vector<long> gamesCap, assistCap, ppCap;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    TeamPlan& t = plan[i];
    t.gf = gf[i];
    t.ga = ga[i];
    t.sf = gf[i] + sf[i];
    t.sa = ga[i] + sa[i];
    t.pim = pims[i];
    // A team's win weight is its goals for squared over the sum of both squares: 250 for and 200
    // against give 62500 / 102500 = 0.61. Without goals on either side it falls back to 0.5.
    const double f = static_cast<double>(t.gf) * static_cast<double>(t.gf);
    const double a = static_cast<double>(t.ga) * static_cast<double>(t.ga);
    winw.push_back(f + a > 0 ? f / (f + a) : 0.5);
    goalw.push_back(static_cast<double>(t.gf));
    gamesCap.push_back(games);
    assistCap.push_back(2 * t.gf);
    // At most half of a team's goals may come on the power play. The integer halves can add up to
    // slightly less than half the league's goals, so the total is limited to their sum before it
    // is shared out.
    ppCap.push_back(t.gf / 2);
  }
  // A game has one winner, so the wins come to half the team-games; the cap keeps a team from
  // winning more games than it plays.
  const auto wins = Apportion(static_cast<long>(teamGames) / 2, winw, gamesCap);
  const auto ast = Apportion(assists, goalw, assistCap);
  const auto pp = Apportion(std::min(ppg, std::accumulate(ppCap.begin(), ppCap.end(), 0L)), goalw, ppCap);
  std::vector<long> shCap;
  // Short-handed goals come out of what the power play left, so the two kinds together stay within
  // the team's goals.
  for (std::size_t i = 0; i < plan.size(); ++i) shCap.push_back(plan[i].gf - pp[i]);
  const auto sh = Apportion(std::min(shg, std::accumulate(shCap.begin(), shCap.end(), 0L)), goalw, shCap);

  // Power-play goals against are estimated from the league-wide share rather than apportioned, so
  // they match the power-play goals scored only approximately. They serve the plus-minus
  // calculation.
  const double ppAgainstShare = goals > 0 ? static_cast<double>(ppg) / static_cast<double>(goals) : 0;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    TeamPlan& t = plan[i];
    t.wins = wins[i];
    // Between 14 and 26 percent of the games not won are lost in overtime, and the losses take the
    // remainder. With 82 games, 40 wins and a draw of 0.2, 42 * 0.2 rounds to 8 overtime losses
    // and leaves 34 losses.
    t.otl = Round(static_cast<double>(games - t.wins) * rnd.Uniform(0.14, 0.26));
    t.losses = games - t.wins - t.otl;
    t.assists = ast[i];
    t.ppg = pp[i];
    t.shg = sh[i];
    t.ppgAgainst = Round(static_cast<double>(t.ga) * ppAgainstShare);
    // A shutout is counted as a win here, so the wins limit it; the goalies' share later relies on
    // that.
    t.shutouts = std::min(t.wins, Round(static_cast<double>(games) * ShutoutsPerGame * rnd.Uniform(0.4, 1.6)));
    t.majors = Round(static_cast<double>(games) * era.FightsPerGame * rnd.Uniform(0.6, 1.4));
    t.misconducts = Round(static_cast<double>(games) * MisconductsPerGame * rnd.Uniform(0.5, 1.5));
    t.faceoffs = Round(static_cast<double>(games) * FaceoffsPerGame * rnd.Uniform(0.96, 1.04));
    t.faceoffShare = Clamp(0.5 + 0.02 * rnd.Normal(), 0.44, 0.56);
    t.ppSeconds = Round(static_cast<double>(games) * chancesPerGame * SecondsPerPowerPlay * rnd.Uniform(0.9, 1.1));
    t.shSeconds = Round(static_cast<double>(games) * chancesPerGame * SecondsPerPowerPlay * rnd.Uniform(0.9, 1.1));
  }
  return plan;
}

// The talents are drawn for every position, used or not. The last draw happens for wingers alone,
// because a centre settles the condition early and the others fail IsForward, so the number of
// draws depends on the position.
Body NewBody(Position pos, int team, bool freeAgent, BuilderRandom& rnd) {
  Body b;
  b.pos = pos;
  b.team = team;
  b.freeAgent = freeAgent;
  b.off = rnd.Normal();
  b.def = rnd.Normal();
  b.pass = rnd.Normal();
  b.shoot = rnd.Normal();
  b.tough = rnd.Normal();
  b.goalie = rnd.Normal();
  if (freeAgent) {
    // Released during the season: the weaker players.
    b.off -= 1.0;
    b.def -= 0.6;
    b.goalie -= 1.0;
  }
  b.takesFaceoffs = pos == Position::Center || (IsForward(b) && rnd.Chance(0.15));
  return b;
}

// Positions of a roster: 2 or 3 goalies, about a third of the skaters on
// defence, the forwards spread over the three forward positions.
std::vector<Position> RosterPositions(int players, BuilderRandom& rnd) {
  // The chance is drawn only for rosters of 24 or more; smaller ones get two goalies without using
  // a random number.
  const int goalies = players >= 24 && rnd.Chance(0.5) ? 3 : 2;
  const int skaters = players - goalies;
  // With 26 players and 2 goalies, 24 * 0.35 = 8.4 gives 8 defencemen and 16 forwards. The minimum
  // takes effect for small rosters, so that a full defence can dress.
  const int defense = std::max(DefenseDressed, static_cast<int>(Round(skaters * 0.35)));
  const int forwards = skaters - defense;
  std::vector<Position> out;
  const Position cycle[] = {Position::Center, Position::LeftWing, Position::RightWing};
  for (int i = 0; i < forwards; ++i) out.push_back(cycle[i % 3]);
  for (int i = 0; i < defense; ++i) out.push_back(Position::Defense);
  for (int i = 0; i < goalies; ++i) out.push_back(Position::Goalie);
  return out;
}

Position FreeAgentPosition(int i, BuilderRandom& rnd) {
  // Of eight free agents in a row one is a goalie, two are defencemen and five are forwards; 24 of
  // them give 3, 6 and 15. Only the forwards use a draw.
  if (i % 8 == 7) return Position::Goalie;
  if (i % 8 == 2 || i % 8 == 5) return Position::Defense;
  const Position f[] = {Position::Center, Position::LeftWing, Position::RightWing};
  return f[rnd.Int(0, 2)];
}

// Ranks a group best first by the talent its position is picked for.
template <class Key>
void RankGroup(std::vector<Body*>& g, Key key) {
  // Stable, so players with equal keys keep the order in which they were created and the ranks
  // stay reproducible.
  std::stable_sort(g.begin(), g.end(), [&](const Body* a, const Body* b) { return key(*a) > key(*b); });
  for (std::size_t i = 0; i < g.size(); ++i) g[i]->rank = static_cast<int>(i);
}

// One team's season handed out to the players who played it.
void PlayTeamSeason(const TeamPlan& t, long games, std::vector<Body*> members, BuilderRandom& rnd) {
  // The steps below build on each other: games, ice time, special teams, then goals, assists and
  // their subdivisions, then penalties and goalie results. The members include the free agents
  // this team released, so their figures count towards the team's totals.
  std::vector<Body*> fw, de, go, sk;
  for (Body* b : members) (IsGoalie(*b) ? go : IsForward(*b) ? fw : de).push_back(b);
  RankGroup(fw, [](const Body& b) { return b.off + 0.35 * b.def; });
  RankGroup(de, [](const Body& b) { return b.def + 0.5 * b.off; });
  RankGroup(go, [](const Body& b) { return b.goalie; });
  // Forwards first, then defencemen, each in rank order; shares computed over sk must be written
  // back in this same order.
  sk = fw;
  sk.insert(sk.end(), de.begin(), de.end());
  const double g = static_cast<double>(games);

  // Games: the regulars most nights (some miss weeks injured), the extras now
  // and then, a released player for part of the season.
  auto gamesWeight = [&](int regulars) {
    return [&rnd, regulars](const Body& b) {
      // One draw at a time, in this order, so a seed gives the same league
      // whatever order a compiler evaluates operands in.
      double w;
      // A regular starts near a full season, and in 18 percent of cases loses part of it to
      // injury. These are weights, not games: the final numbers depend on the rest of the group.
      if (b.rank < regulars) {
        w = rnd.Uniform(0.82, 1.0);
        if (rnd.Chance(0.18)) w *= rnd.Uniform(0.45, 0.85);
      } else {
        w = rnd.Uniform(0.06, 0.4);
      }
      return b.freeAgent ? 0.5 * w : w;
    };
  };
  // A released player can have at most 45 percent of the season, 37 of 82 games, but at least one.
  auto gamesCap = [&](const Body& b) { return b.freeAgent ? std::max(1L, Round(0.45 * g)) : games; };
  // Writes share i into the chosen field of player i, so grp must be the group the shares were
  // computed for.
  auto give = [](const std::vector<Body*>& grp, const std::vector<long>& v, long Body::*field) {
    for (std::size_t i = 0; i < grp.size(); ++i) grp[i]->*field = v[i];
  };
  give(fw, Share(ForwardsDressed * games, fw, gamesWeight(ForwardsDressed), gamesCap), &Body::gp);
  give(de, Share(DefenseDressed * games, de, gamesWeight(DefenseDressed), gamesCap), &Body::gp);

  // Minutes: by line and pair, five skaters on the ice all game.
  const double forwardMinutes[] = {18.5, 16.0, 13.8, 11.2};
  // The three pairs add up to 60 minutes, a full game for the two defence places; the four forward
  // lines come to 59.5. They act as proportions, since the shares below fix the actual totals.
  const double defenseMinutes[] = {23.0, 20.0, 17.0};
  // Rank / 3 gives the line: ranks 0 to 2 are the first, 9 to 11 the fourth. Forwards beyond the
  // twelfth count with 10 minutes.
  for (Body* b : fw)
    b->minutesPerGame = (b->rank < ForwardsDressed ? forwardMinutes[b->rank / 3] : 10.0) + 0.8 * rnd.Normal();
  for (Body* b : de)
    b->minutesPerGame = (b->rank < DefenseDressed ? defenseMinutes[b->rank / 2] : 15.5) + 0.8 * rnd.Normal();
  auto byMinutes = [](const Body& b) { return static_cast<double>(b.gp) * std::max(5.0, b.minutesPerGame); };
  // Three forwards for 3600 seconds a game are 885600 seconds over 82 games. A forward is limited
  // to 30 minutes a game and a defenceman to 35; overtime is not counted.
  give(fw, Share(Round(3 * 3600 * g), fw, byMinutes, [](const Body& b) { return b.gp * 1800; }), &Body::toi);
  give(de, Share(Round(2 * 3600 * g), de, byMinutes, [](const Body& b) { return b.gp * 2100; }), &Body::toi);

  // Special teams: the best attackers on the power play, the best defenders
  // killing penalties.
  auto ppWeight = [](const Body& b) {
    // Squaring sharpens the difference: a talent of 1 weighs 3.24 times as much as a talent of 0.
    // The floor must be applied before the square, or a talent below -1.25 would turn negative and
    // gain weight again.
    return static_cast<double>(b.toi) * std::pow(std::max(0.05, 1 + 0.8 * b.off), 2);
  };
  auto shWeight = [](const Body& b) {
    return static_cast<double>(b.toi) * std::pow(std::max(0.05, 1 + 0.8 * b.def), 2);
  };
  auto ppCap = [](const Body& b) { return Round(0.35 * static_cast<double>(b.toi)); };
  // Subtracts the power-play time, so both special teams together stay within 35 percent of a
  // player's ice time. This requires pp to be handed out before sh.
  auto shCap = [](const Body& b) { return Round(0.35 * static_cast<double>(b.toi)) - b.pp; };
  // Three forwards and two defencemen share the power play, two and two the penalty kill, hence
  // the multipliers here and below.
  give(fw, Share(3 * t.ppSeconds, fw, ppWeight, ppCap), &Body::pp);
  give(de, Share(2 * t.ppSeconds, de, ppWeight, ppCap), &Body::pp);
  give(fw, Share(2 * t.shSeconds, fw, shWeight, shCap), &Body::sh);
  give(de, Share(2 * t.shSeconds, de, shWeight, shCap), &Body::sh);

  // Goalies: the starter most nights; every start is a decision. Their games
  // come before the points and penalties, which are shared by games.
  if (go.empty()) throw std::logic_error("a team without a goalie");
  // One start per game, so the starts add up to the season and the goalies' decisions can be taken
  // from them.
  const auto starts = Share(
      games, go,
      [&rnd](const Body& b) {
        const double w = b.rank == 0   ? rnd.Uniform(0.58, 0.72)
                         : b.rank == 1 ? rnd.Uniform(0.25, 0.38)
                                       : rnd.Uniform(0.02, 0.1);
        // A released goalie weighs at most 0.12, even if he ranks first in the group.
        return b.freeAgent ? std::min(w, rnd.Uniform(0.03, 0.12)) : w;
      },
      [games](const Body&) { return games; });
  for (std::size_t i = 0; i < go.size(); ++i) {
    Body& b = *go[i];
    b.starts = starts[i];
    long relief = b.rank == 0 ? rnd.Int(0, 1) : rnd.Int(0, 3);
    // A goalie without a start gets at least one relief appearance, so nobody ends the season
    // without a game.
    if (b.starts == 0) relief = std::max(1L, relief);
    b.gp = std::min(255L, b.starts + relief);
    // A start counts as a full 60 minutes. One draw of 15 to 40 minutes applies to all relief
    // games of a goalie: 50 starts and one relief game of 1200 seconds give 181200.
    b.toi = b.starts * 3600 + (b.gp - b.starts) * rnd.Int(900, 2400);
  }
  // Scoring.
  auto goalWeight = [](const Body& b) {
    const double talent = std::max(0.1, 1 + 0.55 * b.off + 0.25 * b.shoot);
    const double share = b.toi > 0 ? static_cast<double>(b.pp) / static_cast<double>(b.toi) : 0;
    // Defencemen score at 0.22 of a forward's rate, and power-play time raises the weight: 15
    // percent of the ice time gives a factor of 1.3.
    return static_cast<double>(b.toi) * talent * (IsForward(b) ? 1.0 : 0.22) * (1 + 2 * share);
  };
  // The limit of 255 is the most the record's byte can hold; capping here passes the excess to
  // teammates instead of cutting it off in FillStatLine.
  give(sk, Share(t.gf, sk, goalWeight, [](const Body& b) { return std::min(255L, 2 * b.gp); }), &Body::goals);
  std::vector<Body*> all = sk;
  all.insert(all.end(), go.begin(), go.end());
  auto assistWeight = [](const Body& b) {
    // Skaters are weighed by minutes, goalies by games, so a goalie with 60 games counts 36
    // against well over a thousand for a regular skater.
    if (IsGoalie(b)) return 0.6 * static_cast<double>(b.gp);
    const double talent = std::max(0.1, 1 + 0.5 * b.off + 0.3 * b.pass);
    return static_cast<double>(b.toi) / 60.0 * talent * (IsForward(b) ? 1.0 : 0.75);
  };
  give(all,
       Share(t.assists, all, assistWeight,
             [](const Body& b) { return IsGoalie(b) ? std::min(5L, b.gp) : std::min(299L, 3 * b.gp); }),
       &Body::assists);
  auto shotWeight = [](const Body& b) {
    return static_cast<double>(b.toi) * std::max(0.15, 1 + 0.35 * b.shoot + 0.2 * b.off) * (IsForward(b) ? 1.0 : 0.75);
  };
  // Goals are shots already, so only the remainder is shared out and a player's shots cannot fall
  // below his goals.
  const auto extraShots = Share(t.sf - t.gf, sk, shotWeight, NoCap);
  for (std::size_t i = 0; i < sk.size(); ++i) sk[i]->shots = sk[i]->goals + extraShots[i];

  // Builds a weight from points and the part of the ice time spent in the given situation: 50
  // points with 20 percent give 50 * 0.22 = 11. The added 0.02 gives scorers without such ice time
  // a small chance, while a player without points weighs nothing.
  auto onShare = [](long Body::*part) {
    return [part](const Body& b) {
      return static_cast<double>(b.goals + b.assists) *
             (b.toi > 0 ? static_cast<double>(b.*part) / static_cast<double>(b.toi) + 0.02 : 0.02);
    };
  };
  // Power-play, short-handed and empty-net goals are taken in this order, each limited to the
  // goals the earlier kinds left, so no goal is counted under two of them.
  give(sk, Share(t.ppg, sk, onShare(&Body::pp), [](const Body& b) { return b.goals; }), &Body::ppg);
  give(sk, Share(t.shg, sk, onShare(&Body::sh), [](const Body& b) { return b.goals - b.ppg; }), &Body::shg);
  const long eng = std::min(t.gf - t.ppg - t.shg, Round(static_cast<double>(t.gf) * EmptyNetGoalShare));
  give(sk,
       Share(
           eng, sk, [](const Body& b) { return static_cast<double>(b.goals); },
           [](const Body& b) { return b.goals - b.ppg - b.shg; }),
       &Body::eng);
  // Fifty power-play goals give 85 power-play assists. Short-handed assists follow from what is
  // left, at most one per short-handed goal.
  const long ppa = std::min(t.assists, Round(static_cast<double>(t.ppg) * PowerPlayAssistsPerGoal));
  give(all, Share(ppa, all, onShare(&Body::pp), [](const Body& b) { return std::min(255L, b.assists); }), &Body::ppa);
  const long sha = std::min(t.assists - ppa, t.shg);
  give(all, Share(sha, all, onShare(&Body::sh), [](const Body& b) { return std::min(255L, b.assists - b.ppa); }),
       &Body::sha);
  // One game winner per win, unless the team has fewer goals than wins.
  give(sk,
       Share(
           std::min(t.wins, t.gf), sk, [](const Body& b) { return static_cast<double>(b.goals); },
           [](const Body& b) { return b.goals; }),
       &Body::gwg);

  // Penalties: fighting majors and misconducts go to the tough ones, the
  // minors to everybody by ice time; the minutes add up to the team's.
  long majors = t.majors, misconducts = t.misconducts;
  // Drops misconducts first, then majors, until they fit the team's penalty minutes. With 100
  // minutes, 15 majors and 4 misconducts, 115 minutes shrink to 95 after two misconducts are
  // dropped.
  while (5 * majors + 10 * misconducts > t.pim && (majors > 0 || misconducts > 0))
    --(misconducts > 0 ? misconducts : majors);
  long rest = t.pim - 5 * majors - 10 * misconducts;
  // In that example 5 minutes remain, an odd number; giving up a major leaves 14 majors, 2
  // misconducts and 10 minutes, which are 5 minors and again 100 minutes in total.
  if (rest % 2 != 0) {  // minors come in twos: a major more or less evens the rest
    if (majors > 0) {
      --majors;
      rest += 5;
    } else if (rest >= 5) {
      ++majors;
      rest -= 5;
    }
  }
  long minors = rest / 2;
  // A goalie's minors are drawn game by game: a share by weight would round
  // every goalie's handful down to none.
  for (Body* b : go) {
    // Goalies draw before the skaters share what is left, at about 1.8 minors for 60 games.
    // Drawing stops once the team's minors are used up.
    b->minors = 0;
    for (long i = 0; i < b->gp && minors > 0; ++i)
      if (rnd.Chance(GoalieMinorsPerGame)) {
        ++b->minors;
        --minors;
      }
  }
  give(sk,
       Share(
           minors, sk,
           [](const Body& b) { return static_cast<double>(b.toi) / 60.0 * std::max(0.15, 1 + 0.5 * b.tough); },
           [](const Body&) { return 200L; }),
       &Body::minors);
  // The floor of 0 excludes players with a toughness of -0.3 or less. A toughness of 1 weighs
  // 1.69, one of 0 just 0.09, so a few players take most of the fights.
  give(sk,
       Share(
           majors, sk,
           [](const Body& b) { return static_cast<double>(b.gp) * std::pow(std::max(0.0, 0.3 + b.tough), 2); },
           [](const Body&) { return 100L; }),
       &Body::majors);
  give(sk,
       Share(
           misconducts, sk, [](const Body& b) { return static_cast<double>(b.gp) * std::max(0.05, 1 + 0.6 * b.tough); },
           [](const Body&) { return 50L; }),
       &Body::misconducts);
  // Worked out from the counts rather than shared separately, so a player's minutes agree with his
  // penalties; it needs all three kinds to be in place.
  for (Body* b : all) b->pim = 2 * b->minors + 5 * b->majors + 10 * b->misconducts;

  // Plus-minus: even-strength and short-handed goals for less those against,
  // five skaters on the ice, by even-strength time.
  const double teamPlusMinus = 5.0 * static_cast<double>((t.gf - t.ppg) - (t.ga - t.ppgAgainst));
  // Everything but power-play time counts as even time here, including the penalty kill, where a
  // goal scored also earns a plus.
  double evenTime = 0;
  for (const Body* b : sk) evenTime += static_cast<double>(b->toi - b->pp);
  for (Body* b : sk) {
    const double share = evenTime > 0 ? static_cast<double>(b->toi - b->pp) / evenTime : 0;
    // A share of the team's balance plus luck and defensive talent. The spread grows with the
    // square root of the games, 6.3 for 81 games; because of it the players' sum only comes near
    // the team's figure.
    b->plusMinus = Round(share * teamPlusMinus + 0.7 * std::sqrt(static_cast<double>(b->gp)) * rnd.Normal() +
                         0.04 * static_cast<double>(b->gp) * b->def);
  }

  // Counted events per hour on the ice.
  for (Body* b : sk) {
    const double h = Hours(*b);
    const bool f = IsForward(*b);
    // The base rates are per hour: a forward with 80 games of 17 minutes has 22.7 hours and about
    // 125 hits before toughness and luck.
    b->hits = Round(h * (f ? 5.5 : 4.8) * std::max(0.1, 1 + 0.5 * b->tough) * rnd.Uniform(0.8, 1.2));
    b->blocks = Round(h * (f ? 1.3 : 4.6) * std::max(0.2, 1 + 0.35 * b->def) * rnd.Uniform(0.8, 1.2));
    b->takeaways = Round(h * (f ? 2.2 : 1.4) * std::max(0.2, 1 + 0.3 * b->def + 0.2 * b->off) * rnd.Uniform(0.8, 1.2));
    b->giveaways = Round(h * (f ? 2.2 : 2.8) * rnd.Uniform(0.7, 1.3));
    b->missed = Round(static_cast<double>(b->shots) * rnd.Uniform(0.35, 0.6));
    // One shift for 44 seconds of a forward's ice time, or 50 of a defenceman's.
    b->shifts = Round(static_cast<double>(b->toi) / (f ? 44.0 : 50.0));
    b->psa = rnd.Chance(0.04) ? 1 : 0;
  }
  // Faceoffs: the centres take most of them.
  const auto fo = Share(
      t.faceoffs, fw,
      [](const Body& b) {
        const double w = static_cast<double>(b.toi);
        return b.pos == Position::Center ? w : b.takesFaceoffs ? 0.15 * w : 0.01 * w;
      },
      NoCap);
  for (std::size_t i = 0; i < fw.size(); ++i) {
    // The rate varies around the team's share, within 36 to 64 percent. The losses are the
    // remainder, so won and lost add up to the faceoffs handed out.
    const double pct = Clamp(t.faceoffShare + 0.035 * rnd.Normal() + 0.01 * fw[i]->off, 0.36, 0.64);
    fw[i]->fow = Round(static_cast<double>(fo[i]) * pct);
    fw[i]->fol = fo[i] - fw[i]->fow;
  }

  give(go,
       Share(
           t.wins, go, [](const Body& b) { return static_cast<double>(b.starts) * std::max(0.3, 1 + 0.12 * b.goalie); },
           [](const Body& b) { return std::min(255L, b.starts); }),
       &Body::wins);
  // Overtime losses come from the starts that were not won and plain losses are the rest, so wins
  // must be shared first: 55 starts with 30 wins and 6 overtime losses leave 19 losses.
  give(go,
       Share(
           t.otl, go, [](const Body& b) { return static_cast<double>(b.starts - b.wins); },
           [](const Body& b) { return std::min(255L, b.starts - b.wins); }),
       &Body::otl);
  for (Body* b : go) b->losses = b->starts - b->wins - b->otl;
  give(go,
       Share(
           t.ga, go, [](const Body& b) { return static_cast<double>(b.toi) * std::max(0.5, 1 - 0.1 * b.goalie); },
           NoCap),
       &Body::ga);
  // The save rate over this team's own shots against. The lower bound of 1 avoids dividing by zero
  // for a team that faced no shots.
  const double leagueSave = static_cast<double>(t.sa - t.ga) / static_cast<double>(std::max(1L, t.sa));
  give(go,
       Share(
           t.sa - t.ga, go,
           [leagueSave](const Body& b) {
             const double sv = Clamp(leagueSave + 0.004 * b.goalie, 0.85, 0.95);
             // The saves that belong to his goals against at this save rate: 100 goals at 0.91
             // give 100.5 * 0.91 / 0.09, about 1016. The added half goal gives a goalie without
             // goals against some saves, and the clamp keeps 1 - sv well away from zero.
             return (static_cast<double>(b.ga) + 0.5) * sv / (1 - sv);
           },
           NoCap),
       &Body::saves);
  give(go,
       Share(
           std::min(t.shutouts, t.wins), go, [](const Body& b) { return static_cast<double>(b.wins); },
           [](const Body& b) { return b.wins; }),
       &Body::shutouts);
}

// Each team's players rated as the ratings generator rates a loaded team:
// from their real statistics, by the league's shots and the team's own
// (the boxes' figures to one decimal), with the era row's averages; the
// free agents with the team they played for.
void RateTeams(std::vector<GeneratedPlayer>& generated, const std::vector<TeamPlan>& plan, long games,
               int seasonYear, const league::EraRecord& era) {
  // Returns the given row for whatever year is asked, by reference, so era must outlive the
  // lookup.
  const players::EraLookup eraRow = [&era](int) -> const league::EraRecord& { return era; };
  long long leagueShots = 0;
  for (const TeamPlan& t : plan) leagueShots += t.sf;
  const double teamGames = static_cast<double>(plan.size()) * static_cast<double>(games);
  for (std::size_t t = 0; t < plan.size(); ++t) {
    players::RatingTeam team;
    team.CurrentTeam = static_cast<int>(t) + 1;
    team.Era = eraRow;
    for (GeneratedPlayer& g : generated) {
      if (g.TeamIndex != static_cast<int>(t)) continue;
      league::PlayerRecord& p = g.Record;
      const league::StatLine& s = p.SeasonStats[league::StatSetReal];
      // As the team loader works them out: minutes a game, penalty minutes
      // per 60 minutes.
      const double perGame = static_cast<double>(s.TimeOnIce) / 60.0 / std::max(1, static_cast<int>(s.GamesPlayed));
      // The added 0.1 avoids dividing by zero for a player without ice time: 82 penalty minutes in
      // 1400 minutes give 3.51 per 60.
      const double pim60 = s.PenaltyMinutes / (s.GamesPlayed * perGame + 0.1) * 60;
      p.TeamCode = static_cast<Integer>(team.CurrentTeam);
      // The slot points into generated, which must not grow or be reordered until the ratings have
      // run.
      team.Slots.push_back({&p, perGame, pim60});
    }
    players::RatingAverages a = players::DefaultAverages(seasonYear, league::TeamKindPro, eraRow);
    // Rounded to one decimal: 60000 shots over 1968 team-games are 30.49 and become 30.5. The
    // league value also stands in when a team's own figure cannot be worked out.
    a.LeagueShots = std::round(static_cast<double>(leagueShots) / teamGames * 10) / 10;
    a.TeamShots = players::ShotsPerGame(plan[t].sf, static_cast<double>(games)).value_or(a.LeagueShots);
    a.TeamShotsAllowed = players::ShotsPerGame(plan[t].sa, static_cast<double>(games)).value_or(a.LeagueShots);
    if (const std::string problem = players::ValidateAverages(a); !problem.empty())
      throw std::invalid_argument("the era row of " + std::to_string(seasonYear) + " cannot rate players: " + problem);
    players::RunRatings(team, players::ComputeTeamFigures(team), a, players::RatingChoices{});
    // The team code is set just for the rating; afterwards it is 0 again for roster players and
    // free agents alike, and TeamIndex tells whom a player played for.
    for (players::RatingSlot& slot : team.Slots) slot.Player->TeamCode = 0;
  }
}

// Values outside a field's range stop at its limit instead of wrapping around: 300 would be stored
// as 255, not 44. The ice times are converted without such a limit.
void FillStatLine(const Body& b, league::StatLine& s) {
  auto byte = [](long v) { return static_cast<Byte>(std::clamp(v, 0L, 255L)); };
  auto integer = [](long v) { return static_cast<Integer>(std::clamp(v, -32768L, 32767L)); };
  s.GamesPlayed = byte(b.gp);
  s.Goals = byte(b.goals);
  s.Assists = integer(b.assists);
  s.PlusMinus = integer(b.plusMinus);
  s.PenaltyMinutes = integer(b.pim);
  s.TimeOnIce = static_cast<Long>(b.toi);
  s.PowerPlayTimeOnIce = static_cast<Long>(b.pp);
  s.ShortHandedTimeOnIce = static_cast<Long>(b.sh);
  s.Shifts = integer(b.shifts);
  s.ShotsOnGoal = integer(b.shots);
  s.PowerPlayGoals = byte(b.ppg);
  s.PowerPlayAssists = byte(b.ppa);
  s.ShortHandedGoals = byte(b.shg);
  s.ShortHandedAssists = byte(b.sha);
  s.FaceoffsWon = integer(b.fow);
  s.FaceoffsLost = integer(b.fol);
  s.GameWinningGoals = byte(b.gwg);
  s.MissedShots = integer(b.missed);
  s.PenaltyShotAttempts = byte(b.psa);
  s.Giveaways = integer(b.giveaways);
  s.EmptyNetGoals = byte(b.eng);
  s.Hits = integer(b.hits);
  s.BlockedShots = integer(b.blocks);
  s.Takeaways = integer(b.takeaways);
  // Skaters keep the record's initial values in these fields.
  if (IsGoalie(b)) {
    s.GoalsAgainst = integer(b.ga);
    s.Wins = byte(b.wins);
    s.Losses = byte(b.losses);
    s.OvertimeLosses = byte(b.otl);
    s.Saves = integer(b.saves);
    s.Shutouts = byte(b.shutouts);
  }
}

// Goalies' customary numbers first, skaters any other.
const int GoalieNumbers[] = {1, 29, 30, 31, 32, 33, 34, 35, 37, 39, 40, 41, 50, 70, 72, 80};

std::string PickUniform(bool goalie, std::set<int>& used, BuilderRandom& rnd) {
  std::vector<int> free;
  if (goalie)
    for (int n : GoalieNumbers)
      if (!used.count(n)) free.push_back(n);
  // Reached by skaters and by goalies whose customary numbers are all taken. The 97 numbers from 2
  // to 98 are more than the 50 players a team may have, so the pick has something to choose from;
  // number 1 is left to goalies.
  if (free.empty())
    for (int n = 2; n <= 98; ++n)
      if (!used.count(n) && n != 1) free.push_back(n);
  const int n = rnd.Pick(free);
  used.insert(n);
  return std::to_string(n);
}

void FillPerson(const Body& b, int seasonYear, NameMaker& names, std::set<int>* numbers, BuilderRandom& rnd,
                league::PlayerRecord& p) {
  const PersonName n = names.Next(rnd);
  p.FirstName = n.First;
  p.LastName = n.Last;
  p.ShortName = n.Last;
  p.SeasonYear = static_cast<Integer>(seasonYear);
  p.PlayerKind = "P";
  p.InactiveFlag = league::PlayerActive;
  // The spreads are drawn in separate statements so that their order does not depend on how an
  // expression is evaluated. A free agent's age varies more, around the same mean of 27.
  const double ageSpread = 4 * rnd.Normal();
  const double freeAgentSpread = b.freeAgent ? 1.5 * rnd.Normal() : 0;
  p.Age = static_cast<Byte>(std::clamp<long>(Round(27 + ageSpread + freeAgentSpread), 19, 39));

  SetPositionFlag(p, b.pos);
  // Adds second positions to the primary one: flag 2 is centre, 1 and 3 are the left and right
  // wing. Centres may gain either wing, wingers the opposite one.
  if (IsForward(b)) {
    if (b.takesFaceoffs) p.PositionFlags[2] = 1;
    if (b.pos == Position::Center && rnd.Chance(0.3)) p.PositionFlags[rnd.Chance(0.5) ? 1 : 3] = 1;
    if (b.pos != Position::Center && rnd.Chance(0.15)) p.PositionFlags[b.pos == Position::LeftWing ? 3 : 1] = 1;
  }

  // Height and weight; defencemen and goalies run taller.
  const double base = b.pos == Position::Defense ? 74 : b.pos == Position::Goalie ? 74.5 : 72.5;
  const int inches = static_cast<int>(std::clamp<long>(Round(base + 2 * rnd.Normal()), 67, 80));
  // Splits the total into feet and inches: 74 inches become 6 and 2.
  p.HeightFeet = static_cast<Byte>(inches / 12);
  p.HeightInches = static_cast<Byte>(inches % 12);
  // A defenceman of 74 inches starts from 190 + 13 + 7 = 210, before toughness and chance; the
  // result is held between 160 and 260.
  p.Weight = static_cast<Integer>(std::clamp<long>(
      Round(190 + (inches - 72) * 6.5 + (b.pos == Position::Defense ? 7 : 0) + 5 * b.tough + 6 * rnd.Normal()), 160,
      260));

  // Preferred side: wingers mostly on their own side, the rest either way.
  if (b.pos == Position::LeftWing)
    p.PreferredSide = rnd.Chance(0.9) ? 1 : 2;
  else if (b.pos == Position::RightWing)
    p.PreferredSide = rnd.Chance(0.9) ? 2 : 1;
  else if (b.pos == Position::Goalie)
    p.PreferredSide = 0;
  else
    p.PreferredSide = rnd.Chance(0.1) ? 0 : rnd.Chance(0.5) ? 1 : 2;

  // Available all season.
  p.StartMonth = 1;
  p.StartDay = 1;
  p.EndMonth = 12;
  p.EndDay = 31;

  // A free agent comes without a team's set and draws against this empty one, so his number may
  // repeat one worn on the team he left.
  std::set<int> own;
  p.UniformNumber = PickUniform(IsGoalie(b), numbers ? *numbers : own, rnd);
  p.UniformMarker = league::PlayerMarker::UniformMarker;
  p.NicknameMarker = league::PlayerMarker::NicknameMarker;  // no nickname

  // Shot aggressiveness "Real Life" in every situation, as the usage
  // defaults leave it: the loader derives the shooting weights before it
  // defaults a record, so a 0 here would rate the first game's shots.
  p.ShotAggressionOffensiveZone = p.ShotAggressionPenetrate = p.ShotAggressionDeflect = p.ShotAggressionRush = 3;
  p.UsageReserved1 = p.UsageReserved2 = p.UsageReserved3 = p.UsageReserved4 = 3;
  p.UsageDefaultsMarker = league::PlayerMarker::UsageDefaultsMarker;
}

}  // namespace

// Checks the shape and the era row before the first draw, so a refused call leaves the generator
// and the name maker untouched. RateTeams can still throw at the very end, when the row cannot
// rate players.
GeneratedSeason MakeSeason(const SeasonShape& shape, const league::EraRecord& era, BuilderRandom& rnd,
                           NameMaker& names) {
  if (shape.Teams < 1) throw std::invalid_argument("a season needs at least one team");
  if (shape.PlayersPerTeam < MinPlayersPerTeam || shape.PlayersPerTeam > 50)
    throw std::invalid_argument("players per team must lie between " + std::to_string(MinPlayersPerTeam) + " and 50");
  if (shape.FreeAgents < 0) throw std::invalid_argument("free agents cannot be negative");
  // The season behind the statistics has the era's number of games, at most 255 because games
  // played are stored in a byte.
  const long games = era.GamesPro;
  if (games < 1 || games > 255 || era.GoalsPerGamePro <= 0 || era.SavePctPro <= 0 || era.SavePctPro >= 100)
    throw std::invalid_argument("the era row of " + std::to_string(shape.SeasonYear) + " is incomplete");

  const std::vector<TeamPlan> plan = PlanTeams(shape.Teams, games, era, rnd);

  std::vector<Body> bodies;
  for (int t = 0; t < shape.Teams; ++t)
    for (Position pos : RosterPositions(shape.PlayersPerTeam, rnd)) bodies.push_back(NewBody(pos, t, false, rnd));
  // Free agents are dealt to the teams in a shuffled order: with 24 teams and 30 free agents each
  // team released one, and the first six in that order a second.
  std::vector<int> releasedBy(static_cast<std::size_t>(shape.Teams));
  for (int t = 0; t < shape.Teams; ++t) releasedBy[static_cast<std::size_t>(t)] = t;
  rnd.Shuffle(releasedBy);
  for (int i = 0; i < shape.FreeAgents; ++i)
    bodies.push_back(
        NewBody(FreeAgentPosition(i, rnd), releasedBy[static_cast<std::size_t>(i % shape.Teams)], true, rnd));

  for (int t = 0; t < shape.Teams; ++t) {
    std::vector<Body*> members;
    // Pointers into bodies are taken only now that the vector is complete; adding a player later
    // would invalidate them.
    for (Body& b : bodies)
      if (b.team == t) members.push_back(&b);
    PlayTeamSeason(plan[static_cast<std::size_t>(t)], games, members, rnd);
  }

  GeneratedSeason season;
  for (const TeamPlan& t : plan) {
    GeneratedTeamSeason s;
    s.Wins = static_cast<int>(t.wins);
    s.Losses = static_cast<int>(t.losses);
    s.OvertimeLosses = static_cast<int>(t.otl);
    s.GoalsFor = static_cast<int>(t.gf);
    s.GoalsAgainst = static_cast<int>(t.ga);
    season.Teams.push_back(s);
  }
  // One set of worn numbers per team keeps the numbers of its roster distinct.
  std::vector<std::set<int>> numbers(static_cast<std::size_t>(shape.Teams));
  for (const Body& b : bodies) {
    GeneratedPlayer g;
    g.Primary = b.pos;
    g.TeamIndex = b.team;
    g.FreeAgent = b.freeAgent;
    league::PlayerRecord& p = g.Record;
    FillPerson(b, shape.SeasonYear, names, b.freeAgent ? nullptr : &numbers[static_cast<std::size_t>(b.team)], rnd, p);
    FillStatLine(b, p.SeasonStats[league::StatSetReal]);
    p.Fights[league::StatSetReal] = static_cast<Byte>(std::min(255L, b.majors));
    p.PenaltyMarker = league::PlayerMarker::PenaltyMarker;
    // The three limits equal the caps used when the penalties were shared out, so the counts stay
    // in step with the penalty minutes.
    p.MinorPenaltiesReal = static_cast<Byte>(std::min(200L, b.minors));
    p.MajorPenaltiesReal = static_cast<Byte>(std::min(100L, b.majors));
    p.MisconductsReal = static_cast<Byte>(std::min(50L, b.misconducts));
    p.SportsmanshipMarker = league::PlayerMarker::SportsmanshipMarker;
    p.ScoringChancesMarker = league::PlayerMarker::ScoringChancesMarker;
    p.GamesStarted = static_cast<Byte>(std::min(255L, b.starts));
    // Must stay last in the loop, since p refers to the record inside g.
    season.Players.push_back(std::move(g));
  }
  // The real penalty counts are in place: sportsmanship rates by them.
  RateTeams(season.Players, plan, games, shape.SeasonYear, era);
  return season;
}

}  // namespace tools
