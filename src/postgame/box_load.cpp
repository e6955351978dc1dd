/*
 * Brings a stored box back into memory, either as plain report lines or as a whole game that can
 * be played on. RestoreGameFromBox spreads the four records over the shared game, post-game,
 * program and team objects, going from game to side to player. ResumeHaltedGame wraps it in a
 * fixed order: check the file, load both teams, set a new game's start values, restore, rebuild
 * the line index, then choose units. Later steps overwrite earlier ones, so the order carries
 * meaning. Box tables are mostly indexed [slot, side] while the game's are (side, slot), so many
 * copies swap the two indexes.
 */
#include "postgame/box_load.h"

#include <filesystem>

#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/lineups/lineups.h"
#include "engine/state_screen.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "postgame/postgame_state.h"
#include "teams/lines/line_members_version.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

using league::RTrim;

// Two overloads let the callers stay the same whether the target field is one int or a by-side
// array. For an int the plain function is preferred over the template.
[[maybe_unused]] void SetDecisionSlot(int& slot, int value) { slot = value; }
template <class Sides>
void SetDecisionSlot(Sides& bySide, int value) {
  // The box keeps one slot without a side. It goes to side 1 and side 2 is cleared, so no slot of
  // an earlier game stays there.
  bySide[1] = value;
  bySide[2] = 0;
}

// Widens the packed 38-byte line into a stat line by plain assignment, so it replaces the old
// values and may be repeated. AddToSeason is the adding counterpart.
void RestoreGameLine(league::StatLine& s, const BoxPlayerLine& l) {
  s.GamesPlayed = l.GamesPlayed;
  s.StatReserved = l.GameCountB;
  s.Goals = l.Goals;
  s.Assists = l.Assists;
  // The byte holds plus-minus raised by 20 so that negative values fit: a stored 17 gives -3, a
  // stored 20 gives 0.
  s.PlusMinus = static_cast<league::Integer>(l.PlusMinus - 20);
  s.PenaltyMinutes = l.PenaltyMinutes;
  s.TimeOnIce = l.TimeOnIce;
  s.PowerPlayTimeOnIce = l.PowerPlayTime;
  s.ShortHandedTimeOnIce = l.ShorthandedTime;
  s.Shifts = l.Shifts;
  s.ShotsOnGoal = l.ShotsOnGoal;
  s.PowerPlayGoals = l.PowerPlayGoals;
  s.PowerPlayAssists = l.PowerPlayAssists;
  s.ShortHandedGoals = l.ShorthandedGoals;
  s.ShortHandedAssists = l.ShorthandedAssists;
  s.FaceoffsWon = l.FaceoffsWon;
  s.FaceoffsLost = l.FaceoffsLost;
  s.GameWinningGoals = l.GameWinningGoals;
  s.MissedShots = l.MissedShots;
  s.PenaltyShotAttempts = l.PenaltyShotAttempts;
  s.PenaltyShotGoals = l.PenaltyShotGoals;
  s.Giveaways = l.Giveaways;
  s.EmptyNetGoals = l.EmptyNetGoals;
  s.Hits = l.Hits;
  s.BlockedShots = l.BlockedShots;
  s.Takeaways = l.Takeaways;
  s.GoalsAgainst = l.GoalsAgainst;
  s.PenaltyShotsFaced = l.PenaltyShotsFaced;
  s.PenaltyShotGoalsAgainst = l.PenaltyShotGoalsAllowed;
  s.Saves = l.Saves;
}

