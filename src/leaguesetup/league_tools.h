// The league tools' batches over the open league, without the window: the
// new-season reset, the playoff folder's removal, and the draft, coaching,
// photo-name and team set-up tools. Each does only what its options tick.
#pragma once

#include <string>

#include "leaguesetup/zero_stats.h"

namespace leaguesetup {

struct ResetOptions {
  bool AddToEncyclopedia = false;
  bool ZeroStatistics = false;  // also cleans the rosters
  bool SetAllActive = false;
  bool ResetInjuries = false;
  bool LeagueRecords = false;
  bool AllTimeRecords = false;
};

// The new-season reset of the league in LeagueFolder: its saved games and
// films are deleted whatever is ticked. The roster clean-up (entries whose
// player left the team or is a free agent) runs with ZeroStatistics;
// players themselves are never renumbered.
void ResetLeague(const ResetOptions& options, const StatusLine& status = {});

// The league's playoff folder: the league folder's path + "-Playoffs".
std::string PlayoffFolderOf(const std::string& leagueFolder);
// Empties "QVPLAYOFF", clears the rules' playoff flag and saves the rules,
// then removes the playoff folder; false when the folder could not be
// removed whole.
bool DeletePlayoffFolder();

struct DraftToolOptions {
  bool ReleaseAllPlayers = false;
  bool DeleteAllTeams = false;
};
void RunDraftTools(const DraftToolOptions& options);

struct CoachingOptions {
  bool DefaultPlayerUsage = false;
  bool ComputerDepth = false;
  bool ComputerLines = false;
  bool ClearDepth = false;
  bool ClearLines = false;
  bool DefaultStrategy = false;
  bool LoadLineSet = false;
  bool ClearAlwaysActive = false;
  bool SetStartStop = false;
  bool RostersToLeagueLimit = false;
};
void RunCoachingTools(const CoachingOptions& options);

enum class PhotoFormat { FirstLast, LastFirst, CommaFirstLast, CommaLastFirst };
struct PhotoOptions {
  PhotoFormat Format = PhotoFormat::LastFirst;
  bool YearPrefix = false;
  bool YearSuffix = false;
  std::string Extension = "jpg";
};
// A photo file name: the name cut to 25 characters, blanks removed, then
// "." and the extension, cut to 25 characters again.
std::string PhotoFileName(const std::string& first, const std::string& last, int year, const PhotoOptions& options);
// The photo question's example: a sample name in the format, "." and the
// extension, shown whole.
std::string PhotoExample(const PhotoOptions& options);
// The team codes whose players get photo names: 1..80, 99 and 101..180.
bool PhotoNamedTeamCode(int code);
// Gives every player of those team codes his photo file name.
void AssignPhotoNames(const PhotoOptions& options);

struct TeamSetupOptions {
  bool ClearPreviousTeams = false;
  std::string Kind;  // "" leaves it, else "P", "D" or "C"
  int Year = 0;      // 0 leaves it
  bool AssignLogo = false;
  bool AssignRinks = false;
  bool ResetSalaries = false;  // counts the players file; no salary changes
};
// The picture names from a team's city: "Capital" gives "Capital1.jpg",
// "Capital.jpg" and "Capital-h.jpg".
std::string LogoFileOf(const std::string& city);
std::string VerticalRinkFileOf(const std::string& city);
std::string HorizontalRinkFileOf(const std::string& city);
void RunTeamSetupTools(const TeamSetupOptions& options);

}  // namespace leaguesetup
