/*
 * Shows a league's rules in a tabbed window and writes them back to its rules file. The
 * RuleSettings table ties most controls to a field of the rules record, while the Frames table
 * says where they stand; the constructor builds and places everything from both. Each showing
 * loads the rules into edited_, ShowRules copies that to the controls, and Save collects the
 * controls into it and stores it. Some click handlers also write to the shared rules at once. The
 * flag showing_ keeps handlers quiet while the code itself sets controls.
 */
#include "leaguesetup/rules_window.h"

#include <algorithm>
#include <filesystem>
#include <type_traits>

#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/setup_links.h"
#include "ui/form_scaling.h"
#include "ui/host.h"

namespace leaguesetup {

using league::RulesRecord;

// Expands to two lambdas with a comma between them, so it fills both the get and the set member of
// a RuleSetting. The const_cast lets f be a non-const accessor call such as PlayerReach(1), and
// the setter casts the int to the field's own type.
#define RULE(f)                                                                         \
  [](const RulesRecord& r) { return static_cast<int>(const_cast<RulesRecord&>(r).f); }, \
      [](RulesRecord& r, int v) { r.f = static_cast<std::remove_cvref_t<decltype(r.f)>>(v); }

namespace {

// Both ends are included: Numbered(1, 30, "", ":00") gives "1:00" to "30:00". A from above to
// gives an empty list.
std::vector<std::string> Numbered(int from, int to, const std::string& before, const std::string& after) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(before + std::to_string(n) + after);
  return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The entries are 10 to 14, the split limit, 15 to 25 and "No Limit", 18 in all. Their order is
// what the stored value means, so an entry put in between would shift the meaning of saved rules.
std::vector<std::string> SkaterLimitItems(const char* sixth) {
  std::vector<std::string> items{"10", "11", "12", "13", "14", sixth};
  for (int n = 15; n <= 25; ++n) items.push_back(std::to_string(n));
  items.push_back("No Limit");
  return items;
}

// The stored value is the position, not the year: 2 is 1950 and 102 is 2050.
std::vector<std::string> EraItems() {
  return Join({"Blended Off/Def Era", "Average Historical Era"}, Numbered(1950, 2050, "", ""));
}

// Position and number agree here: position 0 is none and position 7 is "Goals: 7" for the word
// "Goals".
std::vector<std::string> ReachItems(const std::string& word) {
  return Join({word + ": None"}, Numbered(1, 50, word + ": ", ""));
}

// Positions are stored, and PlayoffOvertimeTypeClick and ShowRules test for position 1,
// "Continuous SD", so the order is fixed.
const std::vector<std::string> kOvertimeTypes{"Sudden Death", "Continuous SD", "Full Period"};
// The stored value is a position and not a count of shooters: 1 stands for "3 Shooters" and 4 for
// "6 Shooters". The ShootOutList handler relies on "None" being position 0.
const std::vector<std::string> kShooters{"None", "3 Shooters", "4 Shooters", "5 Shooters", "6 Shooters"};
const std::vector<std::string> kPlayoffShooters{"None", "3 Shooters", "4 Shooters", "5 Shooters", "6 Shooters"};

// The stored value of the first skater limit entry: 9 stands for "10". The split limit is then 14,
// the plain numbers from 15 up are stored as themselves, and 26 is "No Limit".
constexpr int kSkaterLimitOffset = 9;
// Must equal the number of entries SkaterLimitItems returns, because SkaterLimitPosition takes the
// last of them as "No Limit".
constexpr int kSkaterLimitItems = 18;

}  // namespace

// Each entry names a control, its caption and its tab page, with the getter and setter of its
// field, the list entries and the offset, which is the stored value of the first list entry.
// Control names must be unique, since SettingControl and the frame layout look them up by name.
const std::vector<RuleSetting>& RuleSettings() {
  using S = RuleSetting;
  // Built once, on the first call. The position in this table is also the index into
  // settingControls_, so the constructor must add one control for each entry in this order. Page 3
  // does not occur, as the Usage page is built by hand.
  static const std::vector<RuleSetting> table = {
      // General
      {S::List, "SkaterLimitlist", "Skaters", 0, RULE(SkaterLimit), SkaterLimitItems("15 Road, 16 Home"),
       kSkaterLimitOffset},
      {S::List, "Dec1Limitlist", "Dec 1 Skater Limit:", 0, RULE(Dec1SkaterLimit), SkaterLimitItems("15 Road,16 Home"),
       kSkaterLimitOffset},
      {S::List, "GoalieLimitlist", "Goalies", 0, RULE(GoalieLimit), {"No Limit", "1", "2", "3"}, 0},
      {S::Check, "InjuryCheck", "Injuries", 0, RULE(Injuries), {}, 0},
      {S::Check, "GoalieInjcheck", "No Goalie Injuries", 0, RULE(NoGoalieInjuries), {}, 0},
      {S::Check, "OneGameInjuryLimitCheck", "Limit Injury Length To Current Game", 0, RULE(OneGameInjuryLimit), {}, 0},
      {S::Check, "Transactioncheck", "Use Transaction Dates if Available", 0, RULE(UseTransactionDates), {}, 0},
      {S::Check,
       "ExhibitionRosterLimitsCheck",
       "Roster Limits For Exhibition Games",
       0,
       RULE(ExhibitionRosterLimits),
       {},
       0},
      {S::Check,
       "AllowComputerGeneralManagerRosterChangesCheck",
       "Allow Computer GM To Make Roster Changes",
       0,
       RULE(ComputerGmRosterChanges),
       {},
       0},
      {S::List, "UniversalDurabilityList", "Player Durabilty Rating", 0, RULE(UniversalDurability),
       Join(Join({"Use Player Ratings", "All Players Rated 1 (Low)"}, Numbered(2, 9, "All Players Rated ", "")),
            {"All Players Rated 10 (High)"}),
       0},
      {S::List, "Periodslist", "Periods", 0, RULE(RegulationPeriods), {"1", "2", "3"}, 1},
      {S::List, "Minuteslist", "Time", 0, RULE(PeriodMinutes), Numbered(1, 30, "", ":00"), 1},
      {S::List, "OTTypelist", "Type", 0, RULE(OvertimeType), kOvertimeTypes, 0},
      {S::List,
       "OTLengthlist",
       "",
       0,
       RULE(OvertimeLength),
       {"None", "5:00", "10:00", "15:00", "20:00"},
       0},
      {S::List, "ShootOutList", "Shootout", 0, RULE(Shootout), kShooters, 0},
      {S::List, "playoffOTTypelist", "Type", 0, RULE(PlayoffOvertimeType), kOvertimeTypes, 0},
      {S::List,
       "playoffOTLengthlist",
       "",
       0,
       RULE(PlayoffOvertimeLength),
       {"Shootout", "5:00", "10:00", "15:00", "20:00"},
       0},
      {S::List, "PlayoffShootoutlist", "Shootout", 0, RULE(PlayoffShootout), kPlayoffShooters, 0},
      {S::List, "GameEraList", "", 0, RULE(GameEra), EraItems(), 0},
      {S::List,
       "StandingsScoringList",
       "",
       0,
       RULE(StandingsScoring),
       {"Standard 2-1-0", "3-2-1-0"},
       0},
      {S::Check, "OnePointForOvertimeLossCheck", "One Point for Overtime Loss", 0, RULE(OvertimeLossRule), {}, 0},
      {S::Check, "AutoLinesCheck", "Always", 0, RULE(AutoLinesAlways), {}, 0},
      {S::Check, "AutolineFaceoffsCheck", "Faceoffs", 0, RULE(AutolineFaceoffs), {}, 0},
      // Penalties
      {S::Check, "Minorcheck", "Minor Penalties", 1, RULE(MinorPenalties), {}, 0},
      {S::List, "MinorLengthlist", "", 1, RULE(MinorLength), Numbered(1, 5, "", ":00"), 0},
      {S::Check, "MinorGoalcheck", "Ends on goal", 1, RULE(MinorEndsOnGoal), {}, 0},
      {S::Check, "DoubleMinorcheck", "Double Minors", 1, RULE(DoubleMinors), {}, 0},
      {S::Check, "SubMinorcheck", "Sub On Coincidental Minors", 1, RULE(SubOnCoincidentalMinors), {}, 0},
      {S::Check, "Majorcheck", "Major Penalties", 1, RULE(MajorPenalties), {}, 0},
      {S::List, "MajorLengthlist", "", 1, RULE(MajorLength), Numbered(2, 10, "", ":00"), 0},
      {S::Check, "MajorGoalcheck", "Ends on goal", 1, RULE(MajorEndsOnGoal), {}, 0},
      {S::Check, "MajorSubcheck", "Sub On Coincidental Majors", 1, RULE(SubOnCoincidentalMajors), {}, 0},
      {S::Check, "Misccheck", "Misconduct", 1, RULE(Misconducts), {}, 0},
      {S::List,
       "MiscConductLengthList",
       "Max Game Length",
       1,
       RULE(MisconductLength),
       {"Game Only", "5:00", "10:00", "20:00"},
       0},
      {S::Check, "GameMisconductCheck", "Possible Game Misconduct", 1, RULE(PossibleGameMisconduct), {}, 0},
      {S::Check, "MatchCheck", "Match", 1, RULE(MatchPenalties), {}, 0},
      {S::Check, "Suspcheck", "Suspensions", 1, RULE(Suspensions), {}, 0},
      {S::List, "SuspLengthlist", "", 1, RULE(SuspensionLength), {"1", "3", "5", "7", "10"}, 0},
      {S::List, "MaxVadedecheck", "Max Sportsmanship", 1, RULE(MaxSportsmanship), {"1", "2", "3"}, 0},
      {S::Check,
       "ThreeFightMajorsCheck",
       "3 Fight Majors Results In Game Misconduct",
       1,
       RULE(ThreeFightMajorsMisconduct),
       {},
       0},
      {S::Check, "FightInstigatorCheck", "Fight Instigator ", 1, RULE(FightInstigator), {}, 0},
      {S::List,
       "PShotlist",
       "Penalty Shot Rules:",
       1,
       RULE(PenaltyShotRule),
       {"Modern", "Major and Minor(28')", "38' shot", "38' shot (skate in)", "None"},
       0},
      {S::Check, "NoFightingCheck", "No Fighting", 1, RULE(NoFighting), {}, 0},
      {S::Check, "NoDelayedcheck", "No Delayed Penalties", 1, RULE(NoDelayedPenalties), {}, 0},
      {S::List, "Offsideslist", "Offsides", 1, RULE(Offsides), {"Delayed - Tag Up", "Delayed", "Immediate"}, 0},
      {S::List, "Icinglist", "Icing", 1, RULE(Icing), {"Touch Up", "No Touch", "Icing Allowed", "Hybrid"}, 0},
      {S::List,
       "FightFrequencyList",
       "Fight Frequency",
       1,
       RULE(FightFrequency),
       {" 0  None", " 1", " 2 Fewer", " 3 Realistic", " 4 More", " 5", " 6", " 7", " 8", " 9", "10 Brutal"},
       0},
      // Misc
      {S::Check, "GoaliePenaltycheck", "Goalies Serve Penalties", 2, RULE(GoaliesServePenalties), {}, 0},
      {S::Check, "TwoLinePasscheck", "Two Line Pass Not Allowed", 2, RULE(TwoLinePassNotAllowed), {}, 0},
      {S::Check, "DZonePasscheck", "Minor for Pass to Defensive Zone", 2, RULE(PassToDefensiveZoneMinor), {}, 0},
      {S::Check, "NoGoalieFreezecheck", "Goalies Can't Freeze Puck", 2, RULE(GoaliesCantFreezePuck), {}, 0},
      {S::Check, "VideoReviewcheck", "Video Review", 2, RULE(VideoReview), {}, 0},
      {S::Check, "NoGoaliePasscheck", "No Goalie Passing", 2, RULE(NoGoaliePassing), {}, 0},
      {S::Check, "AllowLineChangesOnIcingCheck", "Allow Line Changes On Icing", 2, RULE(LineChangesOnIcing), {}, 0},
      {S::Check, "ReuseShootersCheck", "Reuse Shootout Shooters After 3 Rounds", 2, RULE(ReuseShootoutShooters), {}, 0},
      {S::Check, "TVTimeoutsCheck", "TV Timeouts", 2, RULE(TvTimeouts), {}, 0},
      {S::Check,
       "GoalieConsecCheck",
       "No Consecutive Games Played Penalty For Goalies",
       2,
       RULE(NoGoalieConsecutivePenalty),
       {},
       0},
      {S::Check,
       "NoComputerPlayCallsCheck",
       "No Computer Play Calls For Human Coached Teams",
       2,
       RULE(NoComputerPlayCalls),
       {},
       0},
      {S::Check, "TimeoutsAllowedCheck", "Timeouts Allowed", 2, RULE(TimeoutsAllowed), {}, 0},
      {S::Check, "AllGamesNeutralIceCheck", "All Games On Neutral Ice", 2, RULE(AllGamesNeutralIce), {}, 0},
      {S::Check,
       "AllowOffensiveZonePlayCallsCheck",
       "Allow Offensive Zone Play Calls",
       2,
       RULE(AllowOffensiveZonePlayCalls),
       {},
       0},
      {S::Check, "HighSchoolcheck", "High School Rules", InvisibleRulesPage, RULE(HighSchoolRules), {}, 0},
      {S::Check,
       "SubsOnAllPenaltiesCheck",
       "Immediate Subs On All Penalties",
       InvisibleRulesPage,
       RULE(ImmediateSubsOnAllPenalties),
       {},
       0},
      // Display
      {S::List, "StandingsList", "Standings", 4, RULE(StandingsBy), {"Division", "Conference"}, 0},
      {S::Check, "ROWStandingsCheck", "ROW Displayed In Standings", 4, RULE(ShowRow), {}, 0},
      {S::Check,
       "HighlightAllTeamsCheck",
       "Highlight All Teams In Standings Display",
       4,
       RULE(HighlightAllTeams),
       {},
       0},
      {S::Check, "HideRealStatsCheck", "Hide Real Stats", 4, RULE(HideRealStats), {}, 0},
      {S::Check, "GameScoreTickerCheck", "Game Score Ticker", 4, RULE(GameScoreTicker), {}, 0},
      {S::Check,
       "AllTimeRecordCheck",
       "Include League Records In All-Time Record Book",
       4,
       RULE(AllTimeRecordBook),
       {},
       0},
      {S::Check, "SaveGameFilmsCheck", "Save Game Films", 4, RULE(SaveGameFilms), {}, 0},
      {S::Check,
       "PrivateLeaguePhotoFolderCheck",
       "Locate Player Photos in Sub-Folder of wrqsports-data \\ vevuda \\ PlayerPhotos",
       4,
       RULE(LeaguePhotoFolder),
       {},
       0},
      {S::List,
       "SalaryValueList",
       "",
       4,
       RULE(SalaryDisplay),
       {"WRQ Value", "User\\Real Salary"},
       0},
      // Quick Play
      {S::Check, "GoalPauseCheck", "Goals", 5, RULE(PauseOnGoal), {}, 0},
      {S::Check, "PausePowerPlayCheck", "Power Play", 5, RULE(PauseOnPowerPlay), {}, 0},
      {S::Check, "PauseFightCheck", "Fight", 5, RULE(PauseOnFight), {}, 0},
      {S::Check, "PauseInjuryCheck", "Injury", 5, RULE(PauseOnInjury), {}, 0},
      {S::Check, "EjectionCheck", "Ejection", 5, RULE(PauseOnEjection), {}, 0},
      {S::Check, "endOfGameCheck", "End Of Game", 5, RULE(PauseAtEndOfGame), {}, 0},
      {S::Check, "PauseEndOfQuarterCheck", "End Of Period", 5, RULE(PauseAtEndOfPeriod), {}, 0},
      {S::Check, "BlowoutSkipPauseCheck", "Skip Pauses In Blowouts", 5, RULE(SkipPausesInBlowouts), {}, 0},
      {S::List, "PlayerReachesList0", "", 5, RULE(PlayerReach(1)), ReachItems("Points"), 0},
      {S::List, "PlayerReachesList1", "", 5, RULE(PlayerReach(2)), ReachItems("Goals"), 0},
      {S::List, "PlayerReachesList2", "", 5, RULE(PlayerReach(3)), ReachItems("Assists"), 0},
      {S::List, "PlayerReachesList3", "", 5, RULE(PlayerReach(4)), ReachItems("PIM"), 0},
      {S::List, "PlayerReachesList4", "", 5, RULE(PlayerReach(5)), ReachItems(""), 0},
      {S::List, "PlayerReachesList5", "", 5, RULE(PlayerReach(6)), ReachItems(""), 0},
      {S::List, "Pause4thQuarterScoreList", "Score Within", 5, RULE(LastPeriodScoreWithin),
       Join({"Tied"}, Numbered(1, 30, "Within ", "")), 0},
      {S::List, "Pause4thQuarterTimeList", "Time Remaining", 5, RULE(LastPeriodTimeRemaining),
       Join({std::string(35, '-'), "1 Minute"}, Numbered(2, 15, "", " Minutes")), 0},
      {S::List, "KeyPlayPauseTimeList", "Key Play Pause Time", 5, RULE(KeyPlayPauseTime),
       Join({"Click To Continue", "1 second"}, Numbered(2, 15, "", " seconds")), 0},
  };
  return table;
}

#undef RULE

// Stored 9 gives position 0, 15 gives 6 and 26 gives 17. A value outside 9 to 26 also gives 17, so
// a stored 0 shows as "No Limit" and is saved as 26 by the next Save.
int SkaterLimitPosition(int stored) {
  if (stored < kSkaterLimitOffset || stored > kSkaterLimitOffset + kSkaterLimitItems - 1)
    return kSkaterLimitItems - 1;  // "No Limit"
  return stored - kSkaterLimitOffset;
}

// Positions count from 0 and percentages from 1, so position 109 reads "110% Of Real Life Usage".
std::string UsageItem(int position) { return std::to_string(position + 1) + "% Of Real Life Usage"; }

// Names the smallest level that is set, whichever of the three it is; a level of 0 counts as not
// set. Levels 119, 109 and 129 give "110% Of Real Life Usage". With the penalties off, or all
// levels 0, it says there are none.
std::string SkaterPenaltyText(const int levels[3], bool penalties) {
  int best = 0, smallest = 99999;
  // Only a strictly smaller level replaces the one found, so equal levels keep the higher k; the
  // text is the same either way.
  for (int k = 3; k >= 1; --k)
    if (levels[k - 1] != 0 && levels[k - 1] < smallest) {
      best = k;
      smallest = levels[k - 1];
    }
  if (penalties && best > 0) return "Skater penalties start at " + UsageItem(levels[best - 1]);
  return "No skater usage penalties.";
}

// Goes by the order of the levels and not by their size: counting down leaves best at the first
// level that is not 0. Levels 0, 129 and 119 give level 2, "130% Of Real Life Usage".
std::string GoaliePenaltyText(const int levels[3], bool penalties) {
  int best = 0;
  for (int k = 3; k >= 1; --k)
    if (levels[k - 1] != 0) best = k;
  if (penalties && best > 0) return "Goalie penalties start at " + UsageItem(levels[best - 1]);
  return "No goalie usage penalties.";
}

// Returns team numbers, not names. ShowRules keeps the result in listedTeams_, which translates a
// row of the two team lists back to a team number.
std::vector<int> TeamsByName() {
  std::vector<int> teams;
  for (int t = 1; t <= league::MaxTeams; ++t)
    if (league::Teams().LeagueTeams[t].InUse == 1) teams.push_back(t);
  // An exchange sort on the full names: entries i and j (j after i) swap
  // when i's name is greater, so teams of one name may change places.
  auto name = [](int t) { return league::Teams().LeagueTeams[t].City.str(); };
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i + 1; j < teams.size(); ++j)
      if (name(teams[i]) > name(teams[j])) std::swap(teams[i], teams[j]);
  return teams;
}