// The part of the game already played into the season line.
void AddToSeason(league::PlayerRecord& pl, const BoxFile& box, int slot, int side) {
  const BoxScoreRecord& r = box.Score;
  const BoxPlayerLine& l = r.Head.PlayerGameLine(slot, side);
  // Row 2 of a player's statistics is the season being added to; row 3 is the current game, filled
  // by RestorePlayer. Every call adds again, so a box may go through here only once per load of
  // the player. GamesPlayed is the one field of the line that is not added.
  league::StatLine& s = pl.SeasonStats[2];
  for (int k = 1; k <= 6; ++k) {
    AddTo(pl.ShotsByType(k, 2), r.Tail.PlayerGameTableA(slot, side, k));
    AddTo(pl.GoalsByType(k, 2), r.Tail.PlayerGameTableB(slot, side, k));
  }
  AddTo(s.StatReserved, l.GameCountB);
  AddTo(s.Goals, l.Goals);
  AddTo(s.Assists, l.Assists);
  AddTo(s.PenaltyMinutes, l.PenaltyMinutes);
  AddTo(s.TimeOnIce, l.TimeOnIce);
  AddTo(s.PowerPlayTimeOnIce, l.PowerPlayTime);
  AddTo(s.ShortHandedTimeOnIce, l.ShorthandedTime);
  AddTo(s.Shifts, l.Shifts);
  AddTo(s.ShotsOnGoal, l.ShotsOnGoal);
  AddTo(s.PowerPlayGoals, l.PowerPlayGoals);
  AddTo(pl.PowerPlayShots[2], r.Tail.PlayerGameWordA(slot, side));
  AddTo(s.PowerPlayAssists, l.PowerPlayAssists);
  AddTo(s.ShortHandedGoals, l.ShorthandedGoals);
  AddTo(s.ShortHandedAssists, l.ShorthandedAssists);
  AddTo(s.FaceoffsWon, l.FaceoffsWon);
  AddTo(s.FaceoffsLost, l.FaceoffsLost);
  AddTo(s.GameWinningGoals, l.GameWinningGoals);
  AddTo(s.MissedShots, l.MissedShots);
  AddTo(s.PenaltyShotAttempts, l.PenaltyShotAttempts);
  AddTo(s.PenaltyShotGoals, l.PenaltyShotGoals);
  AddTo(s.Giveaways, l.Giveaways);
  AddTo(s.EmptyNetGoals, l.EmptyNetGoals);
  AddTo(s.Hits, l.Hits);
  AddTo(s.BlockedShots, l.BlockedShots);
  AddTo(s.Takeaways, l.Takeaways);
  // Taken from the restored game row and not from the box line, whose byte still carries the
  // offset of 20. With a stored 22 the game row holds 2, and 2 is added. RestoreSide must
  // therefore have run for this side before.
  AddTo(s.PlusMinus, pl.SeasonStats[3].PlusMinus);
  AddTo(s.GoalsAgainst, l.GoalsAgainst);
  AddTo(s.Saves, l.Saves);
  AddTo(s.PenaltyShotsFaced, l.PenaltyShotsFaced);
  AddTo(s.PenaltyShotGoalsAgainst, l.PenaltyShotGoalsAllowed);
  AddTo(pl.Misconducts[2], r.Head.Misconducts(slot, side));
  // The box keeps a game misconduct as its mark only: the penalty counted it there.
  AddTo(pl.GameMisconducts[2], r.Head.GameMisconduct(slot, side) == 1 ? 1 : 0);
  AddTo(pl.MinorPenalties[2], r.Head.MinorPenalties(slot, side));
  AddTo(pl.MajorPenalties[2], r.Head.MajorPenalties(slot, side));

  // What the game adds to the record as it happens, not at its end: fights,
  // a goalie's empty-net goals and run of saves, the on-ice attempts and
  // scoring chances. A fights or empty-net value above 3 counts for nothing.
  const int fights = r.Head.Fights(slot, side), emptyNet = box.Events.PlayerGameByteA(slot, side);
  // The limit drops the whole value instead of cutting it down: 3 is added as 3, 4 adds nothing.
  if (fights <= 3) AddTo(pl.Fights[2], fights);
  if (emptyNet <= 3) AddTo(pl.GoalieEmptyNetGoals[2], emptyNet);
  // Only a goalie with ice time is touched; one who sat out the game keeps his run of saves.
  if (pl.PositionFlags[5] == 1 && r.Head.TimeOnIce(slot, side) > 0) {
    // The saves after his last goal against; with no goal against the run
    // goes on from the games before.
    const int trailing = r.Tail.PlayerGameFlagC(slot, side);
    // With 2 goals against and 12 saves since the last one, the run becomes 12. With no goal
    // against and 25 saves, all 25 trailing, a run of 40 goes on to 65. A trailing count below the
    // saves also restarts the run, even when no goal against is recorded.
    if (l.GoalsAgainst > 0 || trailing < l.Saves)
      pl.SaveStreak = Clamp<league::Byte>(trailing);
    else
      AddTo(pl.SaveStreak, trailing);
  }
  const BoxTeamRecord& counts = box.Sides[side];
  // The on-ice tables count only when their record carries the marker; without it the season
  // counts stay as they are.
  if (counts.Marker99C == BoxMarker) {
    // Column 1 holds what happened for the player's side and column 2 what happened against it,
    // the same split RestoreGameFromBox uses for the game tables.
    for (int v = 1; v <= 2; ++v) {
      AddTo(pl.OnIceGoals[v], counts.SlotByteTableA(slot, v));
      AddTo(pl.OnIceShots[v], counts.PlayerByteTableA(slot, v));
      AddTo(pl.OnIceMissedShots[v], counts.SlotByteTableB(slot, v));
      AddTo(pl.OnIceBlockedShots[v], counts.PlayerByteTableB(slot, v));
    }
    AddTo(pl.ScoringChances, counts.PlayerScoringChances[slot]);
  }
}

