// A league's whole year the way the windows take it: the season played and
// posted in the console to "Season Complete"; "Switch To Playoffs" making
// the playoff module, the playoff window seeding, pairing and playing every
// series with Auto to a champion; back to the season, a random draft order,
// computer general managers and the round-by-round draft to its end; the
// league tools' reset with the season added to the encyclopedia; then the
// console opens on the schedule's first date and plays its first week.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "app/season_runner/season_runner.h"
#include "league/dice.h"
#include "league/draft_file.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/season_date.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/league_tools_window.h"
#include "leaguesetup/league_utilities.h"
#include "players/history_files.h"
#include "postgame/post_game.h"
#include "reports/pipeline/report_router.h"
#include "season/console/console_window.h"
#include "season/draft/draft.h"
#include "season/draft/draft_managers_window.h"
#include "season/draft/draft_order_window.h"
#include "season/draft/draft_window.h"
#include "season/game_runner.h"
#include "season/playoffs/playoff_window.h"
#include "season/playoffs/playoffs.h"
#include "season/schedule/schedule_order.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/generated_league.h"
#include "support/test_host.h"
#include "tools/leaguebuilder/league_builder.h"

namespace {

using league::GameRecord;

class LeagueYearTest : public testing_support::GeneratedLeagueTest {
 public:
  void ShapeSmallLeague(tools::LeagueOptions& options) const override {
    options.Teams = 8;
    options.Divisions = 2;
    options.ScheduleGames = 8;
    options.FreeAgents = 20;
  }
  void SetUp() override {
    GeneratedLeagueTest::SetUp();
    postgame::InstallGameEnd();
    reports::SetStatReport([] {});
    app::InstallSeasonRunner();
    league::SetupRecord& setup = league::Settings().ProgramSetup;
    setup.CurrentEncyclopedia = 1;
    setup.EncyclopediaNames(1) = "Year Book";
    league::SaveSetupRecord();
  }
  void TearDown() override {
    season::ResetSeasonWindows();
    season::ResetDraftWindow();
    season::SetRunner(nullptr);
    reports::SetStatReport(nullptr);
    postgame::UninstallGameEnd();
    GeneratedLeagueTest::TearDown();
  }

  // The console's run of every game its day command marks, to its end.
  void RunConsole(season::QVAUTOPLAY& c, int dayCommand) {
    c.PlayDayCommand[dayCommand].UserClick();
    const int games = league::ScheduleTables().ScheduleCount;
    for (int ticks = 0; season::Season().RunActive == "Y" && ticks < games + 10; ++ticks) host.FireTimer(c.Timer1);
    EXPECT_EQ(season::Season().RunActive, "N");
  }

  // Each schedule game posted once: its box among the results, named once.
  void ExpectPostedOnce(const std::string& when) {
    league::LoadScores();
    const league::ScheduleState& s = league::ScheduleTables();
    std::map<std::string, int> inResults;
    for (int i = 1; i <= s.PlayedGamesCount; ++i) ++inResults[league::Trim(s.PlayedGames[i].BoxFile.str())];
    int posted = 0;
    for (int i = 1; i <= s.ScheduleCount; ++i) {
      const GameRecord& g = s.Schedule[i];
      if (g.Status.str() != "P") continue;
      ++posted;
      EXPECT_EQ(inResults[league::Trim(g.BoxFile.str())], 1) << when << ": game " << i;
    }
    EXPECT_EQ(s.PlayedGamesCount, posted) << when;
  }