// Builds the controls, then places them, then attaches handlers. No rule values are read here:
// Form_Load fills the lists and Form_Activate brings in the rules.
QVRULESFORM::QVRULESFORM() : Form("QVRULESFORM") {
  SetCaption("Vantor Zareze Rules Menu");
  SetBorderStyle(ui::vbFixedSingle);
  // The tab frame keeps the same margin on its right as on its left.
  Move(0, 0, 120 + 15240 + 120 + FrameWidth(), 9960);
  SSTab1.SetTabs(6);
  SSTab1.Move(120, 120, 15240, 8280);
  const char* pages[] = {"General", "Penalties", "Misc", "Usage", "Display", "Quick Play"};
  for (int c = 0; c < 6; ++c) SSTab1.SetTabCaption(c, pages[c]);

  Frame6.SetCaption("Regular Season Overtime");
  Frame7.SetCaption("Playoff Overtime");
  Frame2.SetCaption("Penalty Shots");
  // Regular season first, then playoffs, both in the order 3, 4, 5, so that i % 3 picks the
  // caption: index 4 is the playoff 4-on-4.
  ui::OptionButton* overtime[] = {&ThreeOption,        &Fouroption,        &Fiveoption,
                                  &PlayoffThreeOption, &playofffourOption, &playoffFiveoption};
  const char* overtimeCaptions[] = {"3-on-3", "4-on-4", "5-on-5"};
  for (int i = 0; i < 6; ++i) overtime[i]->SetCaption(overtimeCaptions[i % 3]);
  PShotFouledoption.SetCaption("Taken by fouled player");
  PShotAnyoption.SetCaption("Taken by anyone on the ice");

  Frame3.SetCaption("Invisible Rules");
  Frame3.Move(3240, 8460, 8280, 660);
  // Counts the boxes on the invisible rules frame, which stands below the tabs. Each goes 4080
  // further right: 120, then 4200.
  int invisible = 0;
  for (const RuleSetting& s : RuleSettings()) {
    std::unique_ptr<ui::Control> control;
    if (s.page == InvisibleRulesPage) {
      auto box = std::make_unique<ui::CheckBox>(Frame3, s.control);
      box->SetCaption(s.caption);
      box->Move(120 + 4080 * invisible++, 270, 3960, 300);
      // Has to be added here as well, although the rest of the loop is skipped. A missing control
      // would shift the index of all later settings.
      settingControls_.push_back(std::move(box));
      continue;
    }
    if (s.kind == RuleSetting::Check) {
      auto box = std::make_unique<ui::CheckBox>(SSTab1, s.control);
      box->SetCaption(s.caption);
      control = std::move(box);
    } else {
      if (s.caption[0] != '\0') {
        // The name ending in "Label" is how LayOutFrame finds the caption that belongs to a list.
        // A list with an empty caption gets no label.
        auto label = std::make_unique<ui::Label>(SSTab1, std::string(s.control) + "Label");
        label->SetCaption(s.caption);
        settingLabels_.push_back(std::move(label));
      }
      auto list = std::make_unique<ui::ComboBox>(SSTab1, s.control);
      // Style 2 is the drop-down list without typing, so the list position is the whole input.
      list->SetStyle(2);
      control = std::move(list);
    }
    // A first home on the right page. LayOutFrame later moves the control into the frame that
    // names it, and that frame's page then counts.
    control->SetContainer(&SSTab1, s.page);
    settingControls_.push_back(std::move(control));
  }
  // Needs all setting controls to exist, because a layout item without its control throws.
  LayOutPages();
  // SettingControl returns a plain Control, so the cast must agree with the entry's kind in the
  // table.
  auto* always = static_cast<ui::CheckBox*>(SettingControl("AutoLinesCheck"));
  // Ticking this box by hand ticks the faceoffs box too; clearing it leaves the other alone. While
  // stored rules are being shown the two stay independent.
  always->Click = [this, always] {
    if (!showing_ && always->Value() == 1)
      static_cast<ui::CheckBox*>(SettingControl("AutolineFaceoffsCheck"))->SetValue(1);
  };
  auto* shootout = static_cast<ui::ComboBox*>(SettingControl("ShootOutList"));
  // Position 0 is "None": choosing no shootout clears the point for an overtime loss. Choosing
  // shooters again does not tick it.
  shootout->Click = [this, shootout] {
    if (!showing_ && shootout->ListIndex() == 0)
      static_cast<ui::CheckBox*>(SettingControl("OnePointForOvertimeLossCheck"))->SetValue(0);
  };
  SettingControl("playoffOTTypelist")->Click = [this] { PlayoffOvertimeTypeClick(); };
  SettingControl("HideRealStatsCheck")->SetToolTipText(" Don't Display Real Stats ");
  SettingControl("GameScoreTickerCheck")->SetToolTipText(" Hide Scores Of Computer Played Games For Current Date ");

  // Writes the choice to the edited and to the shared rules at once, so the running program sees
  // it before Save. The file gets it with the next SaveRules.
  AlternateRealityCheck.Click = [this] {
    if (showing_) return;
    edited_.AlternateReality = static_cast<league::Byte>(AlternateRealityCheck.Value());
    league::Rules().AlternateReality = edited_.AlternateReality;
    AlternateRealityModeLabel.SetVisible(AlternateRealityCheck.Value() != 0);
  };
  AlternateRealityModeLabel.SetCaption(" Alternate Reality Mode ");
  AlternateRealityModeLabel.Move(120, 8520, 3000, 300);
  AlternateRealityModeLabel.SetVisible(false);

  // Usage page: three levels each for skaters and goalies, then what the
  // penalties and the fatigue meter do.
  Frame9.SetCaption("Games Played Usage Penalties");
  Frame11.SetCaption("Skaters");
  Frame12.SetCaption("Goalies");
  Frame9.SetContainer(&SSTab1, 3);
  Frame9.Move(240, 480, 14760, 3480);
  Frame11.Move(120, 300, 4800, 2520);
  Frame12.Move(5040, 300, 4800, 2520);
  // The control arrays count from 1 like the usage levels in the record, while the caption array
  // counts from 0. Rows are 540 apart, which puts the lists at 750, 1290 and 1830.
  for (int k = 1; k <= 3; ++k) {
    const char* levels[] = {"Mild", "Moderate", "Major"};
    for (bool goalie : {false, true}) {
      ui::Label& label = (goalie ? GoalieLevelLabel : SkaterLevelLabel).Add(k);
      label.SetCaption(levels[k - 1]);
      label.Move(120, 780 + (k - 1) * 540, 1000, 300);
      ui::ComboBox& list = (goalie ? GoalieUsageList : SkaterUsageList).Add(k);
      list.SetStyle(2);
      list.Move(1140, 750 + (k - 1) * 540, 3480, 315);
      // Both loop variables are captured by value, so each list keeps its own kind and level after
      // the loop has ended.
      list.Click = [this, goalie, k] { UsageListClick(goalie, k); };
    }
  }
  SkaterGameUsagePenaltiesCheck.SetCaption("Skater Games Played Penalty Level");
  GoalieGameUsagePenaltiesCheck.SetCaption("Goalie Games Played Penalty Level");
  SkaterGameUsagePenaltiesCheck.Move(120, 300, 4560, 300);
  GoalieGameUsagePenaltiesCheck.Move(120, 300, 4560, 300);
  SkaterUsagePenaltiesStartLabel.Move(240, 2940, 4680, 420);
  GoalieUsagePenaltiesStartLabel.Move(5160, 2940, 4680, 420);
  SkaterUsagePenaltiesStartLabel.SetWordWrap(true);
  GoalieUsagePenaltiesStartLabel.SetWordWrap(true);
  SkaterImpactLabel.SetCaption(
      "Skater shooting% and SOG are lowered about 10% for each level. Overused players on defense raise the "
      "opponent shooting% and SOG by 1-3% at each level with defensemen having the greatest impact. Goalie usage "
      "penalties increase shooting% by about 15% for each level. ");
  SkaterImpactLabel.SetWordWrap(true);
  SkaterImpactLabel.Move(10020, 360, 4500, 2880);

  Frame20.SetCaption("Game Fatigue Meter");
  Frame20.SetContainer(&SSTab1, 3);
  Frame20.Move(240, 4080, 14760, 2880);
  Label29.SetCaption(
      "Player shooting% and SOG are lowered about 10% plus 1% for each point below 80. Overused players on "
      "defense raise the opponent shooting% and SOG by 1-3% plus up to 3% for each point below 80 with "
      "defensemen having the greatest impact. ");
  Label29.SetWordWrap(true);
  Label29.Move(120, 300, 14280, 660);
  const char* fatigue[] = {
      "90 to 100: Full Strength. Players may start games below 100 if exceeding real life TOI/Game.",
      "80 to 89: Beginning to fatigue. No penalties but fatigue meter drops more rapidly and refreshes more "
      "slowly.",
      "0 to 79: Fatigued. Usage penaltes worsen as the game fatigue meter gets lowers. Meter drops quickly while "
      "playing and refreshes more slowly when resting."};
  for (int k = 0; k <= 2; ++k) {
    ui::Label& label = GameFatigueDescriptionLabel.Add(k);
    label.SetCaption(fatigue[k]);
    label.SetWordWrap(true);
    label.Move(120, 1080 + k * 580, 14280, 520);
  }
  Label32.SetCaption(
      "Note: Above penalty rates vary with game situation and shot type.  Players may be impacted by both game "
      "usage and fatigue meter penalties.");
  Label32.SetWordWrap(true);
  Label32.SetContainer(&SSTab1, 3);
  Label32.Move(240, 7080, 14760, 600);
  // Ticking a penalty box only renews the text below. Its value reaches the record in
  // SaveCommand_Click.
  SkaterGameUsagePenaltiesCheck.Click = [this] { UpdateUsagePenaltyLabels(); };
  GoalieGameUsagePenaltiesCheck.Click = [this] { UpdateUsagePenaltyLabels(); };

  // Display page: favourite teams, conference names, league logo (placed
  // in their frames above).
  TeamList.SetMultiSelect(1);
  // TeamListClick serves both team lists; false stands for the favourite teams and true for the
  // pause teams.
  TeamList.Click = [this] { TeamListClick(TeamList, false); };
  SelectAllTeamsFavoriteCommand.SetCaption("Select All Teams");
  ClearFavoriteTeamSelectionCommand.SetCaption("Clear Team Selection");
  SelectAllTeamsFavoriteCommand.Click = [this] { AllTeams(false, true); };
  ClearFavoriteTeamSelectionCommand.Click = [this] { AllTeams(false, false); };
  File1.SetPattern("*.jpg;*.wmf;*.bmp");
  File1.SetToolTipText(" Press ctrl key and begin typing name to quickly locate a file. ");
  File1.Click = [this] {
    // A preview only: the logo changes with "Assign Logo".
    const std::string name = File1.FileName();
    // The last four characters serve as the extension, upper-cased for the comparison. A name
    // shorter than that gives an empty tail and no picture.
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : "";
    std::transform(tail.begin(), tail.end(), tail.begin(), ::toupper);
    std::error_code ec;
    const auto path = league::ToPath(league::Program().LogoFolder) / name;
    // When file_size fails it returns the largest possible number, which would pass the size test,
    // so ec must be checked after it. Files under 20 bytes show no picture.
    const bool ok = (tail == ".JPG" || tail == ".BMP" || tail == ".GIF" || tail == ".WMF") &&
                    std::filesystem::file_size(path, ec) >= 20 && !ec;
    Image1.SetPicture(ok ? path.string() : "");
  };
  Image1.SetStretch(true);
  USELOGOCommand.SetCaption("Assign Logo");
  Command4.SetCaption("Delete Logo");
  USELOGOCommand.Click = [this] { USELOGOCommand_Click(); };
  Command4.Click = [this] { Command4_Click(); };

  // Quick Play page: the teams whose games pause.
  PauseTeamList.SetMultiSelect(1);
  PauseTeamList.Click = [this] { TeamListClick(PauseTeamList, true); };
  SelectAllPauseTeamsCommand.SetCaption("Select All Teams");
  ClearAllPauseTeamsCommand.SetCaption("Clear Team Selection");
  SelectAllPauseTeamsCommand.Click = [this] { AllTeams(true, true); };
  ClearAllPauseTeamsCommand.Click = [this] { AllTeams(true, false); };

  SaveCommand.SetCaption("Save");
  CancelCommand.SetCaption("Cancel");
  SaveCommand.SetDefault(true);
  CancelCommand.SetCancel(true);
  SaveCommand.Move(11760, 8520, 1560, 420);
  CancelCommand.Move(13440, 8520, 1560, 420);
  SaveCommand.Click = [this] { SaveCommand_Click(); };
  CancelCommand.Click = [this] { CancelCommand_Click(); };
}