// Fills row 3 of the player's own arrays and the game's per-slot tables for one roster slot. It
// writes into the player record already standing in GamePlayers and sets no name or team there, so
// the right roster has to be loaded first.
void RestorePlayer(const BoxFile& box, int side, int slot) {
  engine::GameState& g = engine::Game();
  PostgameState& p = Post();
  const BoxScoreHead& h = box.Score.Head;
  const BoxScoreTail& t = box.Score.Tail;
  league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
  auto& scratched = teams::Slots().Scratched(side, slot);

  pl.GoalieEmptyNetGoals[3] = box.Events.PlayerGameByteA(slot, side);
  // A value above 30 is not taken, and the player's present value stays.
  if (t.PlayerGameWordB(slot, side) <= 30) pl.GreatGames[3] = t.PlayerGameWordB(slot, side);
  g.PlayerGameFlagA(side, slot) = t.PlayerGameFlagA(slot, side);
  for (int k = 1; k <= 6; ++k) {
    pl.ShotsByType(k, 3) = t.PlayerGameTableA(slot, side, k);
    pl.GoalsByType(k, 3) = t.PlayerGameTableB(slot, side, k);
  }
  g.InjuryState(side, slot) = t.InjuryState(slot, side);
  g.SaveStreak(side, slot) = t.PlayerGameFlagC(slot, side);
  g.PlayedFlag(side, slot) = h.SuspensionImposed(slot, side);
  if (h.SuspensionImposed(slot, side) != 0) scratched = 1;
  p.PlayerGameFlagF(side, slot) = h.PlayerGameFlagF(slot, side);
  p.PlayerGameFlagE(side, slot) = h.PlayerGameFlagE(slot, side);
  pl.ConsecutiveGoalieGames[3] = h.GoalieGameFlag(slot, side);
  g.TimeOnIce(side, slot) = h.TimeOnIce(slot, side);
  g.ShiftSeconds(side, slot) = h.ShiftSeconds(slot, side);
  g.PowerPlaySeconds(side, slot) = h.PowerPlaySeconds(slot, side);
  g.ShorthandedSeconds(side, slot) = h.ShorthandedSeconds(slot, side);
  g.PenaltySeconds(side, slot) = h.PenaltySeconds(slot, side);
  g.MisconductSeconds(side, slot) = h.MisconductSeconds(slot, side);
  g.GameMisconduct(side, slot) = h.GameMisconduct(slot, side);
  g.InPenaltyBox(side, slot) = h.PenaltyFlagB(slot, side);
  g.JustPenalized(side, slot) = h.PenaltyFlagI(slot, side);
  g.ServesFullTime(side, slot) = h.PenaltyFlagG(slot, side);
  // Only 0 and 1 are accepted; anything higher is read as 0.
  g.StoppageWait(side, slot) = t.StoppageWait(slot, side) > 1 ? 0 : t.StoppageWait(slot, side);
  g.SubstituteAllowed(side, slot) = h.PenaltyFlagD(slot, side);
  g.PenaltyKind(side, slot) = h.PenaltyKind(slot, side);
  g.PenaltyFlagH(side, slot) = h.PenaltyFlagH(slot, side);
  g.MisconductThisGame(side, slot) = h.PenaltyCount(slot, side);
  g.Energy(side, slot) = h.Energy(slot, side);
  g.PenaltyFlagF(side, slot) = h.PenaltyFlagF(slot, side);
  pl.Fights[3] = h.Fights(slot, side) > 2 ? 0 : h.Fights(slot, side);
  if (h.PenaltyFlagF(slot, side) == 1) scratched = 1;
  RestoreGameLine(pl.SeasonStats[3], h.PlayerGameLine(slot, side));
  pl.PowerPlayShots[3] = t.PlayerGameWordA(slot, side);
  pl.MajorPenalties[3] = h.MajorPenalties(slot, side);
  pl.MinorPenalties[3] = h.MinorPenalties(slot, side);
  pl.Misconducts[3] = h.Misconducts(slot, side);
  // The raw mark is kept in the game table above, while the player's counter becomes 0 or 1: a
  // mark of 2 counts as no game misconduct here.
  pl.GameMisconducts[3] = h.GameMisconduct(slot, side) == 1 ? 1 : 0;
  // Derived from the three counters just restored, so it has to come after them. Two minors, one
  // major and one misconduct give 4; a game misconduct is not part of the sum.
  g.GamePenaltyCount(side, slot) = pl.MinorPenalties[3] + pl.MajorPenalties[3] + pl.Misconducts[3];
  pl.InjuryReturnMonth = h.InjuryReturnMonth(slot, side);
  pl.InjuryReturnDay = h.InjuryReturnDay(slot, side);
  scratched = h.Scratched(slot, side);
  // InactiveFlag is brought into line with the stored scratch mark. A mark of 0 clears only the
  // value PlayerInactive, so a player inactive for another reason keeps his flag.
  if (pl.InactiveFlag == league::PlayerInactive && scratched == 0) pl.InactiveFlag = 0;
  if (scratched == 1) pl.InactiveFlag = league::PlayerInactive;
}

