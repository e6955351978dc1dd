/*
 * Packs the game in hand into a BoxFile and stores it under a given name. SaveBoxScore checks the
 * name and the team numbers, then has BuildBox copy the game-wide values and call FillSide once
 * per side. The text comes from Post().BoxTextLines, so it must have been built for this game
 * beforehand. Storing is not purely a read: FillSide can reset a team's situation goals, and
 * SaveBoxScore shortens the live event count and sets the program's BoxFileName. Many tables swap
 * their indices on the way, side before slot in the game and slot before side in the box.
 */
#include "postgame/box_store.h"

#include <cstdio>

#include "engine/game_state.h"
#include "engine/state_screen.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "postgame/large_record.h"
#include "postgame/postgame_state.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

Byte B(long long v) { return Clamp<Byte>(v); }
Integer I(long long v) { return Clamp<Integer>(v); }



// Converts one player's line for this game to the box's form. FillSide passes entry 3 of
// SeasonStats; handing it another entry would store figures from outside this game.
BoxPlayerLine GameLine(const league::StatLine& s) {
  BoxPlayerLine l;
  l.GamesPlayed = s.GamesPlayed;
  l.GameCountB = s.StatReserved;
  l.Goals = s.Goals;
  l.Assists = B(s.Assists);
  // Stored with 20 added so that a negative rating fits an unsigned byte: -3 becomes 17 and +2
  // becomes 22. Whatever reads the field has to subtract 20 again.
  l.PlusMinus = B(s.PlusMinus + 20);
  l.PenaltyMinutes = B(s.PenaltyMinutes);
  l.TimeOnIce = I(s.TimeOnIce);
  l.PowerPlayTime = I(s.PowerPlayTimeOnIce);
  l.ShorthandedTime = I(s.ShortHandedTimeOnIce);
  l.Shifts = B(s.Shifts);
  l.ShotsOnGoal = B(s.ShotsOnGoal);
  l.PowerPlayGoals = s.PowerPlayGoals;
  l.PowerPlayAssists = s.PowerPlayAssists;
  l.ShorthandedGoals = s.ShortHandedGoals;
  l.ShorthandedAssists = s.ShortHandedAssists;
  l.FaceoffsWon = B(s.FaceoffsWon);
  l.FaceoffsLost = B(s.FaceoffsLost);
  l.GameWinningGoals = s.GameWinningGoals;
  l.MissedShots = B(s.MissedShots);
  l.PenaltyShotAttempts = s.PenaltyShotAttempts;
  l.PenaltyShotGoals = s.PenaltyShotGoals;
  l.Giveaways = B(s.Giveaways);
  l.EmptyNetGoals = s.EmptyNetGoals;
  l.Hits = B(s.Hits);
  l.BlockedShots = B(s.BlockedShots);
  l.Takeaways = B(s.Takeaways);
  l.GoalsAgainst = B(s.GoalsAgainst);
  l.PenaltyShotsFaced = s.PenaltyShotsFaced;
  l.PenaltyShotGoalsAllowed = s.PenaltyShotGoalsAgainst;
  l.Saves = B(s.Saves);
  return l;
}

