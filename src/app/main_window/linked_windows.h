// The windows and commands of other parts of the program that the main
// window opens or runs. Each link shows its window modally (returning when
// the window hides) or runs its command.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// Shows the window or runs the command.
void RunLink(Link link);
// Every link, in the table's order.
std::vector<Link> AllLinks();

// Stands a handler in for a link (tests); an empty handler removes it.
void SetLinkHandler(Link link, std::function<void()> handler);

}  // namespace app