// Restores what belongs to one side, then its 50 players. The team goals come first because the
// goals by manpower are checked against them.
void RestoreSide(const BoxFile& box, int side) {
  engine::GameState& g = engine::Game();
  PostgameState& p = Post();
  league::ProgramState& prog = league::Program();
  const BoxScoreHead& h = box.Score.Head;
  const BoxScoreTail& t = box.Score.Tail;
  g.StartingGoalie[side] = t.SideFlagC[side];
  prog.SideControl[side] = box.Score.SideControl[side];
  for (int k = 1; k <= 5; ++k) {
    // The letters cross over to the names: LineSetB holds the offense slots and LineSetA the
    // defense slots.
    g.ShadowOffenseSlot(side, k) = t.LineSetB(side, k);
    g.ShadowDefenseSlot(side, k) = t.LineSetA(side, k);
  }
  g.GoaliesUsed[side] = t.GoaliesUsed[side];
  for (int k = 1; k <= 3; ++k) g.GoalieSlots(side, k) = t.GoalieSlots(k, side);
  p.PlayerGameFlagD[side] = t.PlayerGameFlagD[side];
  prog.GameTeam[side] = h.Team[side];
  g.Goals[side] = h.Goals[side];
  g.ShootoutGoals[side] = h.ShootoutGoals[side];
  g.SkatersAtPlayStart[side] = h.SideValueA[side];
  g.StepValues[side] = h.StepValues[side];
  g.SideFlagA[side] = t.SideFlagA[side];
  g.StrategyOptionE[side] = h.StrategyOptionE[side];
  g.ZoneEntry[side] = h.ZoneEntry[side];
  g.Forecheck[side] = h.Forecheck[side];
  g.PkForecheck[side] = h.PkForecheck[side];
  g.StrategyOptionC[side] = h.StrategyOptionC[side];
  g.StrategyOptionD[side] = h.StrategyOptionD[side];
  g.StrategyOptionA[side] = h.StrategyOptionA[side];
  g.StrategyOptionB[side] = h.StrategyOptionB[side];
  g.GoalieSlot[side] = t.GoalieSlot[side];

  // The game's goals by manpower back into the team record.
  if (league::IsTeamNumber(h.Team[side])) {
    // The team number is used as an index here, hence the check around this block. Row 3 of the
    // goal tables is the current game.
    league::TeamRecord& team = league::Teams().LeagueTeams[h.Team[side]];
    // Neither value may exceed the side's goals, but they are handled differently. With 3 goals in
    // the game, a stored even-strength count of 5 is cut to 3, while a five-on-four count of 5 is
    // dropped to 0.
    team.GoalsFiveOnFive[3] = std::min<int>(t.EvenStrengthGoals[side], g.Goals[side]);
    team.GoalsFiveOnFour[3] = t.SituationGoals(side, 1) > g.Goals[side] ? 0 : t.SituationGoals(side, 1);
    // The order of this list is the file layout: entry 0 takes situation 2, and entry 8, the
    // penalty shots, takes situation 10. Moving an entry would put goals under the wrong manpower.
    league::Arr<league::Byte, 2, 3>* rest[] = {&team.GoalsFiveOnThree, &team.GoalsFourOnFour, &team.GoalsFourOnThree,
                                               &team.GoalsThreeOnThree, &team.GoalsThreeOnFour, &team.GoalsThreeOnFive,
                                               &team.GoalsFourOnFive,   &team.GoalsEmptyNet,    &team.GoalsPenaltyShot};
    for (int k = 0; k < 9; ++k) (*rest[k])[3] = t.SituationGoals(side, k + 2);
  }
  for (int k = 1; k <= 29; ++k) g.GoalScorers(side, k) = t.SlotByRowA(side, k);
  for (int k = 1; k <= 50; ++k) {
    g.BoxLines(k, side) = RTrim(h.PlayerMark(side, k).str());
    // The box holds ten shootout lines a side; entries 11 to 50 are emptied so that no line of an
    // earlier game remains.
    g.ShootoutLines(k, side) = k <= 10 ? league::Trim(h.ShootoutLines(side, k).str()) : "";
  }
  for (int pos = 1; pos <= 6; ++pos) g.OnIce(pos, side) = h.OnIce(pos, side);
  for (int k = 1; k <= 20; ++k) g.PeriodShots(side, k) = h.PeriodShots(k, side);
  for (int k = 1; k <= 10; ++k) g.PeriodGoals(side, k) = h.PeriodGoals(k, side);
  g.PenaltyMinutes[side] = h.PenaltyMinutes[side];
  g.FaceoffsWon[side] = h.FaceoffsWon[side];
  g.Hits[side] = h.Hits[side];
  g.PowerPlayChances[side] = h.PowerPlayChances[side];
  g.PowerPlayGoals[side] = h.PowerPlayGoals[side];
  g.TimeOfAttack[side] = h.TimeOfAttack[side];
  g.ShotsOnGoal[side] = h.ShotsOnGoal[side];
  g.MissedNet[side] = h.MissedNet[side];
  g.BlockedShots[side] = h.BlockedShots[side];
  // This counter and the two scoring chance values do not depend on the side, so the second pass
  // writes the same values again.
  g.GameCounterA = t.GameCounterA;
  g.ScoringChances[1] = t.ScoringChances[1];
  g.ScoringChances[2] = t.ScoringChances[2];
  // These are the units themselves, three players in table B and two in table A.
  // RebuildLineMembers later derives its reverse index from them.
  for (int n = 1; n <= 50; ++n) {
    for (int j = 1; j <= 3; ++j) g.LineChoiceB(j, side, n) = h.LineChoiceB(j, side, n);
    for (int j = 1; j <= 2; ++j) g.LineChoiceA(j, side, n) = h.LineChoiceA(j, side, n);
  }
  for (int slot = 1; slot <= 50; ++slot) RestorePlayer(box, side, slot);
}

}  // namespace

