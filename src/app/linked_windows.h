// The windows and commands of other parts of the program that the main
// window opens or runs. Each link shows its window modally (returning when
// the window hides) or runs its command; a link whose part is not built yet
// tells the user so in a message box and does nothing else.
#pragma once

#include <functional>
#include <string>

namespace app {

enum class Link {
  // Windows, shown modally.
  QVAUTOPLAY,             // season console
  QVGameTeams2008,        // team chooser of single games
  QvPlayoffs2011,         // playoff window
  QVTEAMORG,              // organise teams
  QVLEAGUEREPORTS,        // league reports
  QVTEAMREPORTS,          // team reports
  VUZORORIZAVORI,         // encyclopedia (hourglass pointer while it opens)
  QVRULESFORM,            // rules editor
  QVLEAGUETOOLS,          // league tools
  QVGAMEsetup,            // game options
  QVSETUPFORM,            // season folder picker
  QVINSTALLFORM,          // season installation
  QVRESUMECHOICES,        // halted games of the league folder; sets BoxFileName
  QvUpcomingGamePreview,  // preview of SelectedGame; sets PreviewPlayChoice
  QvGamescreen,           // the game screen
  QVINTCHOOSETEAM,        // internet opponent's side; sets RemoteSlot
  QvModelLeague,
  QvTransactions,
  QVGameFilmsList,
  QvStandingsByDate,
  QvLeadersByDate,
  QVDRAFTORDER,
  QVDRAFTGENERALMANAGERS,
  QvDraftEligibility,
  QVADDRESSBOOK,
  QVDESCRIPS,  // phrase file editor
  QVIMPORTGAMES,
  QVIMPORTCOACHES,
  QvCreateNewDraftLeagueForm,
  QvDeleteLeagueFolders,
  QvTranslationEditor,
  QVMODIFYTEAM,  // team editor
  QVMOVETEAM,    // move CurrentTeam to a blank slot (team organisation)
  QVSCHEDULE,
  QVERAFORM,
  QVPLAYERSEARCH,  // normal pointer set again after it
  QVPLAYERGAMELOGS,
  QVTeamGameLogs,
  QVCREATEWEBSITE,
  QvGameRecaps,
  QVDRAFTFORM,
  QVEXPORTGAMES,
  QvImportTeamColorsNicknamesLogos,
  QVZIPLEAGUEFILES,  // made afresh for each use
  QVCOPYDATABASE,
  QVCREATEBLANKLEAGUE,
  QvVornsToolForm,   // season-data import tool
  QVVIEWDATAPLAYER,  // player database viewer
  QVLEADERBOARD,
  Qvratings,  // default player data generator
  // Report methods of the league reports window.
  DisplayStandingsDivision,
  DisplayStandingsConference,
  DisplayPowerRankings,
  // Menu commands of the report viewer's producers and utilities.
  SwitchToPlayoffs,
  CreatePlayoffFolder,
  CreateAllStarFolder,
  TopPerformances,
  TeamVsTeam,
  Suspensions,
  TeamSalaries,
  TopPlayerSalaries,
  AllStarTeams,
  MvpAward,
  Injuries,
  LeagueRecords,
  AllTimeRecords,
  PrintTransactions,
  Highlights,
  QuickLeagueReport,
  CleanLeagueFolder,
  CleanMediaFolders,
  AssignRinks,
  AssignLogos,
  ReinstallSounds,
  ReinstallRinks,
  ReinstallLogos,
  // Menu commands of internet play.
  HostGameSession,
  JoinGameSession,
  InternetDisconnect,
  FindIpAddress,
  OpenFirewallPort,
  ForwardPortRouter,
};

// What the link is, for the user ("The season console").
std::string LinkDescription(Link link);
// True when the link's part of the program is built (or a test stands in).
bool LinkAvailable(Link link);
// Shows the window or runs the command; false after telling the user that
// it is not available yet.
bool RunLink(Link link);
// The one message for a part of the program that is not built yet.
void NotAvailableYet(const std::string& what);

// Stands a handler in for a link (tests); an empty handler removes it.
void SetLinkHandler(Link link, std::function<void()> handler);

}  // namespace app
