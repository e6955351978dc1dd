/*
 * Turns a Link value into an action through one table that pairs it with a user-facing name and a
 * function. RunLink first looks for a handler installed in MainWindowData, then for the table's
 * function, and shows the "not available yet" message when there is neither. LinkAvailable makes
 * the same two tests without running anything, so a caller can learn beforehand which way RunLink
 * would go. Handlers are shared state of the main window: one set with SetLinkHandler stays in
 * force until it is replaced or removed.
 */
#include "app/linked_windows.h"

#include "app/app_state.h"
#include "engine/commentary/phrase_editor_window.h"
#include "gamescreen/video/translation_editor_window.h"
#include "gamescreen/window/game_screen_window.h"
#include "gamescreen/window/upcoming_game_preview.h"
#include "gamesetup/film_windows.h"
#include "gamesetup/game_options_window.h"
#include "gamesetup/quick_game_chooser.h"
#include "players/windows/database_viewer.h"
#include "players/windows/player_search.h"
#include "players/windows/ratings_window.h"
#include "players/windows/player_windows.h"
#include "reports/league_reports.h"
#include "season/console_window.h"
#include "season/playoff_window.h"
#include "season/schedule_window.h"
#include "ui/host.h"

namespace app {

namespace {

// Each link: what it is for the user, and the function of its part of the
// program. nullptr: that part is not built yet.
struct LinkEntry {
  // The key that Entry searches for. It should appear in one row only, since the search stops at
  // the first match and a second row would never be reached.
  Link link;
  // Begins with a capital because it opens the message sentence: the row of QVTEAMORG gives "The
  // organize-teams window is not available yet in this version ...".
  const char* what;
  // A plain function pointer without arguments, so what a window needs to know has to be in shared
  // state before the link is run. nullptr is a valid value here and is tested before the call.
  void (*run)();
};

// Once a part is built, replacing its nullptr by the function is enough: LinkAvailable and RunLink
// both read this column and need no change. A new Link value needs a row even while its part is
// unbuilt, otherwise Entry throws instead of the user getting the message.
const LinkEntry kLinks[] = {
    {Link::QVAUTOPLAY, "The season console", season::ShowConsole},
    {Link::QVGameTeams2008, "The team chooser", gamesetup::ShowChooser},
    {Link::QvPlayoffs2011, "The playoff window", season::ShowPlayoffWindow},
    {Link::QVTEAMORG, "The organize-teams window", nullptr},
    {Link::QVLEAGUEREPORTS, "The league reports window", nullptr},
    {Link::QVTEAMREPORTS, "The team reports window", nullptr},
    {Link::VUZORORIZAVORI, "The encyclopedia", nullptr},
    {Link::QVRULESFORM, "The rules editor", nullptr},
    {Link::QVLEAGUETOOLS, "The league tools", nullptr},
    {Link::QVGAMEsetup, "The game options window", gamesetup::ShowGameOptions},
    {Link::QVSETUPFORM, "The season folder picker", nullptr},
    {Link::QVINSTALLFORM, "The season installation window", nullptr},
    {Link::QVRESUMECHOICES, "The list of saved games", nullptr},
    {Link::QvUpcomingGamePreview, "The game preview", gamescreen::ShowUpcomingGamePreview},
    {Link::QvGamescreen, "The game screen", gamescreen::ShowGameScreen},
    {Link::QVINTCHOOSETEAM, "The internet side chooser", nullptr},
    {Link::QvModelLeague, "The model league window", nullptr},
    {Link::QvTransactions, "The transactions and roster tools", nullptr},
    {Link::QVGameFilmsList, "The game films", gamesetup::ShowGameFilms},
    {Link::QvStandingsByDate, "The standings by date", nullptr},
    {Link::QvLeadersByDate, "The leaders by date", nullptr},
    {Link::QVDRAFTORDER, "The draft order window", nullptr},
    {Link::QVDRAFTGENERALMANAGERS, "The draft general managers window", nullptr},
    {Link::QvDraftEligibility, "The draft eligibility rules", nullptr},
    {Link::QVADDRESSBOOK, "The league address book", nullptr},
    {Link::QVDESCRIPS, "The play-by-play phrase editor", engine::ShowPhraseEditor},
    {Link::QVIMPORTGAMES, "The import of games", nullptr},
    {Link::QVIMPORTCOACHES, "The import of coaches", nullptr},
    {Link::QvCreateNewDraftLeagueForm, "The new draft league window", nullptr},
    {Link::QvDeleteLeagueFolders, "The league folder deletion window", nullptr},
    {Link::QvTranslationEditor, "The narrator translation editor", gamescreen::ShowTranslationEditor},
    {Link::QVMODIFYTEAM, "The team editor", players::ShowTeamEditor},
    {Link::QVMOVETEAM, "The team move window", players::ShowMoveTeam},
    {Link::QVSCHEDULE, "The schedule window", season::ShowScheduleWindow},
    {Link::QVERAFORM, "The era data editor", nullptr},
    {Link::QVPLAYERSEARCH, "The player search", players::ShowPlayerSearch},
    {Link::QVPLAYERGAMELOGS, "The player box search", nullptr},
    {Link::QVTeamGameLogs, "The team box search", nullptr},
    {Link::QVCREATEWEBSITE, "The web site builder", nullptr},
    {Link::QvGameRecaps, "The game recaps", nullptr},
    {Link::QVDRAFTFORM, "The draft", nullptr},
    {Link::QVEXPORTGAMES, "The export of games", nullptr},
    {Link::QvImportTeamColorsNicknamesLogos, "The import of colors, nicknames, logos and rinks", nullptr},
    {Link::QVZIPLEAGUEFILES, "The zipping of league files", nullptr},
    {Link::QVCOPYDATABASE, "The copy of the league", nullptr},
    {Link::QVCREATEBLANKLEAGUE, "The new blank league window", nullptr},
    {Link::QvVornsToolForm, "The season-data import tool", nullptr},
    {Link::QVVIEWDATAPLAYER, "The player database", players::ShowDatabaseViewer},
    {Link::QVLEADERBOARD, "The leader boards", nullptr},
    {Link::Qvratings, "The default player data generator", playerwindows::ShowRatingsWindow},
    {Link::DisplayStandingsDivision, "The division standings", nullptr},
    {Link::DisplayStandingsConference, "The conference standings", nullptr},
    {Link::DisplayPowerRankings, "The power rankings", nullptr},
    {Link::SwitchToPlayoffs, "Switch To Playoffs", nullptr},
    {Link::CreatePlayoffFolder, "Create Playoff Folder", nullptr},
    {Link::CreateAllStarFolder, "Create All-Star Folder", nullptr},
    {Link::TopPerformances, "The top performances report", reports::TopPerformancesCommand},
    {Link::TeamVsTeam, "The team vs team report", reports::TeamVsTeamCommand},
    {Link::Suspensions, "The suspensions report", reports::SuspensionsCommand},
    {Link::TeamSalaries, "The team salaries report", reports::TeamSalariesCommand},
    {Link::TopPlayerSalaries, "The top player salaries report", reports::TopPlayerSalariesCommand},
    {Link::AllStarTeams, "The all-star teams report", nullptr},
    {Link::MvpAward, "The MVP award report", nullptr},
    {Link::Injuries, "The injuries report", reports::InjuriesCommand},
    {Link::LeagueRecords, "The league records", reports::LeagueRecordsCommand},
    {Link::AllTimeRecords, "The all-time records", reports::AllTimeRecordsCommand},
    {Link::PrintTransactions, "Print Transactions", reports::TransactionsCommand},
    {Link::Highlights, "The highlights report", reports::HighlightsCommand},
    {Link::QuickLeagueReport, "The quick league report", reports::QuickLeagueReportCommand},
    {Link::CleanLeagueFolder, "Clean League Folder", nullptr},
    {Link::CleanMediaFolders, "Clean Logo, Photo, Uniform Folders", nullptr},
    {Link::AssignRinks, "Assign WRQ Rinks To All Teams", nullptr},
    {Link::AssignLogos, "Assign WRQ Logos To All Teams", nullptr},
    {Link::ReinstallSounds, "Reinstall Sound Effects", nullptr},
    {Link::ReinstallRinks, "Reinstall Rinks", nullptr},
    {Link::ReinstallLogos, "Reinstall Generic Logos", nullptr},
    {Link::HostGameSession, "Internet play (Host Game Session)", nullptr},
    {Link::JoinGameSession, "Internet play (Join Game Session)", nullptr},
    {Link::InternetDisconnect, "Internet play (Disconnect)", nullptr},
    {Link::FindIpAddress, "Internet play (Find My IP Address)", nullptr},
    {Link::OpenFirewallPort, "Internet play (Open Windows Firewall Port 1452)", nullptr},
    {Link::ForwardPortRouter, "Internet play (Forward Port 1452 - Router)", nullptr},
};

// Searches from the top and returns a reference into the constant table, which stays valid for the
// whole run of the program.
const LinkEntry& Entry(Link link) {
  for (const LinkEntry& e : kLinks)
    if (e.link == link) return e;
  // Reached only by a Link value that has no row. That is a programming error, not a state to show
  // the user, hence an exception rather than a message.
  throw std::logic_error("link without an entry");
}

// Returns the installed handler of a link, or nullptr when there is none. The pointer leads into
// the shared table itself, so use it at once: removing that link's handler makes it invalid.
const std::function<void()>* StandIn(Link link) {
  auto& handlers = MainWindowData().LinkHandlers;
  // The table is keyed by the link's integer value. SetLinkHandler must use the same cast, or its
  // handlers would not be found here.
  auto it = handlers.find(static_cast<int>(link));
  return it == handlers.end() ? nullptr : &it->second;
}

}  // namespace

// Reads the table even when a handler is installed, so the description does not change with it.
// Throws for a link without a row.
std::string LinkDescription(Link link) { return Entry(link).what; }

// The handler is tested first, so a link with one counts as available whatever its row says.
// Without handlers QVSCHEDULE gives true, as its row has a function, and QVDRAFTFORM gives false.
bool LinkAvailable(Link link) { return StandIn(link) != nullptr || Entry(link).run != nullptr; }

// True means that something was run, not that it succeeded: neither a handler nor a table function
// reports a result. Exceptions from either pass through to the caller.
bool RunLink(Link link) {
  if (const auto* handler = StandIn(link)) {
    (*handler)();
    // Returning here keeps the real window from opening after its handler has run.
    return true;
  }
  const LinkEntry& e = Entry(link);
  // Calling a null function pointer would be undefined behaviour, so an unbuilt part ends here
  // with the message and false. QVERAFORM takes this way unless a handler is installed.
  if (!e.run) {
    NotAvailableYet(e.what);
    return false;
  }
  e.run();
  return true;
}

// Expects a name that can begin a sentence, since the text is simply joined on behind it. Callers
// outside the table can use it with a name of their own.
void NotAvailableYet(const std::string& what) {
  ui::MsgBox(what + " is not available yet in this version of Vantor Zareze.", ui::vbOKOnly + ui::vbInformation,
             "Not Available Yet");
}

// Takes the handler by value so that it can be moved into the table. Setting a link a second time
// replaces the earlier handler.
void SetLinkHandler(Link link, std::function<void()> handler) {
  auto& handlers = MainWindowData().LinkHandlers;
  // An empty function must not be stored: StandIn would find it, LinkAvailable would say true, and
  // RunLink's call would throw std::bad_function_call. Erasing a link that has no handler does
  // nothing.
  if (handler)
    handlers[static_cast<int>(link)] = std::move(handler);
  else
    handlers.erase(static_cast<int>(link));
}

}  // namespace app