// Uses the quick read, since the report text sits in record 1. A refused or missing box gives an
// empty list with the reason in error, so an empty list alone does not tell a failure from a box
// without text.
std::vector<std::string> BoxReportLines(const std::string& name, std::string& error, bool quickLoad) {
  std::vector<std::string> lines;
  auto box = LoadBoxFile(name, error, true, quickLoad);
  if (!box) return lines;
  // The count comes from the file and is held to the 150 entries of the array; a negative count
  // gives no lines.
  const int count = std::clamp<int>(box->Score.Head.BoxTextCount, 0, 150);
  for (int k = 1; k <= count; ++k) lines.push_back(RTrim(box->Score.Head.BoxText[k].str()));
  return lines;
}

// Overwrites the shared state with the box. With addToSeason the game's numbers are also added to
// the players' season rows, so a second call with it on the same players would count the game
// twice.
void RestoreGameFromBox(const BoxFile& box, bool addToSeason) {
  engine::GameState& g = engine::Game();
  PostgameState& p = Post();
  league::ProgramState& prog = league::Program();
  const BoxScoreHead& h = box.Score.Head;
  const BoxScoreTail& t = box.Score.Tail;
  const BoxEventsRecord& e = box.Events;

  for (int side = 1; side <= 2; ++side) {
    g.SideSettingB[side] = t.SideSettingB[side] > 1 ? 1 : t.SideSettingB[side];
    g.SideSettingC[side] = t.SideSettingC[side] > 1 ? 1 : t.SideSettingC[side];
  }
  // The word is used only when the record carries its marker; otherwise no display is pending.
  g.PendingIceDisplay = e.Marker99B == BoxMarker ? e.GameWordA : 0;
  g.PlayCount = std::clamp<int>(e.EventCount, 0, BoxEventsHeld);
  // The log holds the stored count of entries (the next event goes after
  // them); a log too long for the box's texts keeps the texts in memory.
  g.ScoringPlayText.resize(static_cast<std::size_t>(g.PlayCount) + 1);
  // All or nothing: 290 events bring back every text, while 291 bring back none, not even the
  // first 290. The other columns are restored in both cases.
  const bool texts = g.PlayCount <= BoxEventTextsHeld;
  for (int k = 1; k <= g.PlayCount; ++k) {
    engine::EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(k)];
    row.Period = e.EventPeriod[k];
    row.Time = e.EventTime[k].str();
    row.Team = e.EventTeam[k].str();
    row.Strength = e.EventStrength[k].str();
    row.Kind = e.EventKind[k].str();
    if (texts) row.Text = e.EventText[k].str();
  }
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 10; ++k) {
      // The stored tables are [period, side] and turn round here. GoalieStatB is the one that
      // holds the power-play goals by period.
      g.SideTableD(side, k) = e.SideTableD(k, side);
      g.GoalieStatA(side, k) = e.GoalieStatA(k, side);
      g.PowerPlayGoalsByPeriod(side, k) = e.GoalieStatB(k, side);
      g.GoalieStatC(side, k) = e.GoalieStatC(k, side);
    }
  for (int k = 1; k <= 6; ++k) {
    g.AttackerSpot[k] = h.AttackerSpot[k];
    g.ShooterStars[k] = h.BoxByteTableA[k];
  }
  g.SideWordsB[0] = t.SideWordsB;
  p.GameWordG = t.GameWordG;
  p.GoalieWinCredit = h.GoalieWinCredit;
  p.GoalieLossCredit = h.GoalieLossCredit;
  g.PlayStep = t.PlayStep;
  p.SetupWordA = t.SetupWordA;
  for (int side = 1; side <= 2; ++side) {
    // ScoreDiffSetting carries the number of skaters on the ice, despite its name.
    g.SkatersOnIce[side] = t.ScoreDiffSetting[side];
    g.PlaySideTable[side] = t.PlaySideTable[side] > 1 ? 0 : t.PlaySideTable[side];
  }
  p.GwgScorer = h.GwgScorer;
  g.PlayCallValue = h.PlayCallValue;
  g.PlayBalance = h.PlayBalance;
  // Only the upper end is limited, so a negative value passes through.
  p.GameWordE = std::min<int>(h.GameWordE, 500);
  SetDecisionSlot(g.GoalieWinSlot, h.GoalieWinSlot);
  SetDecisionSlot(g.GoalieLossSlot, h.GoalieLossSlot);
  p.GoalieSlotC = h.GoalieSlotC;
  p.GameWordF = t.GameWordF;
  teams::Slots().InjuryText = RTrim(h.InjuryText.str());
  p.GameNoteText = RTrim(h.GameNoteText.str());
  g.EjectionText = RTrim(h.EjectionText.str());
  p.GameWordD = h.GameWordD;
  g.ShootoutRound = h.ShootoutTurn;
  // The program's current date becomes the date of the stored game, and the selected month follows
  // it.
  prog.SelectedMonth = prog.TodayMonth = h.GameMonth;
  prog.TodayDay = h.GameDay;
  prog.TodayYear = h.GameYear;
  g.Period = h.Period;
  g.ClockSeconds = h.ClockSeconds;
  g.IceState = RTrim(h.IceState.str());
  prog.GameType = h.GameType.str();
  g.PuckSide = h.PuckSide;
  g.OtherSide = h.OtherSide;
  p.GameWordC = std::min<int>(h.GameWordC, 10);
  g.GoalieOtLoss = h.OvertimeReached;
  for (int k = 1; k <= 3; ++k) {
    p.StarSlot[k] = h.StarSlot[k];
    p.StarSide[k] = h.StarSide[k];
  }
  g.TurnSide = h.PlayBoxSide;
  g.ShooterSlot = h.ShooterSlot;
  g.PlayResult = RTrim(h.PlayResult.str());
  g.PlayResultB = RTrim(h.PlayResultB.str());
  g.GameSuspensionText = league::Trim(h.GameSuspensionText.str());

  // The stored count may not run past the 30 lines held: a count of 40 gives 30.
  g.ScoringSummaryCount = std::min<int>(e.ScoringSummaryCount, BoxScoringLinesHeld);
  g.ScoringSummaryLines.clear();
  for (int k = 1; k <= g.ScoringSummaryCount; ++k) g.ScoringSummaryLines.push_back(e.ScoringSummaryLines[k].str());
  g.PenaltySummaryCount = std::min<int>(e.PenaltySummaryCount, BoxPenaltyLinesHeld);
  // This list starts with an empty entry, so penalty line k stands at index k. The scoring lines
  // have no such entry, and line k stands at index k - 1.
  g.PenaltySummaryLines.assign(1, "");
  for (int k = 1; k <= g.PenaltySummaryCount; ++k) g.PenaltySummaryLines.push_back(e.PenaltySummaryLines[k].str());

  // The schedule number means something only when the box is flagged as a schedule game; otherwise
  // no game is selected.
  prog.SelectedGame = 0;
  if (h.GameBoxFlag.str() == "Y"sv) {
    prog.GameBoxFlag = "Y";
    prog.SelectedGame = h.ScheduleGame;
  }
  prog.PlayoffGame = league::Trim(h.PlayoffGame.str());
  // Series, round and flag are zeroed unless the game is marked as a playoff game, so stray
  // numbers in the box cannot make it look like one.
  const bool playoff = prog.PlayoffGame == "Y"sv;
  prog.PlayoffSeries = playoff ? h.PlayoffSeries : 0;
  prog.PlayoffRound = playoff ? h.PlayoffRound : 0;
  prog.PlayoffFlags = playoff ? h.PlayoffFlag : 0;
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 9; ++k) p.SideTableE(side, k) = h.SideTableE(k, side);
  // The rush marks come back to the positions the store took them from.
  for (int k = 1; k <= 5; ++k) g.SlotFlagA[k] = h.SlotFlagA[k];
  for (int k = 4; k <= 5; ++k) g.SlotFlagB[k] = h.SlotFlagB[k];
  // Has to stand before the season part below, which reads the plus-minus that RestorePlayer
  // decodes into the game row.
  for (int side = 1; side <= 2; ++side) RestoreSide(box, side);

  if (addToSeason)
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 50; ++slot) {
        league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
        AddToSeason(pl, box, slot, side);
        g.TimeOnIce(side, slot) = h.TimeOnIce(slot, side);
      }

  // Every stored line comes back, whatever the count says.
  engine::ShownGame().BoxTeamWord = std::clamp<int>(box.Sides[1].PbpTextLineCount, 0, 2 * BoxPbpLinesPerSide);
  engine::ShownGame().PbpTextLines.clear();
  for (int k = 1; k <= 2 * BoxPbpLinesPerSide; ++k) {
    const int side = k <= BoxPbpLinesPerSide ? 1 : 2;
    engine::ShownGame().PbpTextLines.push_back(
        RTrim(box.Sides[side].PbpTextLinesStored[k - (side - 1) * BoxPbpLinesPerSide].str()));
  }
  for (int side = 1; side <= 2; ++side) {
    const BoxTeamRecord& r = box.Sides[side];
    // Without the marker the side's tables are left as they stand in memory, not zeroed.
    if (r.Marker99C != BoxMarker) continue;
    for (int slot = 1; slot <= 50; ++slot) {
      g.SlotByteTableA(side, slot) = r.SlotByteTableA(slot, 1);
      g.PlayerByteTableA(side, slot) = r.PlayerByteTableA(slot, 1);
      g.SlotByteTableB(side, slot) = r.SlotByteTableB(slot, 1);
      g.PlayerByteTableB(side, slot) = r.PlayerByteTableB(slot, 1);
      g.OnIceGoalsAgainst(side, slot) = r.SlotByteTableA(slot, 2);
      g.OnIceShotsAgainst(side, slot) = r.PlayerByteTableA(slot, 2);
      g.OnIceMissedAgainst(side, slot) = r.SlotByteTableB(slot, 2);
      g.OnIceBlockedAgainst(side, slot) = r.PlayerByteTableB(slot, 2);
      g.SideByteTableB(side, slot) = r.PlayerScoringChances[slot];
    }
  }
}

