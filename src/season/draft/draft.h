// The entry draft without its windows: the pool of unsigned players, their
// asking salaries, the eligibility limits, the computer general manager, the
// draft order and the pick loop. The draft register keeps its file layout: a
// round-by-round pick is held by a team 1..255 (one byte a cell), picks run
// 1..255 a round; teams above 255 sign through the manual draft.
#pragma once

#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "league/draft_file.h"
#include "league/player_record.h"
#include "league/rules_file.h"

namespace season {

inline constexpr int MaxOrderTeam = 255;  // the largest team a register cell holds
inline constexpr int MaxRoundPicks = 255;
inline constexpr int DraftModeManual = 1;
inline constexpr int DraftModeRoundByRound = 2;
inline constexpr int OrderStyleLoop = 1;
inline constexpr int OrderStyleStandard = 2;
inline constexpr int ManagerHuman = 0;
inline constexpr int ManagerComputer = 1;

// The players file as the draft sees it: Entries[n] is record n (entry 0
// empty), AgentSalary[n] its asking salary in thousands.
struct DraftPool {
  std::vector<league::PlayerRecord> Entries;
  std::vector<double> AgentSalary;
  int PlayerCount() const { return Entries.empty() ? 0 : static_cast<int>(Entries.size()) - 1; }
};

// The pool's name corrections, read from "draft-corrections.txt" of the
// program folder: a last name (trimmed, exact) in one season, and either
// "LW" (he plays left wing) or "LastName = full name" (the last and short
// names become the full name).
inline constexpr const char* DraftCorrectionsFileName = "draft-corrections.txt";
struct DraftCorrection {
  std::string LastName;
  int Season = 0;
  bool LeftWing = false;
  std::string FullLastName;  // when not LeftWing
};
// A missing file has none; a malformed one is a league::FileError.
std::vector<DraftCorrection> ReadDraftCorrections(const std::filesystem::path& path);
// Whether a correction changed p.
bool ApplyDraftCorrections(const std::vector<DraftCorrection>& table, league::PlayerRecord& p);

// Reads the whole players file into a pool, works out every salary and
// applies the name corrections. A record whose season year was repaired or
// whose name was corrected is written back to the players file.
DraftPool LoadAgents();

// The asking salary of a pool player (thousands), from the current
// statistics set (the share of the season from the real-life block).
// Repairs the season year in p: outside 1910..2050 it becomes 2008, and a
// later year without era games 2009 when the share is measured. The pool
// load leaves entries from 10000 on without a salary.
double SetAgentSalary(league::PlayerRecord& p);
// The season-year repair of a shown pool player (in memory): a year of
// 1900..2050 without era games becomes 2009.
void SetSalaryForFreeAgent(league::PlayerRecord& p);

// Re-expresses the Hitting rating of the listed seasons against Defense,
// once per record (HittingRescaleMarker 99).
void ConvertHittingRating(league::PlayerRecord& p);

// The rules' eight limits, every bound inclusive; minutes from the real-life
// time on ice in seconds / 60.
bool IsEligible(const league::RulesRecord& rules, const league::PlayerRecord& p);
// A limit as typed: its leading number, rounded half to even; 0 without one.
int EligibilityNumber(const std::string& text);
// A minimum below 0 or above the maximum becomes 0; then a maximum below 0
// becomes 0.
void RepairEligibilityRange(league::Integer& minimum, league::Integer& maximum);
// Repairs the four ranges of the rules (year, age, games, minutes).
void RepairEligibility(league::RulesRecord& rules);

// A team's established players, as loaded into team slot 1 (real-life
// games at least 30 + a die of 30, one die a player of the team): N, and
// the goalies, defencemen and forwards among them.
struct RosterTally {
  int N = 0, G = 0, D = 0, F = 0;
};
RosterTally TallyEstablished(int team);
// The general manager's preferences, 0..10 each.
struct ManagerPreferences {
  int Offense = 0, Defense = 0, Goaltending = 0;
};
// The computer general manager's score of one candidate: asking salary and
// a die, scaled by age, then by the roster's needs at his position.
long ScoreCandidate(const league::PlayerRecord& p, double agentSalary, const RosterTally& tally,
                    const ManagerPreferences& prefs);
// The best-scoring candidate (team code 999, eligible) of the pool, in entry
// order; 0 when none scores above 0.
int ChooseCandidate(const DraftPool& pool, const RosterTally& tally, const ManagerPreferences& prefs,
                    const league::RulesRecord& rules);
// The computer general manager's choice for team among the pool's
// candidates; 0 when none scores above 0. Loads the team into team slot 1
// (SideSlot 1, CurrentTeam the team) and tallies its roster there.
int ComputerSuggestPlayer(const DraftPool& pool, int team);

enum class PlaceResult { Placed, NoPlayer, NoTeam, FullRoster };
// Puts pool entry player on team: the team's first empty roster slot, else
// the first slot of a departed player without replay games. Writes the team
// record and the player at once; with no slot nothing is written.
PlaceResult PutPlayerOnTeam(DraftPool& pool, int player, int team);
// The message of a placing that failed ("" when placed).
std::string PlaceMessage(PlaceResult result, int team);

// Pool grid cells.
// " LW C RW" trimmed, "F" for all three forward flags, then " D", " G".
std::string PositionText(const league::PlayerRecord& p);
// A rating in tenths as "#0.0"; "10+" above 100.
std::string TenthsText(int tenths);
// Minutes a game, whole minutes shown with ".0"; "0.0" without games.
std::string AverageMinutesText(long seconds, int games);
// The stored salary (thousands) in currency units, grouped by thousands;
// empty for 0.
std::string SalaryText(long thousands);
// The "MinimumList" choice ("1000 Minutes", "30 Games", ...); another text
// sets no minimum.
bool PassesMinimum(const std::string& choice, const league::PlayerRecord& p);
// The header strip's sort: the first press on a column sorts it
// descending, further presses on it alternate.
struct HeaderSort {
  int SortColumn = 0;
  int SortDirection = 0;  // 1 ascending, 2 descending
  // Returns true for descending.
  bool Press(int column);
};

// The team draft report: the title, one line a pick the team holds in
// rounds 1..DraftRounds (" 3-14", then the player when the pick is made),
// then one " FA" line a manual signing.
std::vector<std::string> TeamDraftReport(const DraftPool& pool, int team);
// A pool report column's width in characters from its width in twips.
int ReportColumnWidth(int twips);

// The next open pick: rounds 1..DraftRounds, picks 1..255 in order.
struct OpenPick {
  int Team = 0, Round = 0, Pick = 0;
};
OpenPick FindOpenPick();

// The round and pick of the draft's current pick, shared by the draft
// window (the pick loop) and the draft order window (the cell last
// clicked); 0 = none.
struct DraftClock {
  int Round = 0;
  int Pick = 0;
};
DraftClock& CurrentDraftPick();

// What "Continue Draft" ended at.
struct DraftStop {
  // Complete: no open pick in rounds 1..DraftRounds, none at all too.
  enum Kind { Complete, HumanOnClock, Halted } Why = Complete;
  OpenPick At;
  std::string Message;  // for Complete and Halted
  // The last computer choice of the call (0: none found); Chose is false
  // when no computer team came on the clock.
  bool Chose = false;
  int Suggested = 0;
};
// Makes the computer teams' picks, saving the draft files before each
// search, until a human team is on the clock, the draft is complete, or a
// computer pick cannot be made (no candidate, full roster): the draft then
// stops at that pick with one message. found sees every open pick the
// search comes to, computer ones included, before it is made.
DraftStop ContinueDraft(DraftPool& pool, const std::function<void(const OpenPick&)>& found = {});

// "Draft": validates, places and records the pick (round-by-round: in the
// register, only at the team's open pick; with round or pick 0 the player
// is placed and the missing order reported; manual: in the signing log).
// Returns the message to show, "" when the pick was made.
std::string DraftSelectedPlayer(DraftPool& pool, int mode, int team, int player, int round, int pick);

// The message refusing a team above 255 a pick.
extern const char* const TeamAbovePickLimitMessage;
// Enters team at (round, pick) of the order; "" or the refusal.
std::string EnterOrderTeam(int team, int round, int pick);
// "Fill this selection for every round?": rounds 2..rounds get team at pick
// (Loop: even rounds at teamCount + 1 - pick) unless that pick was made.
void FillOrderEveryRound(int team, int pick, int rounds, int style, int teamCount);
// A random order of sortedTeams over all 35 rounds; teams above 255 are
// left out and named in the returned message ("" when none is).
std::string RandomDraftOrder(const std::vector<int>& sortedTeams, int style);
// Cancels the pick at (round, pick): the player off the roster of the team
// his team code names, back to the pool (999), the pick open again.
// Returns "" or why nothing changed.
std::string CancelPick(DraftPool& pool, int round, int pick);

}  // namespace season
