#include "league/file_door.h"
#include "app/startup.h"

#include "app/game_link/game_launch.h"

#include <cstdlib>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/main_window/about_window.h"
#include "app/game_link/engine_game_link.h"
#include "app/main_window/linked_windows.h"
#include "app/main_window/main_menu.h"
#include "app/opening_screen/opening_screen.h"
#include "app/opening_screen/opening_snapshot.h"
#include "app/main_window/outside_services.h"
#include "app/program_state.h"
#include "app/season_runner/season_runner.h"
#include "engine/commentary/phrase_editor_window.h"
#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/internet_calls.h"
#include "engine/lineups/lineups.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "exchange/league_exchange/address_book_window.h"
#include "exchange/internet/catalogue.h"
#include "exchange/league_exchange/coach_import_window.h"
#include "exchange/league_exchange/colours_window.h"
#include "exchange/league_exchange/exchange_windows.h"
#include "exchange/league_exchange/game_export.h"
#include "exchange/league_exchange/game_plan_mail.h"
#include "exchange/league_exchange/player_import_window.h"
#include "exchange/internet/session.h"
#include "exchange/internet/session_windows.h"
#include "exchange/internet/setup_messages.h"
#include "exchange/league_exchange/team_import_window.h"
#include "exchange/league_exchange/zip_window.h"
#include "gamescreen/media_files.h"
#include "gamescreen/panels/panels.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/rink/ice_display_editor.h"
#include "gamescreen/video/translation_editor_window.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/period_recap_window.h"
#include "gamescreen/window/shown_game.h"
#include "gamescreen/window/upcoming_game_preview.h"
#include "gamesetup/film_windows.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/gamesetup_state.h"
#include "gamesetup/quick_game_chooser.h"
#include "league/dice.h"
#include "league/draft_file.h"
#include "league/era_file.h"
#include "league/internet_game.h"
#include "league/labels.h"
#include "league/player_record.h"
#include "league/playoff_file.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "leaguesetup/era_window.h"
#include "leaguesetup/league_folder_windows.h"
#include "leaguesetup/league_tools_window.h"
#include "leaguesetup/league_utilities.h"
#include "leaguesetup/rules_window.h"
#include "leaguesetup/setup_form.h"
#include "leaguesetup/setup_links.h"
#include "leaguesetup/team_org.h"
#include "leaguesetup/vorns_tool_form.h"
#include "platform/archive.h"
#include "platform/clock.h"
#include "players/history_files.h"
#include "players/windows/database/database_viewer.h"
#include "players/windows/card/player_card_window.h"
#include "players/windows/editors/player_editor_window.h"
#include "players/windows/database/player_search.h"
#include "players/windows/player_windows.h"
#include "players/windows/editors/ratings_window.h"
#include "players/windows/database/report_layout_window.h"
#include "players/windows/roster_tools/roster_management_window.h"
#include "players/windows/editors/team_editor_window.h"
#include "postgame/box_score_text.h"
#include "postgame/game_over_window.h"
#include "postgame/post_game.h"
#include "postgame/three_stars.h"
#include "reports/league_reports/all_stars.h"
#include "reports/encyclopedia/encyclopedia_window.h"
#include "reports/game_logs/game_log_windows.h"
#include "reports/league_reports/game_recaps.h"
#include "reports/leaders/leader_board_window.h"
#include "reports/leaders/leader_database.h"
#include "reports/leaders/leaders_by_date.h"
#include "reports/league_reports/league_reports.h"
#include "reports/league_reports/league_reports_window.h"
#include "reports/pipeline/report_router.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "reports/league_reports/standings.h"
#include "reports/league_reports/standings_by_date.h"
#include "reports/team_reports/team_reports_window.h"
#include "reports/web_site/web_site.h"
#include "season/console/console_window.h"
#include "season/draft/draft.h"
#include "season/draft/draft_eligibility_window.h"
#include "season/draft/draft_managers_window.h"
#include "season/draft/draft_order_window.h"
#include "season/draft/draft_window.h"
#include "season/playoffs/playoff_window.h"
#include "season/playoffs/playoffs.h"
#include "season/schedule/schedule_window.h"
#include "season/season_state.h"
#include "season/team_lists.h"
#include "season/transactions/transactions_window.h"
#include "teams/lines/ice_time.h"
#include "teams/roster/roster_window.h"
#include "teams/strategy/strategy_window.h"
#include "teams/loader/team_loader.h"
#include "teams/team_slots.h"
#include "ui/form_registry.h"
#include "ui/host.h"
#include "ui/window_looks.h"

#ifndef ZZ_DATA_DIR
#define ZZ_DATA_DIR "data"
#endif