namespace {

// A frame of the window and what it holds, top to bottom: a rule's control
// (a captioned list with its caption above it), "=" a line of text, "=="
// two lines, "@" a frame inside it, "|" the next column of the frame, "#" a
// group of the window's own controls. A frame inside another stands at its
// own place when it has one (left 0 or more), else where it comes.
struct FrameLayout {
  const char* name;
  const char* caption;
  // A frame with -1 is reached only through an "@" item of another frame.
  int page;  // -1: inside another frame
  // There is no height: LayOutFrame works it out from the items. For an inner frame with left -1
  // the top and width are not used either, as it takes the width of the column it stands in.
  double left, top, width;
  std::vector<std::string> items;
};

// A setting on a tab page gets its position only by being named here, so a new entry in
// RuleSettings needs a place in one of these lists. Two settings are absent because the
// constructor puts them on the invisible rules frame.
const std::vector<FrameLayout>& Frames() {
  static const std::vector<FrameLayout> frames = {
      // General
      {"Frame1",
       "Roster Management Rules",
       0,
       240,
       420,
       4800,
       {"=Maximum Players Dressed", "SkaterLimitlist", "Dec1Limitlist", "GoalieLimitlist", "InjuryCheck",
        "GoalieInjcheck", "OneGameInjuryLimitCheck", "Transactioncheck", "ExhibitionRosterLimitsCheck",
        "AllowComputerGeneralManagerRosterChangesCheck",
        "==(Helps Control Player Usage. Subject To Team Game Plan Setting.)", "UniversalDurabilityList"}},
      {"Frame5", "Game Rules", 0, 5240, 420, 4800, {"Periodslist", "Minuteslist", "@Frame6", "@Frame7"}},
      {"Frame6", "Regular Season Overtime", -1, -1, 0, 0, {"OTTypelist", "OTLengthlist", "#Overtime", "ShootOutList"}},
      {"Frame7",
       "Playoff Overtime",
       -1,
       -1,
       0,
       0,
       {"playoffOTTypelist", "playoffOTLengthlist", "#PlayoffOvertime", "PlayoffShootoutlist"}},
      {"Frame15", "League Era", 0, 10240, 420, 4800, {"GameEraList"}},
      {"Frame16", "Standings Scoring", 0, 10240, 1335, 4800, {"StandingsScoringList", "OnePointForOvertimeLossCheck"}},
      {"Frame18",
       "Computer Auto-Lines",
       0,
       10240,
       2595,
       4800,
       {"AutoLinesCheck", "AutolineFaceoffsCheck", "==Note: Settings may be changed by teams during the game."}},
      // Penalties
      {"Frame4",
       "Penalties",
       1,
       240,
       420,
       9800,
       {"Minorcheck", "MinorLengthlist", "MinorGoalcheck", "DoubleMinorcheck", "SubMinorcheck", "Majorcheck",
        "MajorLengthlist", "MajorGoalcheck", "MajorSubcheck", "|", "Misccheck", "MiscConductLengthList",
        "GameMisconductCheck", "MatchCheck", "Suspcheck", "SuspLengthlist", "MaxVadedecheck", "ThreeFightMajorsCheck",
        "FightInstigatorCheck"}},
      {"Frame2", "Penalty Shots", 1, 10240, 420, 4800, {"PShotlist", "#PenaltyShot"}},
      {"Frame19",
       "Misc",
       1,
       10240,
       2295,
       4800,
       {"NoFightingCheck", "NoDelayedcheck", "Offsideslist", "Icinglist", "FightFrequencyList"}},
      // Misc
      {"Frame8",
       "Misc. Rules",
       2,
       240,
       420,
       9800,
       {"GoaliePenaltycheck", "TwoLinePasscheck", "DZonePasscheck", "NoGoalieFreezecheck", "VideoReviewcheck",
        "NoGoaliePasscheck", "AllowLineChangesOnIcingCheck", "ReuseShootersCheck", "|", "TVTimeoutsCheck",
        "GoalieConsecCheck", "NoComputerPlayCallsCheck", "TimeoutsAllowedCheck", "#AlternateReality",
        "AllGamesNeutralIceCheck", "AllowOffensiveZonePlayCallsCheck"}},
      // Display
      {"Frame10",
       "Opening Menu Favorite Teams",
       4,
       240,
       420,
       4800,
       {"#Favourites", "HighlightAllTeamsCheck", "==Select team(s) to be highlighted on the opening program display."}},
      {"Frame14", "League Displays", 4, 5240, 420, 4800, {"StandingsList", "#Conferences", "ROWStandingsCheck"}},
      {"Frame29", "Salary\\Value Display", 4, 5240, 2430, 4800, {"SalaryValueList"}},
      {"Frame17", "League Logo", 4, 10240, 420, 4800, {"#Logo"}},
      {"Frame13",
       "Misc",
       4,
       240,
       5175,
       9800,
       {"HideRealStatsCheck", "GameScoreTickerCheck", "AllTimeRecordCheck", "SaveGameFilmsCheck",
        "PrivateLeaguePhotoFolderCheck"}},
      // Quick Play
      {"Frame25",
       "Now Playing Pause Settings",
       5,
       240,
       420,
       14760,
       {"@Frame28", "@Frame27", "KeyPlayPauseTimeList",
        "=Quick play pauses apply when LIVE tab on the scheduled games screen is selected."}},
      {"Frame28",
       "Key Play Pauses",
       -1,
       120,
       300,
       9600,
       {"GoalPauseCheck", "PausePowerPlayCheck", "PauseFightCheck", "PauseInjuryCheck", "EjectionCheck",
        "endOfGameCheck", "PauseEndOfQuarterCheck", "BlowoutSkipPauseCheck", "|", "=Player Reaches:",
        "PlayerReachesList0", "PlayerReachesList1", "PlayerReachesList2", "PlayerReachesList3", "PlayerReachesList4",
        "PlayerReachesList5", "@Frame26"}},
      {"Frame26", "Last Period", -1, -1, 0, 0, {"Pause4thQuarterScoreList", "Pause4thQuarterTimeList"}},
      {"Frame27", "Pause Teams", -1, 9840, 300, 4800, {"#PauseTeams"}},
  };
  return frames;
}

// Null for an unknown name. LayOutFrame uses the result directly, so each "@" item must name an
// entry of Frames().
const FrameLayout* FrameNamed(const std::string& name) {
  for (const FrameLayout& f : Frames())
    if (name == f.name) return &f;
  return nullptr;
}

}  // namespace