// Fills the parts of the box that belong to one side, writing through references into the head and
// tail and directly into the event and team records. It does not check that the team number fits
// its byte; SaveBoxScore does that first.
void FillSide(BoxFile& box, int side) {
  const engine::GameState& g = engine::Game();
  const PostgameState& p = Post();
  const league::ProgramState& prog = league::Program();
  BoxScoreHead& h = box.Score.Head;
  BoxScoreTail& t = box.Score.Tail;
  const int team = prog.GameTeam[side];
  // A number that is no league team falls back to entry 0, so the reference stays valid and the
  // goals below are read from that entry. The reference is not const because the reset below
  // writes to the league's own record.
  league::TeamRecord& rec = league::Teams().LeagueTeams[league::IsTeamNumber(team) ? team : 0];

  t.SideFlagC[side] = B(g.StartingGoalie[side]);
  box.Score.SideControl[side] = prog.SideControl[side];
  t.GoalieSlot[side] = B(g.GoalieSlot[side]);
  h.TeamRecordText[side] = TeamRecordText(team);
  for (int k = 1; k <= 5; ++k) {
    t.LineSetB(side, k) = B(g.ShadowOffenseSlot(side, k));
    t.LineSetA(side, k) = B(g.ShadowDefenseSlot(side, k));
  }
  // More than 20 goals at five on five or five on four in one game is no
  // count of this game: all its situation goals go back to 0.
  if (league::IsTeamNumber(team) && (rec.GoalsFiveOnFive[3] > 20 || rec.GoalsFiveOnFour[3] > 20)) {
    // This clears the live team record, not just the box's copy, and comes before the goals are
    // copied, so the box gets the zeros too. A count of 20 is still kept; 21 clears the whole set.
    // Only entry 3 is touched.
    rec.GoalsFiveOnFive[3] = 0;
    for (auto* goals : {&rec.GoalsFiveOnFour, &rec.GoalsFiveOnThree, &rec.GoalsFourOnFour, &rec.GoalsFourOnThree,
                        &rec.GoalsThreeOnThree, &rec.GoalsThreeOnFour, &rec.GoalsThreeOnFive, &rec.GoalsFourOnFive,
                        &rec.GoalsEmptyNet, &rec.GoalsPenaltyShot})
      (*goals)[3] = 0;
  }
  t.EvenStrengthGoals[side] = B(rec.GoalsFiveOnFive[3]);
  // The position in this array is the stored meaning: 1 is five on four, 9 the empty net, 10 the
  // penalty shot. Reordering it would change how boxes already written are read.
  const Byte situations[10] = {rec.GoalsFiveOnFour[3],  rec.GoalsFiveOnThree[3], rec.GoalsFourOnFour[3],
                               rec.GoalsFourOnThree[3], rec.GoalsThreeOnThree[3], rec.GoalsThreeOnFour[3],
                               rec.GoalsThreeOnFive[3], rec.GoalsFourOnFive[3],  rec.GoalsEmptyNet[3],
                               rec.GoalsPenaltyShot[3]};
  for (int k = 1; k <= 10; ++k) t.SituationGoals(side, k) = situations[k - 1];

  t.GoaliesUsed[side] = B(g.GoaliesUsed[side]);
  // The number of goaltenders used is stored as the game has it, but the slots of the first three
  // only.
  for (int k = 1; k <= 3; ++k) t.GoalieSlots(k, side) = B(g.GoalieSlots(side, k));
  t.PlayerGameFlagD[side] = B(p.PlayerGameFlagD[side]);
  t.SideFlagA[side] = B(g.SideFlagA[side]);
  h.StrategyOptionE[side] = B(g.StrategyOptionE[side]);
  h.ZoneEntry[side] = B(g.ZoneEntry[side]);
  h.Forecheck[side] = B(g.Forecheck[side]);
  h.PkForecheck[side] = B(g.PkForecheck[side]);
  h.StrategyOptionC[side] = B(g.StrategyOptionC[side]);
  h.StrategyOptionD[side] = B(g.StrategyOptionD[side]);
  h.StrategyOptionA[side] = B(g.StrategyOptionA[side]);
  h.StrategyOptionB[side] = B(g.StrategyOptionB[side]);
  for (int k = 1; k <= 29; ++k) t.SlotByRowA(side, k) = B(g.GoalScorers(side, k));

  // Only the first character of a player's line is kept. An empty line is fine, since substr at
  // position 0 of an empty string gives an empty string.
  for (int slot = 1; slot <= 50; ++slot) h.PlayerMark(side, slot) = g.BoxLines(slot, side).substr(0, 1);
  // The box keeps ten shootout rounds as separate lines, while the box score text prints up to
  // thirty; later rounds survive in the stored text alone.
  for (int k = 1; k <= 10; ++k) h.ShootoutLines(side, k) = g.ShootoutLines(k, side);

  for (int k = 1; k <= 20; ++k) h.PeriodShots(k, side) = B(g.PeriodShots(side, k));
  h.StepValues[side] = B(g.StepValues[side]);
  for (int pos = 1; pos <= 6; ++pos) h.OnIce(pos, side) = B(g.OnIce(pos, side));
  h.Goals[side] = B(g.Goals[side]);
  // Goals are kept by period for ten periods but shots for twenty, so the two loops can't be
  // merged.
  for (int k = 1; k <= 10; ++k) h.PeriodGoals(k, side) = B(g.PeriodGoals(side, k));
  h.ShotsOnGoal[side] = B(g.ShotsOnGoal[side]);
  h.PenaltyMinutes[side] = B(g.PenaltyMinutes[side]);
  h.FaceoffsWon[side] = B(g.FaceoffsWon[side]);
  h.Hits[side] = B(g.Hits[side]);
  h.PowerPlayChances[side] = B(g.PowerPlayChances[side]);
  h.PowerPlayGoals[side] = B(g.PowerPlayGoals[side]);
  h.TimeOfAttack[side] = I(g.TimeOfAttack[side]);
  h.BlockedShots[side] = B(g.BlockedShots[side]);
  h.MissedNet[side] = B(g.MissedNet[side]);
  h.ShootoutGoals[side] = B(g.ShootoutGoals[side]);
  h.SideValueA[side] = B(g.SkatersAtPlayStart[side]);
  // These two flag tables and GameCounterA have no side index. They are written on both calls, the
  // second time with the same values.
  for (int k = 1; k <= 5; ++k) h.SlotFlagA[k] = B(g.SlotFlagA[k]);
  for (int k = 4; k <= 5; ++k) h.SlotFlagB[k] = B(g.SlotFlagB[k]);
  t.GameCounterA = B(g.GameCounterA);
  t.ScoringChances[side] = B(g.ScoringChances[side]);

  // Copies each slot's state whether or not a player of the team fills it, so a box keeps the
  // slots' numbering. Figures come from two places: running state from the game tables, counts for
  // this game from entry 3 of the player record.
  for (int slot = 1; slot <= 50; ++slot) {
    for (int k = 1; k <= 3; ++k) h.LineChoiceB(k, side, slot) = B(g.LineChoiceB(k, side, slot));
    for (int k = 1; k <= 2; ++k) h.LineChoiceA(k, side, slot) = B(g.LineChoiceA(k, side, slot));
    const league::PlayerRecord& pl = teams::Slots().GamePlayers(side, slot);
    for (int k = 1; k <= 6; ++k) {
      t.PlayerGameTableA(slot, side, k) = B(pl.ShotsByType(k, 3));
      t.PlayerGameTableB(slot, side, k) = pl.GoalsByType(k, 3);
    }
    t.PlayerGameWordB(slot, side) = B(pl.GreatGames[3]);
    t.MatchPenalty(slot, side) = B(pl.MatchPenalties[3]);
    t.PlayerGameFlagA(slot, side) = B(g.PlayerGameFlagA(side, slot));
    t.InjuryState(slot, side) = B(g.InjuryState(side, slot));
    t.PlayerGameFlagC(slot, side) = B(g.SaveStreak(side, slot));
    // The box field and the game table go by different names here: SuspensionImposed carries
    // PlayedFlag. Below, PenaltyCount likewise carries MisconductThisGame. Code that reads a box
    // must go by these pairs and not by the field names.
    h.SuspensionImposed(slot, side) = B(g.PlayedFlag(side, slot));
    h.PenaltyFlagF(slot, side) = B(g.PenaltyFlagF(side, slot));
    h.Fights(slot, side) = pl.Fights[3];
    h.PlayerGameFlagF(slot, side) = B(p.PlayerGameFlagF(side, slot));
    h.PlayerGameFlagE(slot, side) = B(p.PlayerGameFlagE(side, slot));
    h.GoalieGameFlag(slot, side) = B(pl.ConsecutiveGoalieGames[3]);
    h.TimeOnIce(slot, side) = g.TimeOnIce(side, slot);
    h.PowerPlaySeconds(slot, side) = g.PowerPlaySeconds(side, slot);
    h.ShorthandedSeconds(slot, side) = g.ShorthandedSeconds(side, slot);
    h.ShiftSeconds(slot, side) = g.ShiftSeconds(side, slot);
    h.PenaltySeconds(slot, side) = I(g.PenaltySeconds(side, slot));
    h.PenaltyFlagB(slot, side) = B(g.InPenaltyBox(side, slot));
    h.MisconductSeconds(slot, side) = I(g.MisconductSeconds(side, slot));
    h.GameMisconduct(slot, side) = B(g.GameMisconduct(side, slot));
    h.PenaltyCount(slot, side) = B(g.MisconductThisGame(side, slot));
    h.PenaltyFlagI(slot, side) = I(g.JustPenalized(side, slot));
    h.PenaltyFlagD(slot, side) = B(g.SubstituteAllowed(side, slot));
    h.PenaltyKind(slot, side) = B(g.PenaltyKind(side, slot));
    t.StoppageWait(slot, side) = B(g.StoppageWait(side, slot));
    h.PenaltyFlagG(slot, side) = B(g.ServesFullTime(side, slot));
    h.PenaltyFlagH(slot, side) = B(g.PenaltyFlagH(side, slot));
    h.Energy(slot, side) = B(g.Energy(side, slot));
    // The return date is taken from the player record itself and has no entry per game, so it is
    // whatever the record says when the box is built.
    h.InjuryReturnMonth(slot, side) = pl.InjuryReturnMonth;
    h.InjuryReturnDay(slot, side) = pl.InjuryReturnDay;
    h.Scratched(slot, side) = B(teams::Slots().Scratched(side, slot));

    h.PlayerNumber(slot, side) = pl.PlayerNumber;
    h.PlayerGameLine(slot, side) = GameLine(pl.SeasonStats[3]);
    t.PlayerGameWordA(slot, side) = B(pl.PowerPlayShots[3]);
    h.MajorPenalties(slot, side) = B(pl.MajorPenalties[3]);
    h.MinorPenalties(slot, side) = B(pl.MinorPenalties[3]);
    h.Misconducts(slot, side) = pl.Misconducts[3];
    box.Events.PlayerGameByteA(slot, side) = pl.GoalieEmptyNetGoals[3];

    BoxTeamRecord& r = box.Sides[side];
    // The second index separates two sets of counts: 1 holds the game's tables of the same names,
    // 2 the goals, shots, misses and blocks against while the player was on the ice.
    r.SlotByteTableA(slot, 1) = B(g.SlotByteTableA(side, slot));
    r.PlayerByteTableA(slot, 1) = B(g.PlayerByteTableA(side, slot));
    r.SlotByteTableB(slot, 1) = B(g.SlotByteTableB(side, slot));
    r.PlayerByteTableB(slot, 1) = B(g.PlayerByteTableB(side, slot));
    r.SlotByteTableA(slot, 2) = B(g.OnIceGoalsAgainst(side, slot));
    r.PlayerByteTableA(slot, 2) = B(g.OnIceShotsAgainst(side, slot));
    r.SlotByteTableB(slot, 2) = B(g.OnIceMissedAgainst(side, slot));
    r.PlayerByteTableB(slot, 2) = B(g.OnIceBlockedAgainst(side, slot));
    // The same table supplies the SC column of the skater lines.
    r.PlayerScoringChances[slot] = B(g.SideByteTableB(side, slot));
  }
  for (int k = 1; k <= 10; ++k) {
    box.Events.SideTableD(k, side) = B(g.SideTableD(side, k));
    box.Events.GoalieStatA(k, side) = B(g.GoalieStatA(side, k));
    box.Events.GoalieStatB(k, side) = B(g.PowerPlayGoalsByPeriod(side, k));
    box.Events.GoalieStatC(k, side) = B(g.GoalieStatC(side, k));
  }
  h.Team[side] = B(team);
}

}  // namespace