// Reads and checks a halted game without touching the shared state, so a refusal leaves the
// present game as it was. The extension is compared with exact case.
std::optional<BoxFile> ReadHaltedGame(const std::string& name, std::string& error) {
  const std::string hal = league::HaltedGameExtension;
  if (!name.ends_with(hal) || !IsBoxFileName(name)) {
    error = "\"" + name + "\" is not a saved game of this league.";
    return std::nullopt;
  }
  auto box = ReadBoxFile(name, error);
  if (!box) return std::nullopt;
  // Both numbers are checked here because ResumeHaltedGame hands them straight to LoadTeam.
  for (int side = 1; side <= 2; ++side)
    if (!league::IsTeamNumber(box->Score.Head.Team[side])) {
      error = "The saved game " + name + " names no team of this league.";
      return std::nullopt;
    }
  return box;
}

namespace {

// The line tables' reverse index of one side, from the restored units.
void RebuildLineMembers(int side) {
  // Turns the units round so that a slot and a unit give the player's position in it, or 0 for
  // none. If unit 4 of LineChoiceB holds slots 12, 7 and 19, LineMembers for slot 7 and unit 4
  // becomes 2. A slot listed twice in a unit keeps its last position.
  const engine::GameState& g = engine::Game();
  auto& slots = teams::Slots();
  // Every roster slot is cleared, so no unit of an earlier game survives.
  for (int slot = 0; slot <= 51; ++slot)
    for (int unit = 0; unit <= 30; ++unit) {
      slots.LineMembers(slot, side, unit) = 0;
      slots.LineMembersB(slot, side, unit) = 0;
    }
  // Choices come from the file and are used as an index, so a slot above 51 is skipped. An empty
  // choice of 0 passes and is written to row 0.
  auto inRoster = [](int slot) { return slot >= 0 && slot <= 51; };
  // Only units 1 to 30 have a place in the index, although the box holds 50 entries.
  for (int unit = 1; unit <= 30; ++unit) {
    for (int k = 1; k <= 3; ++k)
      if (inRoster(g.LineChoiceB(k, side, unit)))
        slots.LineMembers(g.LineChoiceB(k, side, unit), side, unit) = static_cast<league::Byte>(k);
    // The pairs of LineChoiceA go to LineMembersB, and the triples of LineChoiceB to LineMembers.
    for (int k = 1; k <= 2; ++k)
      if (inRoster(g.LineChoiceA(k, side, unit)))
        slots.LineMembersB(g.LineChoiceA(k, side, unit), side, unit) = static_cast<league::Byte>(k);
  }
  // The tables were written directly, so the change is announced once both are complete.
  teams::LineMembersChanged();
}

}  // namespace