// Hands out the member frame for three names and makes a new frame for any other. A second call
// with the same other name would make a second frame, so the layout asks once for each frame.
ui::Frame& QVRULESFORM::FrameOf(const std::string& name) {
  for (ui::Frame* member : {&Frame6, &Frame7, &Frame2})
    if (member->Name() == name) return *member;
  // Held by unique_ptr so that a frame keeps its address while the vector grows. LayOutFrame still
  // holds a reference to the outer frame when inner ones are added.
  frames_.push_back(std::make_unique<ui::Frame>(SSTab1, name));
  return *frames_.back();
}

// Makes a label for fixed text and keeps it in texts_ for the life of the window. All of them
// share one name, so they cannot be looked up by it. The caller sets the position.
ui::Label& QVRULESFORM::Text(ui::Control& container, const std::string& caption) {
  texts_.push_back(std::make_unique<ui::Label>(SSTab1, "TextLabel"));
  ui::Label& label = *texts_.back();
  label.SetContainer(&container);
  label.SetCaption(caption);
  return label;
}

// Places the items from top to bottom and returns the height the frame needs, bottom margin
// included. It calls itself for inner frames, whose height must be known before the items below
// them can be placed. Positions are relative to the frame.
double QVRULESFORM::LayOutFrame(ui::Frame& frame, const std::vector<std::string>& items, double width) {
  constexpr double kMargin = 120, kFirst = 300, kGap = 45;
  const double top = kFirst;
  double x = kMargin, w = width - 2 * kMargin, y = top, bottom = top;
  bool columns = false;
  for (const std::string& item : items)
    if (item == "|") columns = true;
  // Two columns share the width with three margins: 9800 gives (9800 - 360) / 2 = 4720 each, the
  // second starting at 4960. The widths allow for one "|" in a list.
  if (columns) w = (width - 3 * kMargin) / 2;
  // Offsets count from the current column and row. The container is set first, since the position
  // is measured inside it. The row is not advanced; each branch adds its own height to y.
  auto place = [&](ui::Control& c, double dx, double dy, double cw, double ch) {
    c.SetContainer(&frame);
    c.Move(x + dx, y + dy, cw, ch);
  };
  for (const std::string& item : items) {
    if (item == "|") {
      // Remembers the deepest column so far before y goes back to the top; the frame must be as
      // high as the longest one.
      bottom = std::max(bottom, y);
      x += w + kMargin;
      y = top;
      continue;
    }
    if (item.starts_with("==") || item.starts_with("=")) {
      // A text with two signs also starts with one, so this flag decides how many characters are
      // cut off and whether the label wraps.
      const bool two = item.starts_with("==");
      ui::Label& label = Text(frame, item.substr(two ? 2 : 1));
      label.SetWordWrap(two);
      place(label, 0, 0, w, two ? 480 : 255);
      y += (two ? 480 : 255) + kGap;
    } else if (item.starts_with("@")) {
      const FrameLayout& child = *FrameNamed(item.substr(1));
      ui::Frame& inner = FrameOf(child.name);
      inner.SetCaption(child.caption);
      inner.SetContainer(&frame);
      // A place of its own brings its own width; otherwise the inner frame fills the current
      // column.
      const double innerWidth = child.left >= 0 ? child.width : w;
      const double height = LayOutFrame(inner, child.items, innerWidth);
      if (child.left >= 0) {
        inner.Move(child.left, child.top, innerWidth, height);
        // Frames with their own place may stand side by side, so y moves below the lower one
        // instead of adding the heights up. The "Key Play Pauses" and "Pause Teams" frames both
        // start at 300, and the next item comes under the taller.
        y = std::max(y, child.top + height + 60);
      } else {
        inner.Move(x, y, innerWidth, height);
        y += height + 60;
      }
    } else if (item == "#Overtime" || item == "#PlayoffOvertime") {
      ui::OptionButton* row[] = {&ThreeOption, &Fouroption, &Fiveoption};
      ui::OptionButton* playoffRow[] = {&PlayoffThreeOption, &playofffourOption, &playoffFiveoption};
      // The three options stand in one row, 1450 apart, so y grows by one line only.
      for (int i = 0; i < 3; ++i) place(*(item == "#Overtime" ? row : playoffRow)[i], i * 1450, 0, 1350, 300);
      y += 300 + kGap;
    } else if (item == "#PenaltyShot") {
      place(PShotFouledoption, 0, 0, w, 300);
      place(PShotAnyoption, 0, 345, w, 300);
      y += 690;
    } else if (item == "#AlternateReality") {
      place(AlternateRealityCheck, 0, 0, w, 300);
      y += 300 + kGap;
    } else if (item == "#Favourites" || item == "#PauseTeams") {
      const bool pause = item == "#PauseTeams";
      const double height = pause ? 4200 : 3300;
      place(pause ? PauseTeamList : TeamList, 0, 0, w - 2040, height);
      place(pause ? SelectAllPauseTeamsCommand : SelectAllTeamsFavoriteCommand, w - 1920, 0, 1920, 375);
      place(pause ? ClearAllPauseTeamsCommand : ClearFavoriteTeamSelectionCommand, w - 1920, 480, 1920, 375);
      y += height + 60;
    } else if (item == "#Conferences") {
      // ConferenceText is indexed 1 and 2 like ConferenceNames in the rules record. ShowRules and
      // Save rely on both boxes having been added here.
      for (int k = 1; k <= 2; ++k) {
        place(Text(frame, "Conference " + std::to_string(k)), 0, 30, 1300, 255);
        ui::TextBox& text = ConferenceText.Add(k);
        text.SetToolTipText("Conference " + std::to_string(k));
        place(text, 1400, 0, w - 1400, 315);
        y += 375;
      }
    } else if (item == "#Logo") {
      place(File1, 0, 0, 2400, 2400);
      // The picture is a square in the space right of the file list: in a frame 4800 wide, w is
      // 4560 and the side 2040.
      place(Image1, 2520, 0, w - 2520, w - 2520);
      place(USELOGOCommand, 0, 2460, 1300, 375);
      place(Command4, 1400, 2460, 1300, 375);
      // The buttons start at 2460 and are 375 high, which makes 2835.
      y += 2835 + kGap;
    } else {
      // What is left must be a control name of RuleSettings. A misspelt one throws while the
      // window is being built, so it shows up at the first opening.
      ui::Control* c = SettingControl(item);
      if (!c) throw ui::ControlError(item + ": no such rule");
      if (c->Kind() == ui::ControlKind::CheckBox) {
        place(*c, 0, 0, w, 300);
        y += 300 + kGap;
        continue;
      }
      const std::string labelName = item + "Label";
      double dy = 0;
      // Finds the caption made for this list in the constructor. Only a list that has one is moved
      // down by 270; with it the item takes 645, without it 375.
      for (const auto& label : settingLabels_)
        if (label->Name() == labelName) {
          place(*label, 0, 0, w, 255);
          dy = 270;
        }
      // Lists stay at 3600 even in a wide column.
      place(*c, 0, dy, std::min(w, 3600.0), 315);
      y += dy + 315 + 60;
    }
  }
  // The last column has no "|" after it, so its depth is taken in here.
  bottom = std::max(bottom, y);
  return bottom + kMargin;
}