// Makes a complete box from the given text and the live state, and hands ownership to the caller.
// It refuses nothing: file name and team numbers are for the caller to check. Lists that are too
// long are cut to what the box holds.
std::unique_ptr<BoxFile> BuildBox(const std::vector<std::string>& boxText) {
  const engine::GameState& g = engine::Game();
  const PostgameState& p = Post();
  const league::ProgramState& prog = league::Program();
  auto box = NewLargeRecord<BoxFile>();
  BoxScoreHead& h = box->Score.Head;
  BoxScoreTail& t = box->Score.Tail;

  // Line after line into the next entry, the counter held at 140: a longer
  // text keeps its first 139 lines and its last.
  int lines = 0;
  for (const std::string& line : boxText) {
    lines = std::min(lines + 1, BoxTextLinesHeld);
    h.BoxText[lines] = line;
  }
  h.BoxTextCount = static_cast<Integer>(lines);

  t.SideSettingB[1] = B(g.SideSettingB[1]), t.SideSettingB[2] = B(g.SideSettingB[2]);
  t.SideSettingC[1] = B(g.SideSettingC[1]), t.SideSettingC[2] = B(g.SideSettingC[2]);
  t.FormatStamp = BoxFormatStamp;

  BoxEventsRecord& e = box->Events;
  // The scoring count is stored after the cut, so it never exceeds the lines the box has room for.
  // Game line k - 1 goes to box line k, as the game counts these from 0 and the box from 1.
  const int scoring = std::min(g.ScoringSummaryCount, BoxScoringLinesHeld);
  e.ScoringSummaryCount = B(scoring);
  for (int k = 1; k <= scoring && k <= static_cast<int>(g.ScoringSummaryLines.size()); ++k)
    e.ScoringSummaryLines[k] = g.ScoringSummaryLines[static_cast<std::size_t>(k - 1)];
  // The count as the game has it; the lines up to what the box holds.
  e.PenaltySummaryCount = B(g.PenaltySummaryCount);
  const int penalties = std::min(g.PenaltySummaryCount, BoxPenaltyLinesHeld);
  // The game's penalty lines are numbered from 1, as the box's.
  for (int k = 1; k <= penalties && k < static_cast<int>(g.PenaltySummaryLines.size()); ++k)
    e.PenaltySummaryLines[k] = g.PenaltySummaryLines[static_cast<std::size_t>(k)];

  for (int k = 1; k <= 6; ++k) {
    h.AttackerSpot[k] = B(g.AttackerSpot[k]);
    h.BoxByteTableA[k] = B(g.ShooterStars[k]);
  }
  t.GameWordG = B(p.GameWordG);
  t.SideWordsB = B(g.SideWordsB[0]);
  t.GameWordF = I(p.GameWordF);
  t.SetupWordA = B(p.SetupWordA);
  t.PlaySideTable[1] = B(g.PlaySideTable[1]), t.PlaySideTable[2] = B(g.PlaySideTable[2]);
  t.PlayStep = B(g.PlayStep);
  t.ScoreDiffSetting[1] = B(g.SkatersOnIce[1]), t.ScoreDiffSetting[2] = B(g.SkatersOnIce[2]);
  t.Marker99A = BoxMarker;
  h.GwgScorer = B(p.GwgScorer);
  h.GameWordC = B(p.GameWordC);
  h.GoalieWinCredit = B(p.GoalieWinCredit);
  h.GoalieLossCredit = B(p.GoalieLossCredit);
  h.PlayCallValue = g.PlayCallValue;
  h.PlayBalance = g.PlayBalance;
  h.GameWordE = p.GameWordE;
  // Both decision slots go through DecisionSlot, as in the goaltender lines of the text, so the
  // stored slots agree with the printed -W and -L marks.
  h.GoalieWinSlot = B(DecisionSlot(g.GoalieWinSlot));
  h.GoalieLossSlot = B(DecisionSlot(g.GoalieLossSlot));
  h.GoalieSlotC = B(p.GoalieSlotC);
  h.InjuryText = teams::Slots().InjuryText;
  h.GameNoteText = p.GameNoteText;
  h.EjectionText = g.EjectionText;
  h.Period = B(g.Period);
  h.ClockSeconds = g.ClockSeconds;
  h.PuckSide = B(g.PuckSide);
  h.OtherSide = B(g.OtherSide);
  h.PlayBoxSide = B(g.TurnSide);
  h.ShooterSlot = B(g.ShooterSlot);
  h.PlayResult = g.PlayResult;
  h.PlayResultB = g.PlayResultB;
  h.GameWordD = B(p.GameWordD);
  // The round is stored rather than a yes or no; the box score text takes any value above 1 to
  // mean that a shootout was played.
  h.ShootoutTurn = B(g.ShootoutRound);
  h.GameSuspensionText = g.GameSuspensionText;
  h.OvertimeReached = B(g.GoalieOtLoss);
  for (int k = 1; k <= 3; ++k) {
    h.StarSlot[k] = B(p.StarSlot[k]);
    h.StarSide[k] = B(p.StarSide[k]);
  }
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 9; ++k) h.SideTableE(k, side) = B(p.SideTableE(side, k));

  for (int side = 1; side <= 2; ++side) FillSide(*box, side);

  h.GameDay = B(prog.TodayDay);
  h.GameMonth = B(prog.TodayMonth);
  h.GameYear = I(prog.TodayYear);
  h.StoredDate = ComputerDateText();
  h.IceState = g.IceState;
  h.GameType = prog.GameType;
  // The schedule number is kept only when GameBoxFlag is "Y"; otherwise 0 is stored, even if a
  // game is still selected.
  h.ScheduleGame = prog.GameBoxFlag == "Y"sv ? I(prog.SelectedGame) : 0;
  h.GameBoxFlag = prog.GameBoxFlag;
  h.PlayoffGame = prog.PlayoffGame;
  // For other games these four fields stay as NewLargeRecord left them, so PlayoffGame should be
  // checked before they are used.
  if (prog.PlayoffGame == "Y"sv) {
    h.PlayoffSeries = B(prog.PlayoffSeries);
    h.PlayoffRound = B(prog.PlayoffRound);
    h.PlayoffFlag = B(prog.PlayoffFlags);
    h.PlayoffGameNumber = B(prog.PlayoffGameNumber);
  }

  e.Marker99B = BoxMarker;
  e.GameWordA = I(g.GameWordA);
  // Entry n of the game's event log sits at index n, as in the box.
  const int events = std::min<int>({g.PlayCount, BoxEventsHeld, static_cast<int>(g.ScoringPlayText.size()) - 1});
  // Index 0 of the log is not used, hence the size less one above. For an empty log that gives -1:
  // the count is stored as 0 and the loop does not run. The cast to int comes before the
  // subtraction, which in an unsigned type would wrap to a huge number.
  e.EventCount = static_cast<Integer>(std::max(events, 0));
  for (int k = 1; k <= events; ++k) {
    const engine::EventLogRow& row = g.ScoringPlayText[static_cast<std::size_t>(k)];
    e.EventPeriod[k] = B(row.Period);
    e.EventTime[k] = row.Time;
    e.EventTeam[k] = row.Team;
    e.EventStrength[k] = row.Strength;
    e.EventKind[k] = row.Kind;
    // A log longer than the texts the box holds keeps none of them.
    if (events <= BoxEventTextsHeld) e.EventText[k] = row.Text;
  }

  // The box-score play-by-play log, as the presentation built it.
  const int pbp = std::min<int>({engine::ShownGame().BoxTeamWord, 2 * BoxPbpLinesPerSide,
                                 static_cast<int>(engine::ShownGame().PbpTextLines.size())});
  // The total for both halves is stored with side 1 alone; a reader needs it there to know how far
  // the lines on side 2 go.
  box->Sides[1].PbpTextLineCount = static_cast<Integer>(pbp);
  for (int k = 1; k <= pbp; ++k) {
    // The log is one list split over the two team records for room, not by team. The first
    // BoxPbpLinesPerSide lines fill side 1, and the next one becomes entry 1 of side 2.
    int side = k <= BoxPbpLinesPerSide ? 1 : 2;
    box->Sides[side].PbpTextLinesStored[k - (side - 1) * BoxPbpLinesPerSide] =
        engine::ShownGame().PbpTextLines[static_cast<std::size_t>(k - 1)];
  }
  box->Sides[1].Marker99C = box->Sides[2].Marker99C = BoxMarker;
  return box;
}