// Returns false before any shared state is changed when the file cannot be used. After that point
// the steps build on one another and none of them reports a failure here.
bool ResumeHaltedGame(const std::string& name, std::string& error) {
  auto box = ReadHaltedGame(name, error);
  if (!box) return false;
  league::ProgramState& prog = league::Program();
  prog.GameInProgress = "Y";
  for (int side = 1; side <= 2; ++side) {
    prog.GameTeam[side] = box->Score.Head.Team[side];
    // The rosters must be in place before the restore, because RestorePlayer fills the loaded
    // player records.
    teams::LoadTeam(prog.GameTeam[side], side);
  }
  // A new game's start values first: what the box does not keep (the
  // league calibration, the rested players, the side the shootout favours)
  // is the play box's as in any game; then the game as it was stored.
  engine::InitNewGame();
  // Season adding is on, so the part already played counts in the season rows of the freshly
  // loaded teams.
  RestoreGameFromBox(*box, true);
  engine::GameState& g = engine::Game();
  for (int side = 1; side <= 2; ++side) RebuildLineMembers(side);
  // The units for the situation, then the players the box had on the ice.
  for (int side = 1; side <= 2; ++side) {
    // ApplyGamePlanAdjustments takes no side argument, so the side is set in the shared state
    // before the calls.
    prog.SideSlot = side;
    engine::SelectUnitsForSituation(side);
    engine::ApplyGamePlanAdjustments();
    // The restore had set these already. They are written again after the unit selection, so the
    // stored players stand whatever units were chosen.
    for (int position = 1; position <= 6; ++position) g.OnIce(position, side) = box->Score.Head.OnIce(position, side);
  }
  // The play positions are put back for the same reason, once both sides have their units.
  for (int k = 1; k <= 6; ++k) {
    g.AttackerSpot[k] = box->Score.Head.AttackerSpot[k];
    g.ShooterStars[k] = box->Score.Head.BoxByteTableA[k];
  }
  // A play parked for its Continue has nothing to continue after a restart.
  if (g.IceState.starts_with("CONTINUE")) g.IceState = "DEFENSE-ZONE";
  engine::ShownGame().ResumedGame = "Y";
  league::HaltLabels().ResumedFile = name;
  return true;
}

}  // namespace postgame
