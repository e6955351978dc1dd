/*
 * Sends each Link of the main window to the function that opens its window or carries out its
 * command. RunLink asks the handler table in MainWindowData first and falls back on the constant
 * table here, so an installed handler takes the place of the real window. Each row of the constant
 * table has a function, which is why RunLink calls it without a test. AllLinks lists the
 * registered links in table order, and SetLinkHandler changes only the handlers, never the
 * constant table.
 */
#include "app/main_window/linked_windows.h"

#include "app/app_state.h"
#include "app/startup.h"
#include "exchange/league_exchange/address_book_window.h"
#include "exchange/league_exchange/coach_import_window.h"
#include "exchange/league_exchange/colours_window.h"
#include "exchange/league_exchange/exchange_windows.h"
#include "exchange/internet/session_windows.h"
#include "exchange/league_exchange/zip_window.h"
#include "engine/commentary/phrase_editor_window.h"
#include "gamescreen/video/translation_editor_window.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/upcoming_game_preview.h"
#include "gamesetup/film_windows.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/quick_game_chooser.h"
#include "leaguesetup/era_window.h"
#include "leaguesetup/league_folder_windows.h"
#include "leaguesetup/league_tools_window.h"
#include "leaguesetup/league_utilities.h"
#include "leaguesetup/rules_window.h"
#include "leaguesetup/setup_form.h"
#include "leaguesetup/team_org.h"
#include "leaguesetup/vorns_tool_form.h"
#include "players/windows/database/database_viewer.h"
#include "players/windows/database/player_search.h"
#include "players/windows/editors/ratings_window.h"
#include "players/windows/player_windows.h"
#include "reports/league_reports/all_stars.h"
#include "reports/encyclopedia/encyclopedia_window.h"
#include "reports/game_logs/game_log_windows.h"
#include "reports/league_reports/game_recaps.h"
#include "reports/leaders/leader_board_window.h"
#include "reports/leaders/leaders_by_date.h"
#include "reports/league_reports/standings.h"
#include "reports/league_reports/standings_by_date.h"
#include "reports/team_reports/team_reports_window.h"
#include "reports/league_reports/league_reports.h"
#include "season/console/console_window.h"
#include "season/draft/draft_eligibility_window.h"
#include "season/draft/draft_managers_window.h"
#include "season/draft/draft_order_window.h"
#include "season/draft/draft_window.h"
#include "season/transactions/transactions_window.h"
#include "season/playoffs/playoff_window.h"
#include "season/schedule/schedule_window.h"
#include "ui/host.h"

#include <stdexcept>