// The box keeps a team number in one byte, so 255 is the highest it can hold. Team 300 would come
// back as a different number, and the box would no longer name the teams that played.
bool BoxHoldsGameTeams() {
  const auto& team = league::Program().GameTeam;
  return team[1] <= 255 && team[2] <= 255;
}

// Both refusals come before anything is changed: each is reported and returns false with the event
// count and BoxFileName as they were.
bool SaveBoxScore(const std::string& name) {
  if (!IsBoxFileName(name)) {
    Report("The box file name \"" + name + "\" is not one the league writes; the box was not stored.");
    return false;
  }
  if (!BoxHoldsGameTeams()) {
    const auto& team = league::Program().GameTeam;
    Report("Team " + std::to_string(std::max(team[1], team[2])) +
           " is numbered above what a box file holds (255); the box of this game was not stored.");
    return false;
  }
  league::Program().BoxFileName = name;
  // The game's event log is held at what the box takes.
  engine::GameState& g = engine::Game();
  // The cut is made in the live game, not only in the copy, so after a store the game's count is
  // no higher than BoxEventsHeld.
  if (g.PlayCount > BoxEventsHeld) g.PlayCount = BoxEventsHeld;
  // The built box is a temporary that lives until WriteBoxFile returns, and is then freed.
  WriteBoxFile(name, *BuildBox(Post().BoxTextLines));
  return true;
}

}  // namespace postgame