namespace app {

namespace fs = std::filesystem;

void FillRosterGameFacts(int side, int slot, teams::PlayerStatusFacts& facts) {
  const engine::GameState& g = engine::Game();
  if (side < 1 || side > 2 || slot < 0 || slot > 51) return;
  facts.injuryState = g.InjuryState(side, slot);
  facts.penaltyFlagF = g.PenaltyFlagF(side, slot);
  facts.penaltySeconds = g.PenaltySeconds(side, slot);
  facts.misconductSeconds = g.MisconductSeconds(side, slot);
  facts.gameMisconduct = g.GameMisconduct(side, slot);
}

// Default player data generator: opened by the roster's "&Default Ratings"
// (other roster links keep their way) and by the main window's command.
void InstallRatingsGenerator(const std::string& leaderPicture) {
  playerwindows::RatingsWindowLinks().BackgroundPicture = leaderPicture;
  teams::RosterHooks& r = teams::RosterLinks();
  r.OpenWindow = [earlier = r.OpenWindow](const std::string& window) {
    if (window == "Qvratings")
      RunLink(Link::Qvratings);
    else if (earlier)
      earlier(window);
    else
      ui::NoSuchWindow(window);
  };
}

// The generator over the league's first team, as the roster opens it.
static std::unique_ptr<ui::Form> RatingsGeneratorOfFirstTeam() {
  league::ProgramState& p = league::Program();
  int team = 1;
  while (team < league::MaxTeams && league::Teams().LeagueTeams[team].InUse != 1) ++team;
  p.CurrentTeam = team;
  p.SideSlot = 1;
  teams::LoadTeam(team, 1);
  return std::make_unique<playerwindows::Qvratings>();
}
// End of the default player data generator.

namespace {

// The roster window's calls into the game and the windows above it.
void InstallRosterLinks(const std::string& leaderPicture) {
  teams::RosterHooks& r = teams::RosterLinks();
  r.BackgroundPicture = leaderPicture;
  r.ShowReport = postgame::GameOverLinks().ShowReport;
  // After the team editor: the team's rink may have changed, then the screen.
  r.RefreshGameScreen = [] {
    gamescreen::LoadRinkPicture();
    gamescreen::RefreshGameScreen();
  };
  r.FaceoffPending = [] { return engine::Game().IceState.rfind("FACEOFF", 0) == 0; };
  r.ClockNotStarted = [] {
    const engine::GameState& g = engine::Game();
    return g.Period == 1 && g.ClockSeconds == league::Rules().PeriodMinutes * 60;
  };
  r.ClockAt = [](int period, int clockSeconds) {
    const engine::GameState& g = engine::Game();
    return g.Period == period && g.ClockSeconds == clockSeconds;
  };
  r.LocalSlot = [] { return engine::ShownGame().LocalSlotA; };
  r.SetStartingGoalie = [](int side, int slot) { engine::Game().OnIce(6, side) = slot; };
  r.SelectUnitsForSituation = [](int side) { engine::SelectUnitsForSituation(side); };
  r.AutoLineChange = [](int side) { engine::AutoLineChange(side); };
  r.RebuildLinesFromGamePlan = [](int side) { engine::RebuildLinesFromGamePlan(side); };
  r.StartingGoalie = [](int side) { return engine::Game().OnIce(6, side); };
  r.FillGameFacts = FillRosterGameFacts;
}

// The roster's maintenance windows: roster management, trade, several
// players, team move. Names they do not know go on to the links installed
// before them.
void InstallPlayerWindowLinks() {
  teams::RosterHooks& r = teams::RosterLinks();
  r.OpenWindow = [earlier = r.OpenWindow](const std::string& window) {
    if (players::OpenPlayerWindow(window)) return;
    if (earlier) return earlier(window);
    ui::NoSuchWindow(window);
  };
}

// The strategy window's calls into the game and the internet play.
void InstallStrategyLinks(const std::string& leaderPicture) {
  teams::StrategyHooks& h = teams::StrategyLinks();
  h.BackgroundPicture = leaderPicture;
  h.CopyLiveSettings = [](int side, const league::GamePlan& plan) {
    if (side < 1 || side > 2) return;
    engine::GameState& g = engine::Game();
    g.StrategyOptionE(side) = plan.OffenseSystem;
    g.ZoneEntry(side) = plan.ZoneEntry;
    g.Forecheck(side) = plan.Forecheck;
    g.PkForecheck(side) = plan.PkForecheck;
    g.StrategyOptionA(side) = plan.DzAggressiveness;
    g.StrategyOptionB(side) = plan.PkDzAggressiveness;
    g.StrategyOptionC(side) = plan.DzDepth;
    g.StrategyOptionD(side) = plan.PkDzDepth;
  };
  // "CLIENT-COA" and the plan's record image.
  h.SendClientCoachData = [](const league::GamePlan& plan) {
    engine::ClientSendData(exchange::ClientCoachDataMessage(plan));
  };
  h.LineChoice = [](int spot, int side, int lineSlot) {
    if (spot < 0 || spot > 3 || side < 0 || side > 2 || lineSlot < 0 || lineSlot > 50) return 0;
    return engine::Game().LineChoiceB(spot, side, lineSlot);
  };
}

constexpr const char* kUserPhraseFile = "QVpbp.QVp";
constexpr const char* kBuiltInPhraseFile = "ZulyPbp";
constexpr std::size_t kPhraseRecordLength = 40;
constexpr std::uint64_t kPhraseRepairBelow = 1000;
constexpr std::uint64_t kBuiltInPhraseAbove = 50000;
constexpr const char* kShippedEraTable = "era-averages.csv";
// The shipped sound effects and default rinks go to the data root's media
// folders of the same names, not the program folder.
const char* const kShippedMedia[] = {"Sounds", "Rinks"};

bool IsShippedMedia(const fs::path& name) {
  for (const char* media : kShippedMedia)
    if (name == media) return true;
  return false;
}

// The media folders of the data root, in the order they are made; "Seasons"
// holds the league folders.
const char* const kDataRootFolders[] = {"PlayerPhotos", "TeamLogos", "Rinks", "Sounds",
                                        "Seasons",      "Uniforms",  "Arenas"};

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string FolderWithSeparator(const fs::path& root, const char* name) { return (root / name).string() + "/"; }

std::string ReadWholeFile(const fs::path& path) {
  league::DoorStream in(path, league::kTextFileMostBytes, false);
  if (!in) throw league::FileError(in.Refusal().empty() ? "Cannot read " + path.string() : in.Refusal());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

ProgramFolders ResolveProgramFolders() {
  ProgramFolders f;
  const std::string home = Env("VEVUDA_HOME");
  if (!home.empty()) {
    f.ProgramFolder = fs::path(home) / "program";
    f.DataRoot = fs::path(home);
  } else {
    fs::path share = Env("XDG_DATA_HOME");
    if (share.empty()) {
      const std::string user = Env("HOME");
      if (user.empty()) throw league::FileError("Neither VEVUDA_HOME, XDG_DATA_HOME nor HOME is set.");
      share = fs::path(user) / ".local" / "share";
    }
    f.ProgramFolder = share / "vevuda" / "program";
    f.DataRoot = share / "wrqsports-data" / "vevuda";
  }
  const std::string data = Env("VEVUDA_DATA_DIR");
  f.InstalledData = data.empty() ? fs::path(ZZ_DATA_DIR) : fs::path(data);
  return f;
}

void UseProgramFolders(const ProgramFolders& folders) {
  MainWindowData().Folders = folders;
  league::ProgramState& p = league::Program();
  p.ProgramFolder = folders.ProgramFolder.string();
  p.CurrentFolder = p.ProgramFolder;
  p.DataRoot = folders.DataRoot.string();
}

void SeedProgramFolder(const ProgramFolders& folders) {
  std::error_code ec;
  fs::create_directories(folders.ProgramFolder, ec);
  if (ec)
    throw league::FileError("Cannot make the program folder " + folders.ProgramFolder.string() + ": " + ec.message());

  std::string failed;
  for (fs::directory_iterator it(folders.InstalledData, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path name = it->path().filename();
    if (name == kShippedEraTable) continue;  // installed as the era table below
    if (IsShippedMedia(name)) continue;      // installed into the data root (InstallShippedMedia)
    std::error_code copyError;
    fs::copy(it->path(), folders.ProgramFolder / name, fs::copy_options::recursive | fs::copy_options::skip_existing,
             copyError);
    if (copyError) failed += "\n" + name.string() + " (" + copyError.message() + ")";
  }
  if (ec) failed += "\nthe installed data folder " + folders.InstalledData.string() + " (" + ec.message() + ")";

  try {
    league::InstallShippedEraTable(folders.InstalledData / kShippedEraTable);
  } catch (const league::FileError& e) {
    failed += std::string("\nthe era table (") + e.what() + ")";
  }
  if (!failed.empty())
    ui::MsgBox("These files could not be installed in the program folder " + folders.ProgramFolder.string() + ":" +
                   failed + "\n\nThe program goes on without them.",
               ui::vbOKOnly + ui::vbExclamation, "Vantor Zareze");
}

void RepairPhraseFile() {
  try {
    const fs::path user = league::ProgramFile(kUserPhraseFile);
    if (league::RecordFile(user, kPhraseRecordLength).Length() >= kPhraseRepairBelow) return;
    const fs::path builtIn = league::ProgramFile(kBuiltInPhraseFile);
    if (league::RecordFile(builtIn, kPhraseRecordLength).Length() <= kBuiltInPhraseAbove) return;
    league::WriteTextFileAtomically(user, ReadWholeFile(builtIn));
  } catch (const league::FileError&) {
    // A program folder that cannot be written keeps its phrase files; the
    // phrase table then falls back on its built-in phrases.
  }
}

void CreateDataRootTree() {
  const fs::path root = league::ToPath(league::Program().DataRoot);
  std::error_code ec;  // a folder that exists or cannot be made is passed over
  fs::create_directories(root, ec);
  for (const char* name : kDataRootFolders) fs::create_directory(root / name, ec);
}

void InstallShippedMedia() {
  if (MainWindowData().Folders.InstalledData.empty()) return;
  for (const char* media : kShippedMedia) {
    const fs::path from = MainWindowData().Folders.InstalledData / media;
    const fs::path to = league::ToPath(league::Program().DataRoot) / media;
    std::error_code ec;
    if (!fs::is_directory(from, ec)) continue;
    // A file the user replaced stays; a missing one only means silence or
    // a plain rink.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
  }
}

void SetMediaFolders() {
  league::ProgramState& p = league::Program();
  const fs::path root = league::ToPath(p.DataRoot);
  p.PhotoFolder = FolderWithSeparator(root, "PlayerPhotos");
  p.LogoFolder = FolderWithSeparator(root, "TeamLogos");
  p.RinkFolder = FolderWithSeparator(root, "Rinks");
  p.SoundFolder = FolderWithSeparator(root, "Sounds");
  p.UniformFolder = FolderWithSeparator(root, "Uniforms");
  p.ArenaFolder = FolderWithSeparator(root, "Arenas");
}

void SeedRandomFromClock() {
  // The time of day as a single-precision value; hundredths keep starts
  // within one second apart.
  const float seconds = static_cast<float>(platform::SecondsSinceMidnight());
  league::SeedRandom(static_cast<std::uint32_t>(seconds * 100));
}

std::string NoLeagueReason() {
  // Without a league chosen, the folder the settings name tells why.
  const bool chosen = league::LeagueChosen();
  const std::string folder =
      chosen ? league::TrimText(league::Program().LeagueFolder) : league::Settings().NamedFolderWithoutLeague;
  if (folder.empty()) return "No league folder has been chosen yet.";
  std::error_code ec;
  if (!fs::is_directory(league::ToPath(folder), ec))
    return "The league folder " + folder + " named in the settings does not exist.";
  if (!league::HoldsLeague(folder)) return "The folder " + folder + " holds no league.";
  return chosen ? "" : "No league folder has been chosen yet.";
}

void RunLoaders() {
  // Without a league the league's loaders leave their defaults in memory.
  league::LoadSetup();
  league::LoadRules();
  league::LoadTeams();
  league::LoadEra();
  league::LoadSetupRecord();
  LoadPhraseTable();
  LoadNarratorTranslations();
  // The player and roster corrections and the historical names and numbers
  // the team loader applies, from the program folder's files.
  try {
    teams::LoadTeamLoaderTables();
  } catch (const league::FileError& e) {
    ui::MsgBox(std::string("A table of the program folder could not be read:\n") + e.what() +
                   "\n\nTeams are loaded without its entries.",
               ui::vbOKOnly + ui::vbExclamation, "Vantor Zareze");
  }
}

void BuildActivePlayerList() {
  ClearPlayerDatabase();
  if (!NoLeagueReason().empty()) return;
  ReadPlayersIntoDatabase(true);
}

void ReadPlayersIntoDatabase(bool activeOnly) {
  ClearPlayerDatabase();
  league::RecordFile file(league::LeagueFile(league::PlayersFileName), league::PlayerRecordLength);
  const long count = league::PlayersToRead(file);
  league::PlayerRecord player;
  for (long n = 1; n <= count; ++n) {
    league::GetPlayer(file, n, player);
    const int code = player.TeamCode;
    if (activeOnly && !((code >= 1 && code <= league::MaxTeams) || code == league::PlayerTeamCode::FreeAgent)) continue;
    if (!AddToPlayerDatabase(player)) {
      ui::MsgBox("The league has more than " + std::to_string(MaxActivePlayers) + (activeOnly ? " active" : "") +
                     " players. The player lists hold the first " + std::to_string(MaxActivePlayers) + ".",
                 ui::vbOKOnly + ui::vbExclamation, "Vantor Zareze");
      return;
    }
  }
}

void LendMainWindowLooks(QVMAINMENU& window) {
  const std::string& picture = window.LeaderPicture.Picture();
  const long button =
      window.MainCommand.Exists(0) ? window.MainCommand[0].BackColor() : ui::MainWindowLooks().ButtonColor;
  ui::MainWindowLooks() = {picture, window.CurrentLabel.BackColor(), window.CurrentLabel.ForeColor(), button};
  season::Season().ThemeColor = window.CurrentLabel.BackColor();
  reports::LeagueReportsWindowLooks() = {window.CurrentLabel.BackColor(), window.CurrentLabel.ForeColor()};
  players::ViewerLinks().HeadingColour = window.CurrentLabel.BackColor();
  players::ViewerLinks().BackgroundPicture = picture;
  playerwindows::RatingsWindowLinks().BackgroundPicture = picture;
  teams::RosterLinks().BackgroundPicture = picture;
  teams::StrategyLinks().BackgroundPicture = picture;
  leaguesetup::Links().LeaderPicture = picture;
  season::DraftWindowLinks().BackgroundPicture = picture;
  gamescreen::GameScreenLinks().LeaderPicture = picture;
}

std::unique_ptr<QVMAINMENU> CreateMainWindow() {
  if (league::Program().ProgramFolder.empty()) {
    const ProgramFolders folders = ResolveProgramFolders();
    UseProgramFolders(folders);
    SeedProgramFolder(folders);
  }
  // The snapshot and best-performances pages of the opening screen.
  InstallOpeningSnapshotAndBest();
  auto window = std::make_unique<QVMAINMENU>();
  window->Form_Initialize();
  return window;
}

void InstallLeagueUtilityLinks(QVMAINMENU& window) {
  QVMAINMENU* menus = &window;
  leaguesetup::Links().LeaderPicture = menus->LeaderPicture.Picture();
  leaguesetup::Links().CurrentLabelBackColor = menus->CurrentLabel.BackColor();
  leaguesetup::Links().OpenWindow = [](const std::string& window) {
    const std::pair<const char*, Link> linked[] = {{"QVMODIFYTEAM", Link::QVMODIFYTEAM},
                                                   {"QVMOVETEAM", Link::QVMOVETEAM},
                                                   {"QVDRAFTFORM", Link::QVDRAFTFORM},
                                                   {"QVINSTALLFORM", Link::QVINSTALLFORM}};
    for (const auto& [name, link] : linked)
      if (window == name) {
        RunLink(link);
        return;
      }
    ui::NoSuchWindow(window);
  };
  // The draft window and the draft windows it opens.
  season::DraftWindowLinks().BackgroundPicture = menus->LeaderPicture.Picture();
  season::DraftWindowLinks().OpenDraftOrder = [] { RunLink(Link::QVDRAFTORDER); };
  season::DraftWindowLinks().OpenGeneralManagers = [] { RunLink(Link::QVDRAFTGENERALMANAGERS); };
  teams::RosterHooks& roster = teams::RosterLinks();
  roster.OpenWindow = [earlier = roster.OpenWindow](const std::string& window) {
    if (window == "QVDRAFTFORM") return void(RunLink(Link::QVDRAFTFORM));
    if (earlier) return earlier(window);
    ui::NoSuchWindow(window);
  };
  // The playoff module's making shows its steps on the red mode label of
  // the main window open then.
  leaguesetup::SetPlayoffModuleProgress([](const std::string& caption) {
    QVMAINMENU* open = QVMAINMENU::Open();
    if (open == nullptr) return;
    open->SeasonModeLabel.SetBackColor(ui::RGB(255, 0, 0));
    open->SeasonModeLabel.SetCaption(caption);
    open->SeasonModeLabel.Refresh();
  });
  gamescreen::GameScreenLinks().ShowRules = [] { leaguesetup::ShowRulesWindow(); };
  // Media packages unpack flat into their folders; an archive with an entry
  // outside its folder is refused whole.
  SetMediaUnpacker([](const fs::path& zip, const fs::path& folder) {
    try {
      platform::ExtractRules rules;
      rules.Skip = league::IsJournalFileName;
      platform::ExtractFlat(zip, folder, rules);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  });
}

namespace {

// The main window a link's command works on.
QVMAINMENU& Menus() {
  QVMAINMENU* menus = QVMAINMENU::Open();
  if (menus == nullptr) throw std::logic_error("The main window is not open.");
  return *menus;
}

// A folder switch reloads the league; the opening screen follows.
void WithNews(void (*command)()) {
  QVMAINMENU& menus = Menus();
  menus.SetMousePointer(ui::vbHourglass);
  command();
  menus.SetMousePointer(ui::vbDefault);
  menus.SetNews();
  menus.PaintNews();
  // The folder line names the league just switched to.
  menus.ShowLeagueFolder();
}

void Reinstall(UnpackResult (QVMAINMENU::*unzip)(), const char* package) {
  QVMAINMENU& menus = Menus();
  menus.SetMousePointer(ui::vbHourglass);
  const UnpackResult result = (menus.*unzip)();
  league::ProgramState& p = league::Program();
  // The message shows under the hourglass; the normal pointer comes after it.
  if (result == UnpackResult::Unpacked) {
    p.MessageText = "Reinstall Complete!";
    ui::MsgBox(p.MessageText, ui::vbOKOnly, p.MessageText);
  } else {
    p.MessageText = std::string(package) +
                    (result == UnpackResult::PackageMissing ? " is not in the program folder." : " could not be unpacked.") +
                    " Nothing was reinstalled from it.";
    ui::MsgBox(p.MessageText, ui::vbOKOnly + ui::vbExclamation, "Reinstall Failed");
  }
  menus.SetMousePointer(ui::vbDefault);
}

}  // namespace

void SwitchToPlayoffsCommand() { WithNews(leaguesetup::SwitchSeasonMode); }
void CreatePlayoffFolderCommand() { WithNews(leaguesetup::CreatePlayoffFolderCommand); }
// It makes the new folder the active league, as the playoff folder does.
void CreateAllStarFolderCommand() { WithNews(leaguesetup::CreateAllStarFolderCommand); }
void CleanLeagueFolderCommand() {
  // The hourglass only while the file is rewritten: not over the question
  // nor over the closing message.
  QVMAINMENU& menus = Menus();
  leaguesetup::CleanLeagueFolder(true, [&menus](int kind) { menus.SetMousePointer(kind); });
  menus.SetNews();
  menus.PaintNews();
  menus.ShowLeagueFolder();
}
void CleanMediaFoldersCommand() {
  QVMAINMENU& menus = Menus();
  leaguesetup::CleanMediaFolders(true, [&menus](int kind) { menus.SetMousePointer(kind); });
}
void ReinstallSoundsCommand() { Reinstall(&QVMAINMENU::UnzipSounds, "VevudaSoundPackage.zip"); }
void ReinstallRinksCommand() { Reinstall(&QVMAINMENU::UnzipRinks, "Rinks.zip"); }
void ReinstallLogosCommand() { Reinstall(&QVMAINMENU::UnzipLogos, "VevudaLogos.zip"); }

void ShowLeagueReportsInMainWindowLooks() {
  const QVMAINMENU& menus = Menus();
  reports::LeagueReportsWindowLooks() = {menus.CurrentLabel.BackColor(), menus.CurrentLabel.ForeColor()};
  reports::ShowLeagueReports();
}

void ShowWebSiteOnMainWindowPicture() {
  reports::WebSiteBackground() = Menus().LeaderPicture.Picture();
  reports::ShowCreateWebSite();
}

reports::TeamGridLive TeamReportsLiveFigures(int team) {
  reports::TeamGridLive live;
  const league::ProgramState& p = league::Program();
  live.GameInProgress = p.GameInProgress == "Y";
  if (!live.GameInProgress || team <= 0) return live;
  const int side = p.GameTeam[1] == team ? 1 : p.GameTeam[2] == team ? 2 : 0;
  if (side == 0) return live;
  live.Known = true;
  const engine::GameState& g = engine::Game();
  for (int slot = 0; slot <= 51; ++slot) {
    live.PlaySeconds[slot] = g.TimeOnIce(side, slot);
    live.RestSeconds[slot] = teams::Weights().RestSeconds(slot, side);
    live.Energy[slot] = g.Energy(side, slot);
  }
  return live;
}

// The draft order, the general managers and the transactions windows. The
// transactions' editor and trade windows are the roster's.
void InstallDraftOrderLinks() {
  // The roster's windows, through the roster's own chain.
  season::TransactionsLinks().OpenWindow = [](const std::string& window) {
    if (teams::RosterLinks().OpenWindow) teams::RosterLinks().OpenWindow(window);
  };
}
// End of the draft order, general managers and transactions windows.
namespace {

// League exchange: game export and import, the league zip, the address
// book and the imports from other league folders.
void InstallExchangeLinks() {
  // The organise-teams window's "Import Team" into its chosen blank slot.
  auto opened = leaguesetup::Links().OpenWindow;
  leaguesetup::Links().OpenWindow = [opened](const std::string& window) {
    if (window == "QVIMPORTTEAM")
      exchange::ShowImportTeam(league::Program().ImportTargetTeam);
    else if (opened)
      opened(window);
  };
  // The roster window's "Import Player" for the team it shows.
  teams::RosterHooks& roster = teams::RosterLinks();
  roster.OpenWindow = [earlier = roster.OpenWindow](const std::string& window) {
    if (window == "QVImportPlayer")
      exchange::ShowImportPlayer(league::Program().CurrentTeam);
    else if (window == "QVEMAILGAMEPLAN")
      exchange::ShowEmailGamePlan();
    else if (earlier)
      earlier(window);
  };
}

}  // namespace

// The maker's season-data tool.
void InstallSeasonDataToolLinks() {
  leaguesetup::SetActivePlayerListRebuild(BuildActivePlayerList);
  leaguesetup::SetMainWindowCaption([](const std::string& caption) {
    if (QVMAINMENU* main = QVMAINMENU::Open()) main->SetCaption(caption);
  });
  leaguesetup::SetMainWindowPointer([](int pointer) {
    if (QVMAINMENU* main = QVMAINMENU::Open()) main->SetMousePointer(pointer);
  });
  leaguesetup::SetDisplayTestArea([] {
    static std::unique_ptr<gamescreen::QvaaaaDisplayTestArea> area;
    if (!area || area->WasUnloaded()) area = std::make_unique<gamescreen::QvaaaaDisplayTestArea>();
    area->Show(ui::vbModal);
  });
}
// End of the season-data tool.

void StartProgram() {
  static std::unique_ptr<QVMAINMENU> mainWindow;
  ResetProgramState();
  mainWindow = CreateMainWindow();
  // The game end posts games and writes boxes for the engine and the league
  // store; its window opens reports and hands game mode back to the menus.
  postgame::InstallGameEnd();
  InstallSeasonRunner();
  // The main window's game launches play through the engine.
  SetGameLink(&TheEngineGameLink());
  // The chooser's games go to the game screen through the main window's link.
  gamesetup::GameSetup().ShowGameScreen = [] {
    RunLink(Link::QvGamescreen);
    return true;
  };
  // The options window and the chooser redraw the shown game before a zoom-ahead.
  gamesetup::GameSetup().RefreshGameScreen = [] { gamescreen::RefreshGameScreen(); };
  gamesetup::GameSetup().LoadRinkPicture = [] { gamescreen::LoadRinkPicture(); };
  gamesetup::GameSetup().FillTeamLineupGrid = [] { gamescreen::FillTeamLineupGrid(); };
  QVMAINMENU* menus = mainWindow.get();
  // Every report producer reaches the main window's router.
  reports::SetStatReport([menus] { menus->StatReportXXX(); });
  postgame::GameOverLinks().ShowReport = [] { reports::StatReport(); };
  postgame::GameOverLinks().ReportLines = []() -> std::vector<std::string>& { return reports::Reports().ReportLines; };
  // The game screen opens the windows of other parts through the links, and
  // the reports as the game-over window does.
  gamescreen::GameScreenLinks().ShowReport = postgame::GameOverLinks().ShowReport;
  gamescreen::GameScreenLinks().LeaderPicture = menus->LeaderPicture.Picture();
  gamescreen::GameScreenLinks().SkateImage = gamescreen::GenericTeamPicture();
  gamescreen::GameScreenLinks().OpenWindow = [](const std::string& window) {
    const league::ProgramState& program = league::Program();
    if (window == "QVROSTER")
      teams::OpenRoster(program.CurrentTeam, program.SideSlot, teams::RosterOpener::GameScreen);
    else
      ui::NoSuchWindow(window);
  };
  InstallPlayerWindowLinks();
  InstallRosterLinks(menus->LeaderPicture.Picture());
  InstallStrategyLinks(menus->LeaderPicture.Picture());
  // The league reports: standings, power rankings, the comparison window,
  // the standings by date, the web site and the recaps.
  reports::InstallStandingsLinks();
  reports::LeagueReportsLinks().PaintNews = [menus] { menus->PaintNews(); };
  InstallLeagueUtilityLinks(*menus);
  // The team reports.
  reports::SetTeamLiveSource(TeamReportsLiveFigures);
  // The player card: every opener reaches it through players::OpenPlayerCard.
  players::InstallPlayerCard();
  InstallRatingsGenerator(menus->LeaderPicture.Picture());
  // The preview of an upcoming game shows the date as the main window's grid does.
  gamescreen::PreviewLinks().Background = menus->LeaderPicture.Picture();
  gamescreen::PreviewLinks().GameDate = [menus]() -> std::string {
    const ui::Grid& grid = menus->UpcomingGamesGrid;
    const int row = grid.Row();
    return grid.Cols() > 4 && row >= 1 && row < grid.Rows() ? grid.TextMatrix(row, 4) : "";
  };
  // The player database viewer, its layout window and the player search
  // take the main window's picture and heading colour.
  players::ViewerLinks().BackgroundPicture = menus->LeaderPicture.Picture();
  players::ViewerLinks().HeadingColour = menus->CurrentLabel.BackColor();
  postgame::GameOverLinks().OpponentNotReady = [] {
    // The end of a game of the host's own, begun before the call was taken,
    // leaves the caller as ready as it was: it has played no game.
    if (league::Program().InternetHost == "Y" && !league::HostsInternetGame()) return;
    exchange::TheSession().OpponentReady = "N";
  };
  postgame::GameOverLinks().ExhibitionFromTwoFolders = [] { return gamesetup::GameSetup().MixedFolderGame == "Y"; };
  postgame::GameOverLinks().GameModeEnded = [menus] {
    for (ui::Menu* m : {&menus->PLAYGAME, &menus->REPORTSMENU, &menus->ORGANIZEMENU, &menus->UTILITIESMENU})
      m->SetEnabled(true);
  };
  InstallDraftOrderLinks();
  InstallExchangeLinks();
  InstallInternetLinks(*menus);
  InstallSeasonDataToolLinks();
  mainWindow->Show();
}

// Internet play: the session windows and the Internet menu.
void InstallInternetLinks(QVMAINMENU& window) {
  QVMAINMENU* menus = &window;
  exchange::SessionWindowHooks& links = exchange::SessionWindowLinks();
  links.BackgroundPicture = menus->LeaderPicture.Picture();
  links.RolesChanged = [menus] {
    const league::ProgramState& p = league::Program();
    const bool client = p.InternetClient == "Y";
    for (ui::Menu* m : {&menus->PLAYGAME, &menus->REPORTSMENU, &menus->ORGANIZEMENU, &menus->UTILITIESMENU})
      m->SetEnabled(!client);
    menus->WinsockLabel.SetCaption(client                  ? "Connected To Internet Opponent"
                                   : p.InternetHost == "Y" ? "Hosting Internet Game Session"
                                                           : "");
  };
  links.ShowChat = [](const std::string& line) {
    gamescreen::QvGamescreen& screen = gamescreen::GameScreenForm();
    screen.ChatFrame.SetVisible(true);
    screen.ChatList.AddItem(line);
  };
  links.ShowGameScreen = [] { gamescreen::ShowGameScreen(); };
  gamesetup::GameSetup().SetUpInternetGame = [] {
    league::ProgramState& p = league::Program();
    p.RemoteSlot = 0;
    RunLink(Link::QVINTCHOOSETEAM);
    if (p.RemoteSlot == 0) return false;
    exchange::SendGameSetup(exchange::TheSession());
    // Handed over: a later Ok from the game screen sends nothing again.
    p.InternetGame = "N";
    return true;
  };
  // The ring of a call: RING.WAV of the program folder, when it is there.
  links.RingSound = [] {
    std::error_code ec;
    const fs::path ring = league::ProgramFile("RING.WAV");
    return fs::is_regular_file(ring, ec) ? ring.string() : std::string();
  };
  links.FinishLocally = [](int side) {
    if (side != 1 && side != 2) return;
    if (gamescreen::GameScreenExists())
      gamescreen::GameScreenForm().ComputerTakesSide(side);
    else
      league::Program().SideControl[static_cast<std::size_t>(side)] = "C";
  };
  // Tests that run two copies of the program side by side give each a free port.
  if (const char* port = std::getenv("ZZ_TEST_PORT"); port && *port) links.Port = std::atoi(port);
  // The roster window's OK on a client sends the plan of the client's side,
  // as the strategy window's Save does.
  teams::RosterLinks().SendClientCoachData = [] {
    const league::ProgramState& p = league::Program();
    if (p.RemoteSlot != 1 && p.RemoteSlot != 2) return;
    const int team = p.GameTeam[static_cast<std::size_t>(p.RemoteSlot)];
    if (league::IsTeamNumber(team) && teams::StrategyLinks().SendClientCoachData)
      teams::StrategyLinks().SendClientCoachData(league::GamePlans(team));
  };
  exchange::InstallSessionWindows();
}

namespace {

// The roster window over the league's first team in use, on the first tab
// with the given column set (stored, as the window reads its settings).
std::unique_ptr<ui::Form> StrategyOfFirstTeam(int tab) {
  league::ProgramState& p = league::Program();
  p.GameInProgress = "N";
  int team = 1;
  while (team < league::MaxTeams && league::Teams().LeagueTeams[team].InUse != 1) ++team;
  p.CurrentTeam = team;
  p.SideSlot = 1;
  p.GameTeam[1] = team;
  // The daily tab opens on the team's next game, as from the season console.
  league::LoadSchedule(league::SafeScheduleFileName(league::Rules().ScheduleFileName.str()));
  teams::LoadTeam(team, 1);
  league::Settings().ProgramSetup.PairUsageOption = static_cast<league::Byte>(tab);
  league::SaveSetupRecord();
  return std::make_unique<teams::QVTEAMSTRATEGY>();
}

// The rules window shown on its "Usage" page.
class RulesOnPage : public leaguesetup::QVRULESFORM {
 public:
  explicit RulesOnPage(int page) : page_(page) {}

 protected:
  void Form_Activate() override {
    QVRULESFORM::Form_Activate();
    SSTab1.SetTab(page_);
  }

 private:
  int page_;
};

class CardOnTab : public players::QVPLAYERCARD {
 public:
  explicit CardOnTab(int tab) : tab_(tab) {}

 protected:
  void Form_Activate() override {
    if (tab_ != 0) SSTab1.SetTab(tab_);
    QVPLAYERCARD::Form_Activate();
  }

 private:
  int tab_;
};

std::unique_ptr<ui::Form> RosterOfFirstTeam(int columnSet) {
  league::ProgramState& p = league::Program();
  p.GameInProgress = "N";
  int team = 1;
  while (team < league::MaxTeams && league::Teams().LeagueTeams[team].InUse != 1) ++team;
  p.CurrentTeam = team;
  p.SideSlot = 1;
  p.GameTeam[1] = team;
  teams::LoadTeam(team, 1);
  league::SetupRecord& s = league::Settings().ProgramSetup;
  s.RosterTabOption = 0;
  s.RosterDisplayOption = static_cast<league::Byte>(columnSet);
  league::SaveSetupRecord();
  return std::make_unique<teams::QVROSTER>();
}

// Roster management of the first team with its first player shown, the
// estimated ice times worked out as the roster does.
class RosterManagementShown : public players::QVAVAIL {
 protected:
  void Form_Activate() override {
    const int team = league::Program().CurrentTeam;
    teams::ComputeLineUsage(team, 1);
    teams::ComputeEstimatedToi(team, 1);
    QVAVAIL::Form_Activate();
    if (PlayerList.ListCount() > 0) PlayerList.SetListIndex(0);
  }
};

// The teams of the screenshot tool's game: the first game of the
// schedule, else the league's first two teams. False without two teams.
bool ShownGameTeams(int& visitors, int& home) {
  visitors = home = 0;
  const league::ScheduleState& schedule = league::ScheduleTables();
  if (schedule.ScheduleCount >= 1) {
    visitors = schedule.Schedule[1].Team[1];
    home = schedule.Schedule[1].Team[2];
  }
  for (int team = 1; team <= league::MaxTeams && !(league::IsTeamNumber(visitors) && league::IsTeamNumber(home));
       ++team) {
    const std::string city = league::Trim(league::Teams().LeagueTeams[team].City.str());
    if (city.empty() || city[0] == '\0') continue;
    if (!league::IsTeamNumber(visitors))
      visitors = team;
    else if (team != visitors)
      home = team;
  }
  return league::IsTeamNumber(visitors) && league::IsTeamNumber(home);
}

// The game screen in the middle of a game of the active league, for the
// screenshot tool: the home side coached by the user, a fixed seed, played
// on by the computer's calls to a decision of the home side in the second
// period.
std::unique_ptr<ui::Form> GameScreenInProgress() {
  auto screen = std::make_unique<gamescreen::QvGamescreen>();
  league::ProgramState& p = league::Program();
  gamescreen::GameScreenLinks().SkateImage = gamescreen::GenericTeamPicture();
  int visitors = 0, home = 0;
  if (!ShownGameTeams(visitors, home)) return screen;
  // Goals and penalties store the game as the program stores it.
  postgame::InstallGameEnd();
  league::SeedRandom(20);
  gamescreen::StartHomeCoachedGame(visitors, home);
  engine::GameState& g = engine::Game();
  // This window is the game screen the engine and the redraw draw on.
  gamescreen::UseGameScreen(screen.get());
  screen->Load();
  if (!screen->LoadComplete()) return screen;
  // The game has been shown since its start: no roster, no lineups.
  p.GameScreenShown = "Y";
  engine::ShownGame().PregameLineupsShown = "Y";
  auto playTo = [&](const std::function<bool()>& stop) {
    for (int step = 0; step < 3000 && g.GameOver != "Y"; ++step) {
      if (g.PuckSide == 2 && g.PlayBoxShown == 1 && stop()) return;
      screen->CPUcommandCalled();
    }
  };
  // Unshown to the second period, then the last play shown as it is
  // played, quickly and silently (this run's settings only).
  playTo([&] { return g.Period >= 2; });
  league::SetupRecord& setup = league::Settings().ProgramSetup;
  setup.PbpSpeed = 0;
  setup.PbpPause = 0;
  setup.DisplayShotVideo = 0;
  setup.SoundOn = 0;
  setup.NarratorOn = 0;
  setup.DisplayPeriodRecaps = 0;  // nobody is there to close it
  screen->Show();
  gamescreen::RefreshGameScreen();
  const int shownFrom = g.ClockSeconds;
  playTo([&] { return g.ClockSeconds < shownFrom; });
  gamescreen::RefreshGameScreen();
  screen->ShowPlayBox();
  return screen;
}

}  // namespace

namespace {

// Scratch folders made by this run, removed when it ends.
std::vector<std::filesystem::path>& ScratchFolders() {
  static std::vector<std::filesystem::path> made;
  return made;
}

void RemoveScratchFolders() {
  std::error_code ec;
  for (const auto& folder : ScratchFolders()) std::filesystem::remove_all(folder, ec);
}

// A new, empty folder of this run's own in the temporary folder, so two runs
// at once never share one. Empty when none could be made.
std::filesystem::path NewScratchFolder(const char* name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  if (ScratchFolders().empty()) std::atexit(RemoveScratchFolders);
  ScratchFolders().push_back(pattern);
  return pattern;
}

// For a picture that needs the league changed first: the active league
// copied to a scratch folder that stands in for it in this run, so the
// shown league is left as it is. False when the copy failed.
bool UseScratchCopyOfLeague(const char* name) {
  league::ProgramState& p = league::Program();
  const std::filesystem::path copy = NewScratchFolder(name);
  if (copy.empty()) return false;
  std::error_code ec;
  std::filesystem::copy(league::ToPath(p.LeagueFolder), copy, std::filesystem::copy_options::recursive, ec);
  if (ec) return false;
  p.LeagueFolder = copy.string();
  return true;
}

}  // namespace

void RegisterAppForms() {
  ui::RegisterForm("QVMAINMENU", [] { return std::unique_ptr<ui::Form>(CreateMainWindow().release()); });
  ui::RegisterForm("QVabout", [] { return std::make_unique<QVabout>(); });
  ui::RegisterForm("QvTranslationEditor", [] { return std::make_unique<gamescreen::QvTranslationEditor>(); });
  // The season and game set-up windows over the active league, as the
  // program opens it.
  auto withLeague = [](auto make) {
    return [make]() -> std::unique_ptr<ui::Form> {
      if (league::Program().ProgramFolder.empty()) {
        const ProgramFolders folders = ResolveProgramFolders();
        UseProgramFolders(folders);
        SeedProgramFolder(folders);
        // The media folders as the main window makes them at start.
        CreateDataRootTree();
        InstallShippedMedia();
        SetMediaFolders();
        RunLoaders();
      }
      return make();
    };
  };
  // The opening screen on one of its pages: the first team's, "Scoring",
  // "Team Statistics", "Snapshot" and "The Best" (the page list's index,
  // kept in the setup).
  const std::pair<const char*, int> openingPages[] = {{"QVMAINMENU-FavouriteTeam", OpeningFixedPageCount},
                                                      {"QVMAINMENU-Scoring", 4},
                                                      {"QVMAINMENU-TeamStatistics", 1},
                                                      {"QVMAINMENU-Snapshot", 0},
                                                      {"QVMAINMENU-TheBest", 5}};
  for (const auto& [name, page] : openingPages)
    ui::RegisterForm(name, withLeague([page = page]() -> std::unique_ptr<ui::Form> {
                       league::Settings().ProgramSetup.NewsCounter = static_cast<league::Integer>(page);
                       league::SaveSetupRecord();
                       league::Program().NewsStale = "Y";
                       return std::unique_ptr<ui::Form>(CreateMainWindow().release());
                     }));
  ui::RegisterForm("QVSCHEDULE", withLeague([] { return std::make_unique<season::QVSCHEDULE>(); }));
  ui::RegisterForm("QVAUTOPLAY", withLeague([] { return std::make_unique<season::QVAUTOPLAY>(); }));
  ui::RegisterForm("QVDESCRIPS", withLeague([] { return std::make_unique<engine::QVDESCRIPS>(); }));
  // The roster of the league's first team on the "Skaters" tab, in the
  // "Stats" and in the "Lines" column set.
  ui::RegisterForm("QVROSTER", withLeague([] { return RosterOfFirstTeam(1); }));
  ui::RegisterForm("QVROSTER.Lines", withLeague([] { return RosterOfFirstTeam(4); }));
  // The strategy window of the league's first team on its "Strategies" and
  // "Daily Dressed" tabs.
  ui::RegisterForm("QVTEAMSTRATEGY", withLeague([] { return StrategyOfFirstTeam(teams::StrategiesTab); }));
  ui::RegisterForm("QVTEAMSTRATEGY.Daily", withLeague([] { return StrategyOfFirstTeam(teams::DailyDressedTab); }));
  // The league set-up windows over the active league.
  ui::RegisterForm("QVTEAMORG", withLeague([] { return std::make_unique<leaguesetup::QVTEAMORG>(); }));
  ui::RegisterForm("QVRULESFORM", withLeague([] { return std::make_unique<leaguesetup::QVRULESFORM>(); }));
  for (const auto& [name, page] : {std::pair{"QVRULESFORM.Penalties", 1}, std::pair{"QVRULESFORM.Misc", 2},
                                   std::pair{"QVRULESFORM.Usage", 3}, std::pair{"QVRULESFORM.Display", 4},
                                   std::pair{"QVRULESFORM.QuickPlay", 5}})
    ui::RegisterForm(name, withLeague([page] { return std::make_unique<RulesOnPage>(page); }));
  ui::RegisterForm("QVSETUPFORM", withLeague([] { return std::make_unique<leaguesetup::QVSETUPFORM>(); }));
  ui::RegisterForm("QVERAFORM", withLeague([] { return std::make_unique<leaguesetup::QVERAFORM>(); }));
  ui::RegisterForm("QvDraftEligibility", withLeague([] { return std::make_unique<season::QvDraftEligibility>(); }));
  // The draft order (a league without one gets a random three-round loop)
  // and the general managers.
  ui::RegisterForm("QVDRAFTORDER", withLeague([]() -> std::unique_ptr<ui::Form> {
                     const bool scratch = UseScratchCopyOfLeague("zz-draft-order-window");
                     league::LoadTeams();
                     league::LoadDraftFiles();
                     league::DraftLogRecord& settings = league::Drafts().DraftSettings[1];
                     if (scratch && league::Drafts().DraftGrid[1].PickTeam(1, 1) == 0) {
                       settings.DraftRounds = 3;
                       settings.DraftStyle = season::OrderStyleLoop;
                       season::RandomDraftOrder(season::SortedTeamsByName(), season::OrderStyleLoop);
                       league::SaveDraftFiles();
                     }
                     return std::make_unique<season::QVDRAFTORDER>();
                   }));
  ui::RegisterForm("QVDRAFTGENERALMANAGERS", withLeague([]() -> std::unique_ptr<ui::Form> {
                     league::LoadTeams();
                     return std::make_unique<season::QVDRAFTGENERALMANAGERS>();
                   }));
  // The transactions window on the first team's first listed player.
  ui::RegisterForm("QvTransactions", withLeague([]() -> std::unique_ptr<ui::Form> {
                     league::LoadTeams();
                     auto window = std::make_unique<season::QvTransactions>();
                     window->Show();
                     window->PlayerList.SetListIndex(window->PlayerList.ListCount() > 0 ? 0 : -1);
                     window->SkipActivateRebuild = 1;  // the showing keeps this state
                     return window;
                   }));
  // The draft window over the league's pool, the first pool player shown.
  ui::RegisterForm("QVDRAFTFORM", withLeague([]() -> std::unique_ptr<ui::Form> {
                     league::Program().DraftStartTeam = 0;
                     auto window = std::make_unique<season::QVDRAFTFORM>();
                     window->Load();
                     window->Activate();
                     window->SalaryCheck.SetValue(1);
                     if (window->Grid.Rows() > 1) {
                       window->Grid.SetRow(1);
                       window->Grid_Click();
                     }
                     return window;
                   }));
  ui::RegisterForm("Qvratings", withLeague(RatingsGeneratorOfFirstTeam));
  ui::RegisterForm("QVAVAIL", withLeague([]() -> std::unique_ptr<ui::Form> {
                     RosterOfFirstTeam(1);
                     return std::make_unique<RosterManagementShown>();
                   }));
  ui::RegisterForm("QvModifyPlayer", withLeague([]() -> std::unique_ptr<ui::Form> {
                     RosterOfFirstTeam(1);
                     league::ProgramState& p = league::Program();
                     p.SelectedPlayer = 1;
                     return std::make_unique<players::QvModifyPlayer>();
                   }));
  ui::RegisterForm("QVMODIFYTEAM", withLeague([]() -> std::unique_ptr<ui::Form> {
                     RosterOfFirstTeam(1);
                     league::Program().TeamEditorScope = "LEAGUE";
                     return std::make_unique<players::QVMODIFYTEAM>();
                   }));
  ui::RegisterForm("QVGAMEsetup", withLeague([] { return std::make_unique<gamesetup::QVGAMEsetup>(); }));
  ui::RegisterForm("QVGameTeams2008", withLeague([] { return std::make_unique<gamesetup::QVGameTeams2008>(); }));
  ui::RegisterForm("QVGameFilmsList", withLeague([] { return std::make_unique<gamesetup::QVGameFilmsList>(); }));
  ui::RegisterForm("QvGamescreen", withLeague(GameScreenInProgress));
  // The league reports windows over the active league.
  ui::RegisterForm("QVLEAGUEREPORTS", withLeague([] { return std::make_unique<reports::QVLEAGUEREPORTS>(); }));
  ui::RegisterForm("QVCREATEWEBSITE", withLeague([] { return std::make_unique<reports::QVCREATEWEBSITE>(); }));
  ui::RegisterForm("QvGameRecaps", withLeague([] { return std::make_unique<reports::QvGameRecaps>(); }));
  ui::RegisterForm("QvStandingsByDate", withLeague([] { return std::make_unique<reports::QvStandingsByDate>(); }));
  // The encyclopedia over the league's own season, kept in a scratch data
  // root of this process, with every season's skaters listed, or on its
  // Records tab.
  for (const auto& [name, tab] : {std::pair<const char*, int>{"VUZORORIZAVORI", 0}, {"VUZORORIZAVORI-Records", 2}})
    ui::RegisterForm(name, withLeague([tab = tab]() -> std::unique_ptr<ui::Form> {
                       league::ProgramState& p = league::Program();
                       const std::filesystem::path scratch = NewScratchFolder("zz-encyclopedia-window");
                       if (scratch.empty()) throw std::runtime_error("No scratch folder could be made for the encyclopedia.");
                       p.DataRoot = scratch.string();
                       const players::HistoryFiles files = players::CurrentHistoryFiles();
                       if (auto season = players::ReadSeasonFolder(league::ToPath(p.LeagueFolder))) {
                         players::AppendPlayerSeasons(files.Players, season->Players);
                         players::AppendTeamSeasons(files.Teams, season->Teams);
                       }
                       auto window = std::make_unique<reports::VUZORORIZAVORI>();
                       window->Load();
                       window->Activate();
                       window->PlayerZList.SetListIndex(0);
                       window->SeasonsIncludedList.SetListIndex(window->SeasonsIncludedList.ListCount() - 1);
                       if (tab != 0) window->EncTab.SetTab(tab);
                       return window;
                     }));
  // The leader boards over the active league's leader data.
  ui::RegisterForm("QVLEADERBOARD", withLeague([] {
                     reports::LoadDataBase();
                     return std::make_unique<reports::QVLEADERBOARD>();
                   }));
  ui::RegisterForm("QvLeadersByDate", withLeague([] { return std::make_unique<reports::QvLeadersByDate>(); }));
  // The team reports over the active league.
  ui::RegisterForm("QVTEAMREPORTS", withLeague([] { return std::make_unique<reports::QVTEAMREPORTS>(); }));
  // The game logs over the active league, a team chosen and searched.
  ui::RegisterForm("QVPLAYERGAMELOGS", withLeague([]() -> std::unique_ptr<ui::Form> {
                     ReadPlayersIntoDatabase(false);  // as "Box Search - Players" does
                     auto window = std::make_unique<reports::QVPLAYERGAMELOGS>();
                     window->Load();
                     window->Activate();
                     if (window->TeamList.ListCount() > 1) window->TeamList.SetListIndex(1);
                     window->Command2_Click();
                     return window;
                   }));
  ui::RegisterForm("QVTeamGameLogs", withLeague([]() -> std::unique_ptr<ui::Form> {
                     auto window = std::make_unique<reports::QVTeamGameLogs>();
                     window->Load();
                     window->Activate();
                     if (window->TeamList.ListCount() > 1) window->TeamList.SetListIndex(1);
                     window->Command2_Click();
                     return window;
                   }));
  // The playoff window part-way through, for the picture, over a copy of
  // the active league (the shown league is left as it is): a league without
  // a bracket gets its best sixteen teams by the standings seeded and
  // paired, and a bracket not yet begun has its first round played by the
  // computer and one game of each second-round series.
  ui::RegisterForm(
      "QvPlayoffs2011", withLeague([]() -> std::unique_ptr<ui::Form> {
        const bool scratch = UseScratchCopyOfLeague("zz-playoff-window");
        league::LoadPlayoffs();
        league::PlayoffRecord& bracket = league::Playoffs().Bracket;
        if (bracket.TeamA[1] == 0 && bracket.Seeds[1] == 0) {
          league::LoadScores();
          const reports::StandingsTable table = reports::ComputeStandings(league::Teams().LeagueTeams, {}, false);
          bracket.TeamsPerBracket = 1;
          for (std::size_t k = 0; k < table.Rows.size() && k < 16; ++k)
            bracket.Seeds[static_cast<int>((k % 2) * 8 + k / 2 + 1)] = static_cast<league::Integer>(table.Rows[k].Team);
          if (season::SetPlayoffPairings(bracket).empty()) league::SavePlayoffs();
        }
        if (scratch && !season::PlayoffsBegun(bracket)) {
          // Played without a screen: no result window waits for a click.
          engine::ScreenPort& shown = engine::Screen();
          engine::SetScreenPort(nullptr);
          postgame::InstallGameEnd();
          InstallSeasonRunner();
          league::SeedRandom(39);
          auto play = [&](int s, int games) {
            // A league without dates starts the series on April 10 at the second try.
            for (int n = 0, tries = 0; n < games && tries < 2 && season::SeriesPlayable(league::Playoffs().Bracket, s);)
              if (season::AutoPlaySeriesGame(s).empty())
                ++n;
              else
                ++tries;
          };
          for (int s = 1; s <= 8; ++s) play(s, 7);
          for (int s = 9; s <= 12; ++s) play(s, 1);
          engine::SetScreenPort(&shown);
        }
        auto window = std::make_unique<season::QvPlayoffs2011>();
        window->LoadBoard();
        window->BoxCommand_Click(9);
        return window;
      }));
  // The player card of the first team's first player who has played, as
  // the roster opens it.
  for (const auto& [name, tab] : {std::pair{"QVPLAYERCARD", 0}, std::pair{"QVPLAYERCARD.Logs", 1},
                                  std::pair{"QVPLAYERCARD.Usage", 2}})
  ui::RegisterForm(name, withLeague([tab]() -> std::unique_ptr<ui::Form> {
                     RosterOfFirstTeam(1);
                     const league::ProgramState& p = league::Program();
                     teams::ComputeLineUsage(p.CurrentTeam, 1);
                     teams::ComputeEstimatedToi(p.CurrentTeam, 1);
                     players::CardContext context;
                     context.Opener = players::CardOpener::Roster;
                     context.TeamSlot = 1;
                     for (int slot = 50; slot >= 1; --slot) {
                       const league::PlayerRecord& pl = teams::Slots().GamePlayers(1, slot);
                       if (pl.PlayerNumber != 0 &&
                           (context.RosterSlot == 0 || pl.SeasonStats[league::StatSetReplay].GamesPlayed > 0))
                         context.RosterSlot = slot;
                     }
                     auto card = std::make_unique<CardOnTab>(tab);
                     card->UseContext(context);
                     return card;
                   }));
  // The report viewer over the league's team versus team report.
  ui::RegisterForm("QVSTATREPORT", withLeague([]() -> std::unique_ptr<ui::Form> {
                     reports::WriteReport(reports::TeamVsTeamLines(), "POWER");
                     return std::make_unique<reports::QVSTATREPORT>();
                   }));
  // The viewer over the box score of a game played to its end without
  // display (nothing is posted), on the section "Complete".
  ui::RegisterForm("QVSTATREPORT-Box", withLeague([]() -> std::unique_ptr<ui::Form> {
                     int visitors = 0, home = 0;
                     if (ShownGameTeams(visitors, home)) {
                       // On the schedule's first date, as the console dates it: the box header prints the year.
                       try {
                         if (league::ScheduleTables().ScheduleCount < 1) league::LoadSchedule();
                       } catch (const std::exception&) {
                         // Without a schedule the game keeps the date the loads give it.
                       }
                       const league::ScheduleState& schedule = league::ScheduleTables();
                       if (schedule.ScheduleCount >= 1) SetLeagueDateOf(schedule.Schedule[1]);
                       league::SeedRandom(20);
                       if (engine::PlayGameWithoutDisplay(visitors, home).Finished) postgame::SelectThreeStars();
                     }
                     postgame::WriteBoxScoreText();
                     league::Program().ReportKind = "BOX";
                     league::SetupRecord& setup = league::Settings().ProgramSetup;
                     setup.BoxScreenOptionA = 99;  // a section chosen: "Complete"
                     setup.BoxScreenOptionB = 1;
                     return std::make_unique<reports::QVSTATREPORT>();
                   }));
  // The recap of the first period of that game.
  ui::RegisterForm("QvPeriodRecap", withLeague([]() -> std::unique_ptr<ui::Form> {
                     GameScreenInProgress();
                     return std::make_unique<gamescreen::QvPeriodRecap>();
                   }));
  ui::RegisterForm("QvUpcomingGamePreview", withLeague([]() -> std::unique_ptr<ui::Form> {
                     try {
                       league::LoadSchedule();
                     } catch (const std::exception&) {
                       // Without a schedule the preview shows nothing.
                     }
                     league::Program().SelectedGame = 1;  // the first game of the schedule
                     return std::make_unique<gamescreen::QvUpcomingGamePreview>();
                   }));
  // The player database over the league's list, on the "Goalie" layout
  // with the position and salary columns; its layout window and the search.
  ui::RegisterForm("QVVIEWDATAPLAYER", withLeague([]() -> std::unique_ptr<ui::Form> {
                     league::LoadTeams();
                     reports::LoadDataBase();
                     league::Settings().ProgramSetup.DatabaseView = 6;
                     league::SaveSetupRecord();
                     auto viewer = std::make_unique<players::QVVIEWDATAPLAYER>();
                     viewer->PositionCheck.SetValue(ui::vbChecked);
                     viewer->SalaryCheck.SetValue(ui::vbChecked);
                     return viewer;
                   }));
  ui::RegisterForm("QVVIEWDATAPREFERENCES", withLeague([]() -> std::unique_ptr<ui::Form> {
                     auto layouts = std::make_unique<players::QVVIEWDATAPREFERENCES>();
                     layouts->SetReportNumber(19);
                     return layouts;
                   }));
  ui::RegisterForm("QVPLAYERSEARCH", withLeague([] { return std::make_unique<players::QVPLAYERSEARCH>(); }));
  // The internet session windows, waiting for a call and for an address.
  ui::RegisterForm("QVINTERNEThost", withLeague([] { return std::make_unique<exchange::QVINTERNEThost>(); }));
  ui::RegisterForm("QVINTERNETclient", withLeague([] { return std::make_unique<exchange::QVINTERNETclient>(); }));
  // The opponent's side chooser for the teams of the schedule's first game.
  ui::RegisterForm("QVINTCHOOSETEAM", withLeague([] {
                     int visitors = 0, home = 0;
                     if (ShownGameTeams(visitors, home)) league::Program().GameTeam = {0, visitors, home};
                     return std::make_unique<exchange::QVINTCHOOSETEAM>();
                   }));
  // The game-over window of that game played to its end without display;
  // nothing is posted.
  ui::RegisterForm("QVGAMEDONE", withLeague([]() -> std::unique_ptr<ui::Form> {
                     int visitors = 0, home = 0;
                     if (ShownGameTeams(visitors, home)) {
                       league::SeedRandom(20);
                       if (engine::PlayGameWithoutDisplay(visitors, home).Finished) postgame::SelectThreeStars();
                     }
                     return std::make_unique<postgame::QVGAMEDONE>();
                   }));
  // League set-up windows over the active league.
  ui::RegisterForm("QvVornsToolForm", withLeague([] { return std::make_unique<leaguesetup::QvVornsToolForm>(); }));
  ui::RegisterForm("QVLEAGUETOOLS", withLeague([] { return std::make_unique<leaguesetup::QVLEAGUETOOLS>(); }));
  ui::RegisterForm("QVINSTALLFORM", withLeague([] { return std::make_unique<leaguesetup::QVINSTALLFORM>(); }));
  ui::RegisterForm("QVRESUMECHOICES", withLeague([] { return std::make_unique<leaguesetup::QVRESUMECHOICES>(); }));
  ui::RegisterForm("QVCOPYDATABASE", withLeague([] { return std::make_unique<leaguesetup::QVCOPYDATABASE>(); }));
  ui::RegisterForm("QvDeleteLeagueFolders",
                   withLeague([] { return std::make_unique<leaguesetup::QvDeleteLeagueFolders>(); }));
  ui::RegisterForm("QVCREATEBLANKLEAGUE",
                   withLeague([] { return std::make_unique<leaguesetup::QVCREATEBLANKLEAGUE>(); }));
  ui::RegisterForm("QvCreateNewDraftLeagueForm",
                   withLeague([] { return std::make_unique<leaguesetup::QvCreateNewDraftLeagueForm>(); }));
  ui::RegisterForm("QvModelLeague", withLeague([] { return std::make_unique<leaguesetup::QvModelLeague>(); }));
  // League exchange: the export window over the league's played games; the
  // import window over the league folder with an export of its three
  // latest games in it.
  ui::RegisterForm("QVEXPORTGAMES", withLeague([] { return std::make_unique<exchange::QVEXPORTGAMES>(); }));
  ui::RegisterForm("QVIMPORTGAMES", withLeague([]() -> std::unique_ptr<ui::Form> {
                     if (!UseScratchCopyOfLeague("zz-import-games-window"))
                       return std::make_unique<exchange::QVIMPORTGAMES>();
                     league::LoadTeams();
                     league::LoadScores();
                     std::vector<int> games;
                     for (const exchange::ExportRow& row : exchange::ExportableGames())
                       if (games.size() < 3) games.push_back(row.Game);
                     std::string error;
                     if (!games.empty())
                       exchange::WriteExportFile(games, league::LeagueFile("Export-QV-MYNAME-DemoLeague.QVX"), error);
                     return std::make_unique<exchange::QVIMPORTGAMES>();
                   }));
  ui::RegisterForm("QVADDRESSBOOK", withLeague([] { return std::make_unique<exchange::QVADDRESSBOOK>(); }));
  ui::RegisterForm("QVIMPORTCOACHES", withLeague([] { return std::make_unique<exchange::QVIMPORTCOACHES>(); }));
  ui::RegisterForm("QvImportTeamColorsNicknamesLogos",
                   withLeague([] { return std::make_unique<exchange::QvImportTeamColorsNicknamesLogos>(); }));
  ui::RegisterForm("QVZIPLEAGUEFILES", withLeague([] { return std::make_unique<exchange::QVZIPLEAGUEFILES>(); }));
  // The game-plan e-mail's opponent chooser, for the first team in use.
  ui::RegisterForm("QvGamePlanTeamChoose", withLeague([] {
    league::LoadTeams();
    int team = 1;
    while (team < league::MaxTeams && !league::TeamInUse(team)) ++team;
    league::Program().CurrentTeam = team;
    return std::make_unique<exchange::QvGamePlanTeamChoose>();
  }));
}

}  // namespace app
