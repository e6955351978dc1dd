/*
 * Loads, repairs and saves the single rules record of a league, held in memory as shared state
 * that the rest of the program reads. Loading takes record 1 from the league's rules file, or
 * defaults when no league is chosen or the read fails, then runs marker blocks that supply field
 * defaults and limits chosen fields to the values they may take. Some defaults depend on the first
 * team's season year, so team data matters here too. The photo folder is worked out last, from the
 * finished record. Saving replaces the whole file, while loading changes only memory and never
 * writes repaired values back.
 */
#include "league/rules_file.h"

#include <filesystem>

#include "league/program_state.h"
#include "league/record_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "ui/host.h"

namespace league {

namespace {

// For on/off fields: 0 and 1 stay, anything larger turns the option off, so a stored 7 becomes 0.
void KeepSwitch(Byte& b) {
  if (b > 1) b = 0;
}

// A value outside lo..hi becomes the field's default.
void KeepWithin(Byte& b, int lo, int hi, int fallback) {
  // Both ends are allowed values. With 1, 3 and 3, as for RegulationPeriods, a stored 0 or 4
  // becomes 3 while 1 stays.
  if (b < lo || b > hi) b = static_cast<Byte>(fallback);
}

// Reads the year from the teams in memory and loads nothing itself, so the result is only as
// current as Teams().
int TeamOneSeasonYear() { return Teams().LeagueTeams[1].SeasonYear; }

// Leaves the 3-on-3 fields alone, since LoadRules settles them in a later block that builds on the
// formats set here. PlayoffOvertimeType 1 goes with PlayoffShootout 0, the same pairing LoadRules
// enforces on a stored record.
void ApplyGameRulesDefaults(RulesRecord& r) {
  r.Injuries = 1;
  r.UseTransactionDates = 1;
  r.NoGoalieInjuries = 0;
  r.SkaterLimit = 18;
  r.Dec1SkaterLimit = 18;
  r.GoalieLimit = 2;
  r.RegulationPeriods = 3;
  r.PeriodMinutes = 20;
  r.OvertimeLength = 4;
  r.OvertimeType = 0;
  r.Overtime5on5 = 0;
  r.Overtime4on4 = 1;
  r.Shootout = 1;
  r.PlayoffOvertimeLength = 4;
  r.PlayoffOvertimeType = 1;
  r.PlayoffOvertime5on5 = 1;
  r.PlayoffOvertime4on4 = 0;
  r.PlayoffShootout = 0;
  r.OvertimeLossRule = 1;
  r.MinorPenalties = 1;
  r.MinorLength = 1;
  r.MinorEndsOnGoal = 1;
  r.DoubleMinors = 1;
  r.SubOnCoincidentalMinors = 1;
  r.MajorPenalties = 1;
  r.MajorLength = 3;
  r.MajorEndsOnGoal = 0;
  r.SubOnCoincidentalMajors = 1;
  r.MatchPenalties = 1;
  r.Suspensions = 1;
  r.SuspensionLength = 2;
  r.MaxSportsmanship = 2;
  r.PenaltyShotRule = 0;
  r.PenaltyShotByFouled = 1;
  r.PenaltyShotByAnyone = 0;
  r.Offsides = 0;
  r.Icing = 0;
  r.NoDelayedPenalties = 0;
  r.GoaliesServePenalties = 0;
  r.VideoReview = 1;
  r.HighSchoolRules = 0;
  r.PassToDefensiveZoneMinor = 0;
  r.NoGoaliePassing = 0;
  r.TwoLinePassNotAllowed = 0;
  r.GoaliesCantFreezePuck = 0;
  r.ImmediateSubsOnAllPenalties = 0;
  r.LineChangesOnIcing = 0;
}

// Choices used as list positions or table indexes, and the game length,
// kept inside their lists; out of range they take the field's default.
void KeepChoicesInRange(RulesRecord& r) {
  KeepWithin(r.GameEra, 0, 102, 0);  // era years 1950..2050
  KeepWithin(r.GoalieLimit, 0, 3, 2);
  KeepWithin(r.RegulationPeriods, 1, 3, 3);
  KeepWithin(r.PeriodMinutes, 1, 30, 20);
  KeepWithin(r.OvertimeLength, 0, 4, 4);
  KeepWithin(r.PlayoffOvertimeLength, 0, 4, 4);
  KeepWithin(r.Shootout, 0, 4, 1);
  KeepWithin(r.MinorLength, 0, 4, 1);
  KeepWithin(r.MajorLength, 0, 8, 3);
  KeepWithin(r.SuspensionLength, 0, 4, 2);
  KeepWithin(r.MisconductLength, 0, 3, 0);
  KeepWithin(r.PenaltyShotRule, 0, 4, 0);
  KeepWithin(r.Offsides, 0, 2, 0);
  KeepWithin(r.Icing, 0, 3, 0);
  KeepWithin(r.FightFrequency, 0, 10, 3);
  KeepWithin(r.UniversalDurability, 0, 10, 0);
  KeepWithin(r.StandingsScoring, 0, 1, 0);
  KeepWithin(r.SalaryDisplay, 0, 1, 0);
}

}  // namespace

// Hands out the one shared object by reference: a change made through it is seen at once by every
// other caller.
RulesState& RulesData() { return TheRules; }

// Sets the program's photo folder, always ending in "/". With LeaguePhotoFolder at 1 and a league
// folder of "/games/East/", the result is PlayerPhotos/East/ under the data root; otherwise it is
// PlayerPhotos/ itself.
void SetPhotoFolder(const RulesRecord& r) {
  ProgramState& p = Program();
  std::string folder = (ToPath(p.DataRoot) / "PlayerPhotos").string() + "/";
  if (r.LeaguePhotoFolder == 1) {
    // The trailing separator has to go first, or the text after the last separator would be empty
    // and the league would get no folder of its own.
    const std::string league = WithoutTrailingSeparator(p.LeagueFolder);
    std::size_t cut = league.find_last_of("/\\");
    std::string name = cut == std::string::npos ? league : league.substr(cut + 1);
    if (!name.empty()) {
      folder += name + "/";
      std::error_code ec;  // the folder is a convenience: failing to make it is not an error
      std::filesystem::create_directories(ToPath(folder), ec);
    }
  }
  if (folder.back() != '/') folder += "/";
  p.PhotoFolder = folder;
}

// Replaces the record and the schedule name text together. The photo folder lives in the program
// state and keeps its value until SetPhotoFolder runs again.
void ResetRules() { RulesData() = RulesState{}; }

// Returns true only when the record came from the league's file; on false the shared state still
// holds a usable set of defaults.
bool LoadRules() {
  RulesState& s = RulesData();
  RulesRecord& r = s.Record;
  bool read = LeagueChosen();
  // The record is shared state, so without this the rules of a league loaded earlier would stay in
  // force.
  if (!read) Unpack(r, nullptr, 0);  // no league: the defaults, and no file
  try {
    if (read) {
      // A missing file is no error in itself: opening creates it empty and record 1 reads as
      // zeros, so a new league passes through the same marker blocks and the result is still true.
      RecordFile file(LeagueFile(kRulesFileName), kRulesRecordLength);
      file.Get(1, r);
    }
  } catch (const FileError& e) {
    // The league folder stays what it is: saving the rules of this league
    // anywhere else would hide the fault and scatter league files.
    read = false;
    Unpack(r, nullptr, 0);
    ui::MsgBox("The league rules could not be read from the league folder\n" + Program().LeagueFolder + "\n(" +
                   e.what() + ").\n\nThe default rules are in use. Please choose the league again.",
               ui::vbOKOnly + ui::vbExclamation, "League Rules");
  }

  ApplyMarker(r.HideRealStatsMarker, 99, [&] { r.HideRealStats = 0; });

  // Keeps the two playoff fields consistent: type 2 with shootout 0 becomes shootout 4, and type 1
  // with shootout 3 becomes 0.
  if ((r.PlayoffOvertimeType == 0 || r.PlayoffOvertimeType == 2) && r.PlayoffShootout == 0) r.PlayoffShootout = 4;
  if (r.PlayoffOvertimeType == 1) r.PlayoffShootout = 0;

  ApplyMarker(r.ScheduleFileMarker, 99, [&] { r.ScheduleFileName = "Sked.skd"; });
  // Done after the marker block so that a default name is trimmed too; the text copy and the
  // record then hold the same name.
  s.ScheduleNameText = TrimText(r.ScheduleFileName.str());
  r.ScheduleFileName = s.ScheduleNameText;

  ApplyMarker(r.DurabilityMarker, 99, [&] { r.UniversalDurability = 0; });
  ApplyMarker(r.AutolineFaceoffsMarker, 99, [&] { r.AutolineFaceoffs = 1; });
  ApplyMarker(r.RecapMarker, 199, [&] {
    r.RecapTeamChoice = 0;
    r.RecapGameStars = 1;
    r.RecapBox = 0;
    r.RecapGoals = 0;
  });
  ApplyMarker(r.MyNameMarker, 99, [&] { r.MyName = "MyName"; });
  ApplyMarker(r.LeagueLogoMarker, 199, [&] { r.LeagueLogoFile = "LeagueLogo.jpg"; });
  ApplyMarker(r.SalaryDisplayMarker, 199, [&] { r.SalaryDisplay = 0; });
  ApplyMarker(r.ComputerGmMarker, 33, [&] { r.ComputerGmRosterChanges = 1; });
  ApplyMarker(r.RowMarker, 99, [&] { r.ShowRow = TeamOneSeasonYear() >= 2011 ? 1 : 0; });
  ApplyMarker(r.DraftFilterMarker, 33, [&] {
    r.DraftMinutesMin = 0;
    r.DraftMinutesMax = 9999;
    r.DraftGamesMin = 0;
    r.DraftGamesMax = 999;
    r.DraftAgeMin = 0;
    r.DraftAgeMax = 99;
    r.DraftYearMin = 0;
    r.DraftYearMax = 9999;
  });
  ApplyMarker(r.PauseSettingsMarker, 22, [&] {
    for (int t = 1; t <= 288; ++t) r.PauseTeams[t] = 255;
    r.KeyPlayPauseTime = 0;
    r.SkipPausesInBlowouts = 1;
    r.PauseAtEndOfGame = 1;
    r.PauseAtEndOfPeriod = 0;
    r.LastPeriodScoreWithin = 0;
    r.LastPeriodTimeRemaining = 0;
    for (int k = 1; k <= 6; ++k) r.PlayerReach(k) = 0;
    r.Reserved1569 = 0;
    r.PauseOnInjury = 0;
    r.PauseOnEjection = 0;
    r.PauseOnFight = 0;
    r.PauseOnPowerPlay = 0;
    r.PauseOnGoal = 0;
  });

  // Checked on each load, without a marker. A blank seventh name becomes "Division 7", and a name
  // that merely starts with a space is replaced as well.
  for (int k = 1; k <= 36; ++k) {
    std::string name = r.GroupNames[k].str();
    if (name[0] == ' ' || TrimText(name).empty()) r.GroupNames[k] = "Division " + std::to_string(k);
  }

  ApplyMarker(r.StandingsScoringMarker, 99, [&] { r.StandingsScoring = 0; });
  ApplyMarker(r.CoincidentalMajorsMarker, 55, [&] {
    // Teams of a folder that could not be read cannot be loaded either.
    if (read) LoadTeams();
    // The year test needs the teams, hence the load just before it. 1965 gives 0 and 1966 gives 1.
    r.SubOnCoincidentalMajors = TeamOneSeasonYear() <= 1965 ? 0 : 1;
  });
  ApplyMarker(r.FightFrequencyMarker, 99, [&] { r.FightFrequency = 3; });
  ApplyMarker(r.OvertimeFormatMarker, 99, [&] {
    r.Overtime4on4 = 1;
    r.Overtime3on3 = 0;
  });
  ApplyMarker(r.TickerMarker, 99, [&] { r.GameScoreTicker = 0; });
  ApplyMarker(r.StandingsScrollMarker, 99, [&] { r.StandingsScroll = 1; });
  ApplyMarker(r.ConferenceNamesMarker, 22, [&] {
    for (int k = 1; k <= 10; ++k) r.ConferenceNames[k] = "Conference " + std::to_string(k);
  });
  ApplyMarker(r.InjuryLimitMarker, 99, [&] { r.OneGameInjuryLimit = 0; });

  // Only the block for the current state can run, so the playoff usage fields get their defaults
  // on a load where LeagueState is 1. Other states touch neither set.
  if (r.LeagueState == 0) {
    ApplyMarker(r.UsageLevelsMarker, 66, [&] {
      r.SkaterUsageLevels = {{104, 114, 124}};
      r.GoalieUsageLevels = {{104, 114, 124}};
      r.SkaterUsagePenalties = 0;
      r.GoalieUsagePenalties = 0;
    });
  } else if (r.LeagueState == 1) {
    ApplyMarker(r.PlayoffUsageMarker, 33, [&] {
      r.PlayoffSkaterUsageLevels = {{34, 44, 54}};
      r.PlayoffGoalieUsageLevels = {{34, 44, 54}};
      r.PlayoffSkaterUsagePenalties = 0;
      r.PlayoffGoalieUsagePenalties = 0;
    });
  }

  ApplyMarker(r.OffensiveZoneCallsMarker, 99, [&] { r.AllowOffensiveZonePlayCalls = 1; });
  ApplyMarker(r.AllTimeRecordMarker, 99, [&] { r.AllTimeRecordBook = 1; });
  ApplyMarker(r.InstigatorMarker, 22, [&] { r.FightInstigator = TeamOneSeasonYear() <= 1991 ? 0 : 1; });
  ApplyMarker(r.HighlightMarker, 22, [&] { r.HighlightAllTeams = 0; });
  ApplyMarker(r.NeutralIceMarker, 99, [&] { r.AllGamesNeutralIce = 0; });
  ApplyMarker(r.FightMajorsMarker, 22, [&] { r.ThreeFightMajorsMisconduct = 1; });
  ApplyMarker(r.AlternateRealityMarker, 99, [&] { r.AlternateReality = 0; });
  ApplyMarker(r.SeasonStateMarker, 99, [&] {
    r.LeagueState = 0;
    r.PlayoffLeagueCreated = 0;
  });

  KeepSwitch(r.StandingsBy);
  ApplyMarker(r.GameFilmsMarker, 22, [&] { r.SaveGameFilms = 1; });
  ApplyMarker(r.TimeoutsMarker, 99, [&] { r.TimeoutsAllowed = 1; });
  KeepSwitch(r.NoComputerPlayCalls);
  KeepSwitch(r.ExhibitionRosterLimits);
  ApplyMarker(r.AutoLinesMarker, 99, [&] { r.AutoLinesAlways = 1; });
  ApplyMarker(r.TvTimeoutsMarker, 33, [&] { r.TvTimeouts = TeamOneSeasonYear() < 1980 ? 0 : 1; });
  KeepSwitch(r.NoGoalieConsecutivePenalty);
  KeepSwitch(r.NoFighting);
  KeepSwitch(r.ReuseShootoutShooters);
  if (r.PlayoffShootout > 4) r.PlayoffShootout = 0;
  if (r.PlayoffOvertimeType > 2) r.PlayoffOvertimeType = 0;
  if (r.OvertimeType > 2) r.OvertimeType = 0;

  ApplyMarker(r.GameEraMarker, 98, [&] { r.GameEra = 0; });
  ApplyMarker(r.GameRulesMarker, 98, [&] { ApplyGameRulesDefaults(r); });
  // The same four values stand in ApplyGameRulesDefaults under another marker; change them in both
  // places.
  ApplyMarker(r.SuspensionRulesMarker, 99, [&] {
    r.MatchPenalties = 1;
    r.Suspensions = 1;
    r.SuspensionLength = 2;
    r.MaxSportsmanship = 2;
  });
  // The 3-on-3 defaults come after the game-rules block: in a new record the
  // block's overtime formats would otherwise stand beside the 3-on-3 ones
  // (two formats chosen at once).
  ApplyMarker(r.ThreeOnThreeMarker, 99, [&] {
    r.Overtime3on3 = 0;
    r.PlayoffOvertime3on3 = 0;
    // From 2015 on, 3-on-3 replaces the other formats: a new record goes from 4-on-4 in the season
    // and 5-on-5 in the playoffs to 3-on-3 in both. For 2014 those two earlier choices stay.
    if (TeamOneSeasonYear() >= 2015) {
      r.Overtime3on3 = 1;
      r.PlayoffOvertime3on3 = 1;
      r.Overtime4on4 = 0;
      r.PlayoffOvertime4on4 = 0;
      r.Overtime5on5 = 0;
      r.PlayoffOvertime5on5 = 0;
    }
  });
  // Comes after every marker block, so stored values and fresh defaults pass the same limits
  // before anything uses them as an index.
  KeepChoicesInRange(r);

  SetPhotoFolder(r);
  return read;
}

// The new file holds record 1 alone. If packing or writing throws, Commit is not reached and the
// league keeps its previous rules file.
void SaveRules() {
  FileRewrite rewrite(LeagueFile(kRulesFileName), kRulesRecordLength);
  rewrite.File().Put(1, Rules());
  rewrite.Commit();
}

}  // namespace league