  testing_support::TestHost host;
};

int Key(int calendarMonth, int day) { return season::SeasonMonthIndex(calendarMonth) * 100 + day; }

void PlayTheYear(LeagueYearTest& t, testing_support::TestHost& host) {
  league::ScheduleState& sked = league::ScheduleTables();
  const int games = sked.ScheduleCount;
  ASSERT_GT(games, 0);
  int firstKey = season::NoDateKey;
  for (int i = 1; i <= games; ++i) firstKey = std::min(firstKey, season::GameDateKey(sked.Schedule[i]));

  // The regular season, played through in the console; the console opened
  // again says the season is complete.
  bool completeShown = false;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    t.RunConsole(c, 4);
    c.Command1.UserClick();
  };
  season::ShowConsole();
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    completeShown = c.SeasonCompleteLabel.Visible() && c.SeasonCompleteLabel.Caption() == "Season Complete";
    c.Command1.UserClick();
  };
  season::ShowConsole();
  EXPECT_TRUE(completeShown);
  for (int i = 1; i <= games; ++i) ASSERT_EQ(sked.Schedule[i].Status.str(), "P") << "game " << i;
  ASSERT_NO_FATAL_FAILURE(t.ExpectPostedOnce("season"));
  const std::string seasonFolder = league::Program().LeagueFolder;

  // The playoff module, made by "Switch To Playoffs".
  host.answers = {ui::vbYes};
  leaguesetup::SwitchSeasonMode();
  ASSERT_EQ(league::Rules().LeagueState, 1);
  ASSERT_NE(league::Program().LeagueFolder, seasonFolder);

  // Seeded in the lists (half the teams a bracket, at most eight), paired,
  // one game a round, and Auto clicked until the final is decided.
  int teamsInUse = 0;
  for (int k = 1; k <= league::MaxTeams; ++k) teamsInUse += league::TeamInUse(k) ? 1 : 0;
  const int perBracket = std::min(8, teamsInUse / 2);
  int champion = 0;
  std::string finalHome, finalVisitor;
  host.modalScripts["QvPlayoffs2011"] = [&](ui::Form& f) {
    auto& w = static_cast<season::QvPlayoffs2011&>(f);
    w.TeamsPerBracketList.UserSelect(1);  // eight seed places a bracket
    for (int i = 1; i <= perBracket; ++i) {
      w.TeamList[i].UserSelect(i);
      w.TeamList[8 + i].UserSelect(perBracket + i);
    }
    w.PairingsCommand.UserClick();
    for (int r = 1; r <= 4; ++r) w.RoundList[r].UserSelect(0);  // one game
    const league::PlayoffRecord& b = league::Playoffs().Bracket;
    for (int click = 0; click < 80 && !season::SeriesDecided(b, 15); ++click)
      for (int s = 1; s <= 15; ++s)
        if (w.AutoPlayCommand[s].Enabled() && season::SeriesLaunchRefusal(b, s).empty()) {
          w.AutoPlayCommand[s].UserClick();
          break;
        }
    finalHome = w.HomeLabel[15].Caption();
    finalVisitor = w.VisitorLabel[15].Caption();
    w.Command1.UserClick();
  };
  season::ShowPlayoffWindow();
  league::LoadPlayoffs();
  const league::PlayoffRecord& b = league::Playoffs().Bracket;
  ASSERT_TRUE(season::SeriesDecided(b, 15));
  champion = b.TeamA[0];
  ASSERT_TRUE(champion == b.TeamA[15] || champion == b.TeamB[15]);
  // The final's box names the champion with his win, the other with none.
  const std::string city = league::Trim(league::Teams().LeagueTeams[champion].City.str());
  EXPECT_EQ(champion == b.TeamA[15] ? finalHome : finalVisitor,
            " " + city + " " + std::to_string(b.LastGameGoals(15, champion == b.TeamA[15] ? 2 : 1)));
  league::LoadScores();
  const int playoffGames = league::ScheduleTables().PlayedGamesCount;
  EXPECT_EQ(playoffGames, 2 * perBracket - 1);

  // Back to the season for the draft and the reset.
  leaguesetup::SwitchSeasonMode();
  ASSERT_EQ(league::Program().LeagueFolder, seasonFolder);
  ASSERT_EQ(league::Rules().LeagueState, 0);
  league::RulesRecord& rules = league::Rules();
  rules.DraftAgeMin = 0, rules.DraftAgeMax = 99, rules.DraftYearMin = 0, rules.DraftYearMax = 9999;
  rules.DraftGamesMin = 0, rules.DraftGamesMax = 999, rules.DraftMinutesMin = 0, rules.DraftMinutesMax = 9999;
  league::SaveRules();

  int freeAgents = 0;
  {
    league::RecordFile players(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    for (long r = 1, n = players.Count(league::PlayerCountConstant); r <= n; ++r)
      freeAgents += players.Get<league::PlayerRecord>(r).TeamCode == league::PlayerTeamCode::FreeAgent;
  }
  const int rounds = std::max(1, freeAgents / teamsInUse);
  host.modalScripts["QVDRAFTORDER"] = [&](ui::Form& f) {
    auto& w = static_cast<season::QVDRAFTORDER&>(f);
    w.RoundsList.UserSelect(rounds - 1);
    host.answers = {ui::vbYes};
    w.RANDOMDRAFTORDER.UserClick();
    w.Command1.UserClick();
  };
  season::ShowDraftOrder();
  host.modalScripts["QVDRAFTGENERALMANAGERS"] = [&](ui::Form& f) {
    auto& w = static_cast<season::QVDRAFTGENERALMANAGERS&>(f);
    w.ALLCOMPUTERGM.UserClick();
    w.Command1.UserClick();
  };
  season::ShowDraftGeneralManagers();
  std::string onTheClock = "?";
  host.modalScripts["QVDRAFTFORM"] = [&](ui::Form& f) {
    auto& w = static_cast<season::QVDRAFTFORM&>(f);
    w.DraftOption[season::DraftModeRoundByRound].UserClick();
    w.ContinueCommand.UserClick();
    onTheClock = w.TeamLabel.Caption();
    w.Command1.UserClick();
  };
  const std::size_t before = host.messages.size();
  season::ShowDraftWindow();
  ASSERT_GT(host.messages.size(), before);
  EXPECT_EQ(host.messages.back().prompt, "Round-By-Round Draft Is Complete!");
  league::LoadTeams();
  league::LoadDraftFiles();
  const league::DraftRegisterRecord& reg = league::Drafts().DraftGrid[1];
  // The label keeps the team of the last pick made.
  EXPECT_EQ(onTheClock, league::RTrim(league::Teams().LeagueTeams[reg.PickTeam(rounds, teamsInUse)].City.str()));
  std::set<int> drafted;
  for (int r = 1; r <= rounds; ++r)
    for (int k = 1; k <= teamsInUse; ++k) {
      const int team = reg.PickTeam(r, k), player = reg.PickPlayer(r, k);
      ASSERT_GT(team, 0) << r << "-" << k;
      ASSERT_GT(player, 0) << r << "-" << k;
      EXPECT_TRUE(drafted.insert(player).second);
      EXPECT_EQ(league::ReadPlayerRecord(player).TeamCode, team);
      int onRoster = 0;
      for (int s = 1; s <= 50; ++s) onRoster += league::Teams().LeagueTeams[team].RosterPlayers[s] == player;
      EXPECT_EQ(onRoster, 1) << "player " << player << " of team " << team;
    }

  // The reset for the next season, with the season in the encyclopedia:
  // every record of the players file is appended, with its team's
  // abbreviation ("FA" outside a team); the team seasons are left alone.
  const players::HistoryFiles files = players::CurrentHistoryFiles();
  std::vector<league::PlayerRecord> season;
  {
    league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
    const long n = file.Count(league::PlayerCountConstant);
    for (long r = 1; r <= n; ++r) season.push_back(file.Get<league::PlayerRecord>(r));
  }
  ASSERT_FALSE(season.empty());
  long rowsBefore = 0, teamRowsBefore = 0;
  players::ForEachPlayerSeason(files.Players, [&](long, const league::PlayerRecord&) { ++rowsBefore; });
  players::ForEachTeamSeason(files.Teams, [&](long, const league::TeamRecord&) { ++teamRowsBefore; });
  std::map<int, std::string> abbrevs;
  for (int t = 1; t <= league::MaxTeams; ++t) abbrevs[t] = league::Trim(league::Teams().LeagueTeams[t].Abbrev.str());
  host.modalScripts["QVLEAGUETOOLS"] = [&](ui::Form& f) {
    auto& w = static_cast<leaguesetup::QVLEAGUETOOLS&>(f);
    for (ui::CheckBox* box : {&w.EncyclopediaCheck, &w.ZEROCheck, &w.SetAllActiveCheck, &w.InjuryCheck})
      if (box->Value() != 1) box->UserClick();
    for (ui::CheckBox* box : {&w.RECORDCheck, &w.AllTimeRecordCheck})
      if (box->Value() != 0) box->UserClick();
    host.answers = {ui::vbYes};
    w.RESETCommand.UserClick();
  };
  leaguesetup::ShowLeagueTools();
  std::vector<league::PlayerRecord> rows;
  long teamRows = 0;
  players::ForEachPlayerSeason(files.Players, [&](long, const league::PlayerRecord& p) { rows.push_back(p); });
  players::ForEachTeamSeason(files.Teams, [&](long, const league::TeamRecord&) { ++teamRows; });
  ASSERT_EQ(static_cast<long>(rows.size()), rowsBefore + static_cast<long>(season.size()));
  EXPECT_EQ(teamRows, teamRowsBefore);
  int outsideTeams = 0;
  for (std::size_t i = 0; i < season.size(); ++i) {
    const league::PlayerRecord& row = rows[static_cast<std::size_t>(rowsBefore) + i];
    const int code = season[i].TeamCode;
    EXPECT_EQ(row.PlayerNumber, season[i].PlayerNumber) << i;
    EXPECT_EQ(league::Trim(row.EncyclopediaTeam.str()), league::IsTeamNumber(code) ? abbrevs[code] : "FA") << i;
    outsideTeams += !league::IsTeamNumber(code);
  }
  EXPECT_GT(outsideTeams, 0);

  // The next season: the console opens on the schedule's first date and
  // plays its first week.
  std::string dayCaption;
  int openedKey = 0;
  int weekEnd = 0;
  host.modalScripts["QVAUTOPLAY"] = [&](ui::Form& f) {
    auto& c = static_cast<season::QVAUTOPLAY&>(f);
    const league::ProgramState& p = league::Program();
    openedKey = Key(p.SelectedMonth, p.TodayDay);
    dayCaption = c.PlayDayCommand[1].Caption();
    EXPECT_FALSE(c.SeasonCompleteLabel.Visible());
    for (std::size_t r = 1; r < c.GameOfRow.size(); ++r) {
      const GameRecord& g = sked.Schedule[c.GameOfRow[r]];
      EXPECT_EQ(season::GameDateKey(g), firstKey);
      EXPECT_EQ(g.Status.str(), "U");
    }
    using namespace std::chrono;
    const sys_days first = year{c.MonthView.Year()} / month{static_cast<unsigned>(c.MonthView.Month())} /
                           day{static_cast<unsigned>(c.MonthView.Day())};
    const year_month_day last{first + days{6}};
    c.MonthView.UserClickDate(ui::Date{static_cast<int>(last.year()),
                                       static_cast<int>(static_cast<unsigned>(last.month())),
                                       static_cast<int>(static_cast<unsigned>(last.day()))});
    weekEnd =
        Key(static_cast<int>(static_cast<unsigned>(last.month())), static_cast<int>(static_cast<unsigned>(last.day())));
    t.RunConsole(c, 2);
    c.Command1.UserClick();
  };
  season::ShowConsole();
  EXPECT_EQ(openedKey, firstKey);
  const std::string monthName = league::SeasonMonthName(firstKey / 100);
  EXPECT_EQ(dayCaption, "Play " + monthName.substr(0, 3) + " " + std::to_string(firstKey % 100));
  int weekGames = 0;
  for (int i = 1; i <= games; ++i) {
    const GameRecord& g = sked.Schedule[i];
    const bool inWeek = season::GameDateKey(g) <= weekEnd;
    weekGames += inWeek;
    EXPECT_EQ(g.Status.str(), inWeek ? "P" : "U") << "game " << i;
  }
  EXPECT_GT(weekGames, 0);
  ASSERT_NO_FATAL_FAILURE(t.ExpectPostedOnce("next season"));
  league::LoadScores();
  EXPECT_EQ(league::ScheduleTables().PlayedGamesCount, weekGames);
  // Each posted game once on its own date, and the standings count only them.
  for (int i = 1; i <= league::ScheduleTables().PlayedGamesCount; ++i) {
    const GameRecord& r = league::ScheduleTables().PlayedGames[i];
    EXPECT_LE(season::GameDateKey(r), weekEnd) << "result " << i;
  }
  league::LoadTeams();
  int decisions = 0;
  for (int k = 1; k <= league::MaxTeams; ++k) {
    if (!league::TeamInUse(k)) continue;
    const league::TeamRecord& team = league::Teams().LeagueTeams[k];
    decisions += team.Wins + team.Losses + team.Ties + team.OvertimeLosses;
  }
  EXPECT_EQ(decisions, 2 * weekGames);
}

TEST_F(LeagueYearTest, SeasonPlayoffsDraftAndResetIntoTheNextSeason) {
  league::SeedRandom(63);
  PlayTheYear(*this, host);
}

// The demo league's year: many minutes, so only when asked for:
//   build/test_app --gtest_also_run_disabled_tests --gtest_filter='*DemoLeagueYear*'
class DemoLeagueYearTest : public LeagueYearTest {
 protected:
  bool WholeDemoLeague() const override { return true; }
};

TEST_F(DemoLeagueYearTest, DISABLED_DemoLeagueYear) {
  league::SeedRandom(64);
  PlayTheYear(*this, host);
}

}  // namespace