// Starts from the frames that stand directly on a tab page. The inner ones are placed by the
// LayOutFrame call of the frame around them.
void QVRULESFORM::LayOutPages() {
  for (const FrameLayout& f : Frames()) {
    if (f.page < 0) continue;
    ui::Frame& frame = FrameOf(f.name);
    frame.SetCaption(f.caption);
    frame.SetContainer(&SSTab1, f.page);
    // The height argument does the work: LayOutFrame fills the frame while it measures it.
    frame.Move(f.left, f.top, f.width, LayOutFrame(frame, f.items, f.width));
  }
}

// Searches by exact name and returns null when there is none. The window keeps ownership of the
// control.
ui::Control* QVRULESFORM::SettingControl(const std::string& name) const {
  for (const auto& c : settingControls_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

// Fills the lists with their entries but selects nothing. That is left to ShowRules, which needs
// the entries to be there before it can set a position.
void QVRULESFORM::Form_Load() {
  SetPicture(Links().LeaderPicture);
  SkaterUsagePenaltiesStartLabel.SetCaption("");
  GoalieUsagePenaltiesStartLabel.SetCaption("");
  for (int k = 1; k <= 3; ++k)
    for (ui::ComboBox* list : {&SkaterUsageList[k], &GoalieUsageList[k]}) {
      list->Clear();
      // The 200 entries are positions 0 to 199, and the position itself is the stored level, so
      // each fits into a byte.
      for (int n = 0; n < 200; ++n) list->AddItem(UsageItem(n));
    }
  for (std::size_t i = 0; i < RuleSettings().size(); ++i) {
    const RuleSetting& s = RuleSettings()[i];
    if (s.kind != RuleSetting::List) continue;
    auto* list = static_cast<ui::ComboBox*>(settingControls_[i].get());
    // Emptied first so that loading the form again does not double the entries. Index i finds the
    // control because both lists run in table order.
    list->Clear();
    for (const std::string& e : s.entries) list->AddItem(e);
  }
  ui::FitToScreenHeight(*this, 0.85);
  SSTab1.SetTab(0);
}

void QVRULESFORM::Form_Activate() {
  // Each showing starts from the stored rules; coming back from a message
  // box keeps the edits.
  if (!fresh_) return;
  fresh_ = false;
  // Reads the file again, which also drops what the click handlers of a cancelled showing had put
  // into the shared rules.
  league::LoadRules();
  edited_ = league::Rules();
  ShowRules();
}

// Picks the season levels for league state 0 and the playoff levels for 1, and returns null for
// any other state. The state always comes from edited_, even when another record is passed, so
// both records are changed in the same set.
league::Arr<league::Byte, 1, 3>* QVRULESFORM::UsageLevels(bool goalie, league::RulesRecord* record) {
  RulesRecord& r = record ? *record : edited_;
  if (edited_.LeagueState == 0) return goalie ? &r.GoalieUsageLevels : &r.SkaterUsageLevels;
  if (edited_.LeagueState == 1) return goalie ? &r.PlayoffGoalieUsageLevels : &r.PlayoffSkaterUsageLevels;
  return nullptr;
}

// Copies edited_ to the controls. The flag is raised first because setting a value may run a Click
// handler, which would write half-shown values back; it must be lowered again on every way out.
void QVRULESFORM::ShowRules() {
  showing_ = true;
  const RulesRecord& r = edited_;
  DisplayLeagueLogo();
  File1.SetPath(league::Program().LogoFolder);
  // The height is set to the width, which keeps the logo area square at whatever scale the form
  // has.
  Image1.Move(Image1.Left(), Image1.Top(), Image1.Width(), Image1.Width());
  for (std::size_t i = 0; i < RuleSettings().size(); ++i) {
    const RuleSetting& s = RuleSettings()[i];
    ui::Control* c = settingControls_[i].get();
    const int v = s.get(r);
    if (s.kind == RuleSetting::Check) {
      // Only a stored 1 shows as ticked. Save makes the same comparison to see whether the box was
      // changed.
      static_cast<ui::CheckBox*>(c)->SetValue(v == 1 ? 1 : 0);
      continue;
    }
    auto* list = static_cast<ui::ComboBox*>(c);
    // The two skater limits are recognised by their offset alone, so no other list may use 9. For
    // the others the offset is subtracted: 3 periods with offset 1 is position 2.
    int index = s.offset == kSkaterLimitOffset ? SkaterLimitPosition(v) : v - s.offset;
    // A value outside the list (a damaged file) shows no entry.
    if (index < 0 || index >= list->ListCount()) index = -1;
    list->SetListIndex(index);
  }
  // One option of a frame is selected: the last set of those whose field is
  // not 0 (3-on-3, 4-on-4, 5-on-5).
  auto options = [](ui::OptionButton& three, int v3, ui::OptionButton& four, int v4, ui::OptionButton& five, int v5) {
    three.SetValue(false);
    four.SetValue(false);
    five.SetValue(false);
    if (v3 != 0) three.SetValue(true);
    if (v4 != 0) four.SetValue(true);
    if (v5 != 0) five.SetValue(true);
  };
  options(ThreeOption, r.Overtime3on3, Fouroption, r.Overtime4on4, Fiveoption, r.Overtime5on5);
  options(PlayoffThreeOption, r.PlayoffOvertime3on3, playofffourOption, r.PlayoffOvertime4on4, playoffFiveoption,
          r.PlayoffOvertime5on5);
  PShotFouledoption.SetValue(false);
  PShotAnyoption.SetValue(false);
  if (r.PenaltyShotByFouled != 0) PShotFouledoption.SetValue(true);
  if (r.PenaltyShotByAnyone != 0) PShotAnyoption.SetValue(true);
  // The usage lists have something to show only in these two states, and the test also guarantees
  // that UsageLevels is not null below.
  if (r.LeagueState == 0 || r.LeagueState == 1) {
    const bool playoffs = r.LeagueState == 1;
    SkaterGameUsagePenaltiesCheck.SetValue(playoffs ? r.PlayoffSkaterUsagePenalties : r.SkaterUsagePenalties);
    GoalieGameUsagePenaltiesCheck.SetValue(playoffs ? r.PlayoffGoalieUsagePenalties : r.GoalieUsagePenalties);
    for (int k = 1; k <= 3; ++k) {
      // A byte can hold up to 255 but the list ends at 199. Save does not read these lists, so a
      // higher stored level survives unless the user picks another entry.
      SkaterUsageList[k].SetListIndex(std::min<int>((*UsageLevels(false))[k], 199));
      GoalieUsageList[k].SetListIndex(std::min<int>((*UsageLevels(true))[k], 199));
    }
  }
  // Called directly because UsageListClick does nothing while showing_ is set.
  UpdateUsagePenaltyLabels();
  for (int k = 1; k <= 2; ++k) ConferenceText[k].SetText(league::Trim(r.ConferenceNames[k].str()));
  AlternateRealityCheck.SetValue(r.AlternateReality != 0 ? 1 : 0);
  AlternateRealityModeLabel.SetVisible(r.AlternateReality != 0);
  // The season counts as started once any team has a win, loss, tie or overtime loss; the check
  // box is then locked.
  bool started = false;
  for (int t = 1; t <= league::MaxTeams && !started; ++t) {
    const league::TeamRecord& team = league::Teams().LeagueTeams[t];
    started = team.Wins + team.Losses + team.Ties + team.OvertimeLosses > 0;
  }
  AlternateRealityCheck.SetEnabled(!started);
  AlternateRealityCheck.SetCaption(started ? "Alternate Reality (Season started!)"
                                           : "Alternate Reality (Play analysis disabled)");
  // Must come before both FillTeamList calls, which take their rows from it.
  listedTeams_ = TeamsByName();
  FillTeamList(TeamList, r.FavoriteTeams);
  FillTeamList(PauseTeamList, r.PauseTeams);
  // A stored type of 1, "Continuous SD", leaves the shootout list disabled, as choosing it by hand
  // does.
  SettingControl("PlayoffShootoutlist")->SetEnabled(r.PlayoffOvertimeType != 1);
  showing_ = false;
}

// The bytes are indexed by team number and the rows by name order; listedTeams_ links the two. Any
// value other than 0 selects the row.
void QVRULESFORM::FillTeamList(ui::ListBox& list, const league::Arr<league::Byte, 0, 288>& bytes) {
  // The old flag is restored rather than cleared: ShowRules calls this with it already set and
  // goes on filling controls afterwards, while AllTeams calls it with the flag off.
  const bool was = showing_;
  showing_ = true;
  list.Clear();
  for (std::size_t k = 0; k < listedTeams_.size(); ++k) {
    list.AddItem(league::Trim(league::Teams().LeagueTeams[listedTeams_[k]].City.str()));
    if (bytes[listedTeams_[k]] != 0) list.SetSelected(static_cast<int>(k), true);
  }
  showing_ = was;
}

// Takes over the one row just clicked, in the edited and the shared rules alike. Index checks come
// first because the row is used to look up a team number.
void QVRULESFORM::TeamListClick(ui::ListBox& list, bool pause) {
  if (showing_) return;
  const int i = list.ListIndex();
  if (i < 0 || i >= static_cast<int>(listedTeams_.size())) return;
  auto& bytes = pause ? edited_.PauseTeams : edited_.FavoriteTeams;
  // Row 4 changes the byte of team listedTeams_[4], not of team 4. Selected is stored as 255.
  bytes[listedTeams_[static_cast<std::size_t>(i)]] = list.Selected(i) ? 255 : 0;
  (pause ? league::Rules().PauseTeams : league::Rules().FavoriteTeams) = bytes;
}

// Sets every team number, also those not in use and therefore without a row. The list is then
// refilled from the bytes, so screen and record agree.
void QVRULESFORM::AllTeams(bool pause, bool select) {
  auto& bytes = pause ? edited_.PauseTeams : edited_.FavoriteTeams;
  for (int t = 1; t <= league::MaxTeams; ++t) bytes[t] = select ? 255 : 0;
  (pause ? league::Rules().PauseTeams : league::Rules().FavoriteTeams) = bytes;
  FillTeamList(pause ? PauseTeamList : TeamList, bytes);
}

// The chosen type goes at once into the edited and the shared rules. No selection is ignored,
// since -1 is not a type that can be stored.
void QVRULESFORM::PlayoffOvertimeTypeClick() {
  if (showing_) return;
  auto* type = static_cast<ui::ComboBox*>(SettingControl("playoffOTTypelist"));
  auto* shootout = static_cast<ui::ComboBox*>(SettingControl("PlayoffShootoutlist"));
  if (type->ListIndex() < 0) return;
  edited_.PlayoffOvertimeType = static_cast<league::Byte>(type->ListIndex());
  league::RulesRecord& shared = league::Rules();
  shared.PlayoffOvertimeType = edited_.PlayoffOvertimeType;
  if (type->ListIndex() == 1) {
    edited_.PlayoffShootout = shared.PlayoffShootout = 0;
    shootout->SetEnabled(false);
    return;
  }
  if (edited_.PlayoffShootout == 0) edited_.PlayoffShootout = 3;
  shared.PlayoffShootout = edited_.PlayoffShootout;
  shootout->SetEnabled(true);
  if (shootout->ListIndex() <= 0) shootout->SetListIndex(4);
}

// Stores the list position as the level, in edited_ and in the shared rules. In a league state
// without usage levels nothing is stored, and only the text is renewed.
void QVRULESFORM::UsageListClick(bool goalie, int k) {
  if (showing_) return;
  auto* levels = UsageLevels(goalie);
  const int position = (goalie ? GoalieUsageList : SkaterUsageList)[k].ListIndex();
  if (levels && position >= 0) {
    (*levels)[k] = static_cast<league::Byte>(position);
    (*UsageLevels(goalie, &league::Rules()))[k] = (*levels)[k];
  }
  UpdateUsagePenaltyLabels();
}

// Works from the edited levels and the current state of the two boxes, so the text shows what Save
// would store.
void QVRULESFORM::UpdateUsagePenaltyLabels() {
  SkaterUsagePenaltiesStartLabel.SetCaption("");
  GoalieUsagePenaltiesStartLabel.SetCaption("");
  // They stay 0 when the league state has no usage levels, which gives the "no penalties" texts.
  // The record counts levels from 1, these arrays from 0.
  int skaters[3] = {}, goalies[3] = {};
  if (auto* s = UsageLevels(false))
    for (int k = 1; k <= 3; ++k) skaters[k - 1] = (*s)[k];
  if (auto* g = UsageLevels(true))
    for (int k = 1; k <= 3; ++k) goalies[k - 1] = (*g)[k];
  SkaterUsagePenaltiesStartLabel.SetCaption(SkaterPenaltyText(skaters, SkaterGameUsagePenaltiesCheck.Value() == 1));
  GoalieUsagePenaltiesStartLabel.SetCaption(GoaliePenaltyText(goalies, GoalieGameUsagePenaltiesCheck.Value() == 1));
}

// The old picture is taken away first, so a league without a logo, or with one whose file is
// missing, shows none. The record holds only the file name; the folder comes from the program
// state.
void QVRULESFORM::DisplayLeagueLogo() {
  Image1.SetPicture("");
  const std::string name = league::Trim(edited_.LeagueLogoFile.str());
  if (name.empty()) return;
  std::error_code ec;
  const auto path = league::ToPath(league::Program().LogoFolder) / name;
  if (std::filesystem::is_regular_file(path, ec)) Image1.SetPicture(path.string());
}

// Collects the controls into edited_, copies that over the shared rules and writes them to the
// file. The usage levels and team lists need no step here, as their click handlers have already
// put them into edited_.
void QVRULESFORM::SaveCommand_Click() {
  if (!league::LeagueChosen()) {
    league::Program().MessageText = "No league is open: the rules cannot be saved.";
    ui::MsgBox(league::Program().MessageText, ui::vbOKOnly + ui::vbExclamation, "Vantor Zareze Rules Menu");
    return;
  }
  league::ProgramState& p = league::Program();
  p.NewsStale = "Y";
  RulesRecord& r = edited_;
  for (std::size_t i = 0; i < RuleSettings().size(); ++i) {
    const RuleSetting& s = RuleSettings()[i];
    ui::Control* c = settingControls_[i].get();
    if (s.kind == RuleSetting::Check) {
      const int value = static_cast<ui::CheckBox*>(c)->Value();
      // A stored value the box cannot show (Injuries 2) stays unless the
      // box was changed.
      if (value != (s.get(r) == 1 ? 1 : 0)) s.set(r, value);
      continue;
    }
    const int index = static_cast<ui::ComboBox*>(c)->ListIndex();
    // With no entry selected the stored value stays, so an out-of-range value that ShowRules could
    // not display is not overwritten. Position 19 of the period length with offset 1 is stored as
    // 20.
    if (index >= 0) s.set(r, index + s.offset);
  }
  // The selected option is stored as 255 and the others as 0; ShowRules tests only for not 0.
  auto option = [](const ui::OptionButton& b) { return static_cast<league::Byte>(b.Value() ? 255 : 0); };
  r.Overtime3on3 = option(ThreeOption);
  r.Overtime4on4 = option(Fouroption);
  r.Overtime5on5 = option(Fiveoption);
  r.PlayoffOvertime3on3 = option(PlayoffThreeOption);
  r.PlayoffOvertime4on4 = option(playofffourOption);
  r.PlayoffOvertime5on5 = option(playoffFiveoption);
  r.PenaltyShotByFouled = option(PShotFouledoption);
  r.PenaltyShotByAnyone = option(PShotAnyoption);
  // Trimmed first and then cut, so leading blanks do not use up the 15 characters.
  for (int k = 1; k <= 2; ++k) r.ConferenceNames[k] = league::Trim(ConferenceText[k].Text()).substr(0, 15);
  // The two boxes stand for the season or the playoffs, depending on the league state. Only that
  // pair is written, and the other keeps its stored values.
  if (r.LeagueState == 0) {
    r.SkaterUsagePenalties = static_cast<league::Byte>(SkaterGameUsagePenaltiesCheck.Value());
    r.GoalieUsagePenalties = static_cast<league::Byte>(GoalieGameUsagePenaltiesCheck.Value());
  } else if (r.LeagueState == 1) {
    r.PlayoffSkaterUsagePenalties = static_cast<league::Byte>(SkaterGameUsagePenaltiesCheck.Value());
    r.PlayoffGoalieUsagePenalties = static_cast<league::Byte>(GoalieGameUsagePenaltiesCheck.Value());
  }
  r.AlternateReality = static_cast<league::Byte>(AlternateRealityCheck.Value());
  // SaveRules writes the shared record, so the edits must be copied there before it is called.
  league::Rules() = r;
  league::SetPhotoFolder(r);
  league::SaveRules();
  // The window is hidden and not destroyed. This makes the next Form_Activate load the rules again
  // instead of keeping the old edits.
  fresh_ = true;
  Hide();
}

// Nothing is written to the file. Values the handlers already put into the shared rules stay in
// memory until rules are loaded again, which the next showing does.
void QVRULESFORM::CancelCommand_Click() {
  fresh_ = true;
  Hide();
}

// Stores the name highlighted in the file list, without its folder, which DisplayLeagueLogo adds.
// Without a league or a highlighted file nothing is changed.
void QVRULESFORM::USELOGOCommand_Click() {
  const std::string name = File1.FileName();
  league::ProgramState& p = league::Program();
  if (!league::LeagueChosen()) return;
  if (name.empty()) {
    p.MessageText = "You must highlight a logo!";
    ui::MsgBox(p.MessageText, ui::vbOKOnly, p.MessageText);
    return;
  }
  // The shared record goes to the file now: the logo and what the handlers
  // wrote; the other edits wait for "Save".
  edited_.LeagueLogoFile = name.substr(0, 50);
  league::Rules().LeagueLogoFile = edited_.LeagueLogoFile;
  league::SaveRules();
  DisplayLeagueLogo();
}

// Clears the name in both records and saves at once, so Cancel does not bring the logo back. The
// picture file itself stays in its folder.
void QVRULESFORM::Command4_Click() {
  if (!league::LeagueChosen()) return;
  edited_.LeagueLogoFile = "";
  league::Rules().LeagueLogoFile = "";
  Image1.SetPicture("");
  league::SaveRules();
}

namespace {
// A local static, so the slot is created at the first call and the whole program shares one rules
// window.
ui::FormSlot<QVRULESFORM>& Slot() {
  static ui::FormSlot<QVRULESFORM> slot;
  return slot;
}
}  // namespace

QVRULESFORM& RulesWindow() { return Slot()(); }
void ResetRulesWindow() { Slot().Reset(); }
// Modal: the window must be closed before the user can go on in the rest of the program.
void ShowRulesWindow() { RulesWindow().Show(ui::vbModal); }

}  // namespace leaguesetup
