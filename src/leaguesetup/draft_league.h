// A league that begins with a draft: teams copied from another season
// (rosters emptied), numbered teams, or none; players copied from another
// season as free agents, each player's partial-season duplicates emptied.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "leaguesetup/league_folders.h"

namespace leaguesetup {

enum class DraftTeams { None, Import, Create };

struct DraftLeagueOptions {
  std::string FolderName;  // the new folder inside "Seasons"
  int Year = 2020;  // any whole number a team record's year can hold
  DraftTeams Teams = DraftTeams::None;
  std::string TeamFolder;    // a season folder name, for Import
  int Divisions = 2;         // 1..4, for Create
  int TeamsPerDivision = 8;  // 1..10
  bool ImportPlayers = false;
  std::string PlayerFolder;
};

// Builds the league in a new folder and makes it the active league once it
// is complete; refused with nothing written (and the active league kept)
// as the window's messages say.
FolderResult CreateDraftLeague(const DraftLeagueOptions& options);

// The year list's text as a whole number (blanks around it allowed);
// nothing when it is not one or is beyond what an int holds.
std::optional<int> WholeYear(const std::string& text);

// The records DELETEPARTIALPLAYERS empties (indexes into players): within
// each group of the same 30 name characters, those whose real-life time on
// ice + penalty minutes + shots is below the group's largest.
std::vector<std::size_t> PartialPlayerRecords(const std::vector<league::PlayerRecord>& players);
// Empties (team code 0) those records of the open league's players file.
void DELETEPARTIALPLAYERS();

}  // namespace leaguesetup