namespace app {

namespace {

// Each link: what it is for the user, and the function that shows its window
// or runs its command. Every link is registered here, once; tests stand
// their own handlers in with SetLinkHandler.
struct LinkEntry {
  // The value that Entry compares. Keep it unique in the table: a repeated link would run its
  // first row only, yet appear twice in AllLinks.
  Link link;
  const char* what;
  // Must not be null, because RunLink calls it unchecked. It takes no arguments and returns
  // nothing, so a window's input has to be placed in shared state before the link is run, and its
  // outcome has to be read from there afterwards.
  void (*run)();
};

// Functions that already have the form void() are named directly. The others are wrapped in a
// lambda, which converts to a plain function pointer only as long as it captures nothing; such a
// wrapper can drop a return value or let default arguments apply, which a direct pointer cannot. A
// new Link value needs a row here before it is run, and the position of the row decides its place
// in AllLinks.
const LinkEntry kLinks[] = {
    {Link::QVAUTOPLAY, "The season console", season::ShowConsole},
    {Link::QVGameTeams2008, "The team chooser", gamesetup::ShowChooser},
    {Link::QvPlayoffs2011, "The playoff window", season::ShowPlayoffWindow},
    {Link::QVTEAMORG, "The organize-teams window", leaguesetup::ShowTeamOrganisation},
    {Link::QVLEAGUEREPORTS, "The league reports window", ShowLeagueReportsInMainWindowLooks},
    {Link::QVTEAMREPORTS, "The team reports window", reports::ShowTeamReports},
    {Link::VUZORORIZAVORI, "The encyclopedia", reports::ShowEncyclopedia},
    {Link::QVRULESFORM, "The rules editor", [] { leaguesetup::ShowRulesWindow(); }},
    {Link::QVLEAGUETOOLS, "The league tools", leaguesetup::ShowLeagueTools},
    {Link::QVGAMEsetup, "The game options window", gamesetup::ShowGameOptions},
    {Link::QVSETUPFORM, "The season folder picker", leaguesetup::ShowSetupForm},
    {Link::QVINSTALLFORM, "The season installation window", leaguesetup::ShowInstallForm},
    {Link::QVRESUMECHOICES, "The list of saved games", leaguesetup::ShowResumeChoices},
    {Link::QvUpcomingGamePreview, "The game preview", gamescreen::ShowUpcomingGamePreview},
    {Link::QvGamescreen, "The game screen", gamescreen::ShowGameScreen},
    {Link::QVINTCHOOSETEAM, "The internet side chooser", exchange::ChooseOpponentSide},
    {Link::QvModelLeague, "The model league window", leaguesetup::ShowModelLeague},
    {Link::QvTransactions, "The transactions and roster tools", season::ShowTransactions},
    {Link::QVGameFilmsList, "The game films", gamesetup::ShowGameFilms},
    {Link::QvStandingsByDate, "The standings by date", reports::ShowStandingsByDate},
    {Link::QvLeadersByDate, "The leaders by date", reports::ShowLeadersByDate},
    {Link::QVDRAFTORDER, "The draft order window", season::ShowDraftOrder},
    {Link::QVDRAFTGENERALMANAGERS, "The draft general managers window", season::ShowDraftGeneralManagers},
    {Link::QvDraftEligibility, "The draft eligibility rules", season::ShowDraftEligibility},
    {Link::QVADDRESSBOOK, "The league address book", exchange::ShowAddressBook},
    {Link::QVDESCRIPS, "The play-by-play phrase editor", engine::ShowPhraseEditor},
    {Link::QVIMPORTGAMES, "The import of games", exchange::ShowImportGames},
    {Link::QVIMPORTCOACHES, "The import of coaches", exchange::ShowImportCoaches},
    {Link::QvCreateNewDraftLeagueForm, "The new draft league window", leaguesetup::ShowCreateNewDraftLeague},
    {Link::QvDeleteLeagueFolders, "The league folder deletion window", leaguesetup::ShowDeleteLeagueFolders},
    {Link::QvTranslationEditor, "The narrator translation editor", gamescreen::ShowTranslationEditor},
    {Link::QVMODIFYTEAM, "The team editor", players::ShowTeamEditor},
    {Link::QVMOVETEAM, "The team move window", players::ShowMoveTeam},
    {Link::QVSCHEDULE, "The schedule window", season::ShowScheduleWindow},
    {Link::QVERAFORM, "The era data editor", leaguesetup::ShowEraWindow},
    {Link::QVPLAYERSEARCH, "The player search", players::ShowPlayerSearch},
    {Link::QVPLAYERGAMELOGS, "The player box search", reports::ShowPlayerGameLogs},
    {Link::QVTeamGameLogs, "The team box search", reports::ShowTeamGameLogs},
    {Link::QVCREATEWEBSITE, "The web site builder", ShowWebSiteOnMainWindowPicture},
    {Link::QvGameRecaps, "The game recaps", reports::ShowGameRecaps},
    {Link::QVDRAFTFORM, "The draft", season::ShowDraftWindow},
    {Link::QVEXPORTGAMES, "The export of games", exchange::ShowExportGames},
    {Link::QvImportTeamColorsNicknamesLogos, "The import of colors, nicknames, logos and rinks", exchange::ShowImportTeamColours},
    {Link::QVZIPLEAGUEFILES, "The zipping of league files", exchange::ShowZipLeagueFiles},
    {Link::QVCOPYDATABASE, "The copy of the league", leaguesetup::ShowCopyDatabase},
    {Link::QVCREATEBLANKLEAGUE, "The new blank league window", leaguesetup::ShowCreateBlankLeague},
    {Link::QvVornsToolForm, "The season-data import tool", leaguesetup::ShowVornsTools},
    {Link::QVVIEWDATAPLAYER, "The player database", players::ShowDatabaseViewer},
    {Link::QVLEADERBOARD, "The leader boards", reports::ShowLeaderBoard},
    {Link::Qvratings, "The default player data generator", playerwindows::ShowRatingsWindow},
    {Link::DisplayStandingsDivision, "The division standings", [] { reports::DisplayStandingsDivision(); }},
    {Link::DisplayStandingsConference, "The conference standings", [] { reports::DisplayStandingsConference(); }},
    {Link::DisplayPowerRankings, "The power rankings", [] { reports::DisplayPowerRankings(); }},
    {Link::SwitchToPlayoffs, "Switch To Playoffs", SwitchToPlayoffsCommand},
    {Link::CreatePlayoffFolder, "Create Playoff Folder", CreatePlayoffFolderCommand},
    {Link::CreateAllStarFolder, "Create All-Star Folder", CreateAllStarFolderCommand},
    {Link::TopPerformances, "The top performances report", reports::TopPerformancesCommand},
    {Link::TeamVsTeam, "The team vs team report", reports::TeamVsTeamCommand},
    {Link::Suspensions, "The suspensions report", reports::SuspensionsCommand},
    {Link::TeamSalaries, "The team salaries report", reports::TeamSalariesCommand},
    {Link::TopPlayerSalaries, "The top player salaries report", reports::TopPlayerSalariesCommand},
    {Link::AllStarTeams, "The all-star teams report", reports::AllStarTeamsCommand},
    {Link::MvpAward, "The MVP award report", reports::LeagueMVPCommand},
    {Link::Injuries, "The injuries report", reports::InjuriesCommand},
    {Link::LeagueRecords, "The league records", reports::LeagueRecordsCommand},
    {Link::AllTimeRecords, "The all-time records", reports::AllTimeRecordsCommand},
    {Link::PrintTransactions, "Print Transactions", reports::TransactionsCommand},
    {Link::Highlights, "The highlights report", reports::HighlightsCommand},
    {Link::QuickLeagueReport, "The quick league report", reports::QuickLeagueReportCommand},
    {Link::CleanLeagueFolder, "Clean League Folder", CleanLeagueFolderCommand},
    {Link::CleanMediaFolders, "Clean Logo, Photo, Uniform Folders", CleanMediaFoldersCommand},
    {Link::AssignRinks, "Assign WRQ Rinks To All Teams", [] { leaguesetup::AssignRinks(); }},
    {Link::AssignLogos, "Assign WRQ Logos To All Teams", [] { leaguesetup::AssignLogos(); }},
    {Link::ReinstallSounds, "Reinstall Sound Effects", ReinstallSoundsCommand},
    {Link::ReinstallRinks, "Reinstall Rinks", ReinstallRinksCommand},
    {Link::ReinstallLogos, "Reinstall Generic Logos", ReinstallLogosCommand},
    {Link::HostGameSession, "Internet play (Host Game Session)", exchange::ShowHostWindow},
    {Link::JoinGameSession, "Internet play (Join Game Session)", exchange::ShowClientWindow},
    {Link::InternetDisconnect, "Internet play (Disconnect)", exchange::InternetDisconnect},
    {Link::FindIpAddress, "Internet play (Find My IP Address)", exchange::FindIpAddress},
    {Link::OpenFirewallPort, "Internet play (Open Windows Firewall Port 1452)", exchange::OpenFirewallPort},
    {Link::ForwardPortRouter, "Internet play (Forward Port 1452 - Router)", exchange::ForwardPortRouter},
};

// A linear search through the constant table, run only when a link is used without a handler. The
// reference it returns stays valid for the whole run of the program.
const LinkEntry& Entry(Link link) {
  for (const LinkEntry& e : kLinks)
    if (e.link == link) return e;
  // A link without a row is a programming error. Throwing here stops the call before RunLink could
  // use a row that does not exist.
  throw std::logic_error("link without an entry");
}

// Finds the handler that replaces a link's own function; nullptr means that the table row applies.
// It returns a pointer rather than a copy, so the result must not be kept beyond a SetLinkHandler
// call that removes the same link.
const std::function<void()>* StandIn(Link link) {
  // Taken by reference: the pointer returned below has to lead into the main window's own table,
  // not into a local copy that ends with this function.
  auto& handlers = MainWindowData().LinkHandlers;
  // Uses find instead of the index operator, which would add an empty handler for each link asked
  // about and so hide the table's function from then on.
  auto it = handlers.find(static_cast<int>(link));
  // The address of the stored function. It is non-null even for an empty function, which is why
  // SetLinkHandler never stores one.
  return it == handlers.end() ? nullptr : &it->second;
}

}  // namespace

// Runs one link and comes back when its function returns. No result is given, and an exception
// from the handler or the window's function reaches the caller.
void RunLink(Link link) {
  // The return ends the call once the handler has run, so the real window does not open as well.
  // Because this comes before Entry, a link with a handler works even without a row in the table.
  if (const auto* handler = StandIn(link)) return (*handler)();
  // With no handler installed for QVSCHEDULE, for instance, Entry finds its row and this calls
  // season::ShowScheduleWindow.
  Entry(link).run();
}

// Builds a fresh list on each call, so the caller may change it freely. Installed handlers have no
// influence on it: it shows what is registered in the table, not what has been replaced.
std::vector<Link> AllLinks() {
  std::vector<Link> links;
  // Copies only the key of each row and keeps the table's order, so the list begins with
  // QVAUTOPLAY and ends with ForwardPortRouter.
  for (const LinkEntry& e : kLinks) links.push_back(e.link);
  return links;
}

// Installs, replaces or removes the handler of one link; other links keep theirs. The change
// applies from the next RunLink on and lasts until it is undone, so whoever installs a handler for
// a while should pass an empty one at the end to bring the real function back.
void SetLinkHandler(Link link, std::function<void()> handler) {
  // The same table that StandIn reads, with the same integer key. Both must stay in step for a
  // handler to be found.
  auto& handlers = MainWindowData().LinkHandlers;
  // Only a callable handler is stored. An empty one erases the entry, so that StandIn returns
  // nullptr and RunLink goes back to the table; if there was no entry, nothing happens.
  if (handler)
    handlers[static_cast<int>(link)] = std::move(handler);
  else
    handlers.erase(static_cast<int>(link));
}

}  // namespace app
