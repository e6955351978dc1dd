// The coach file (".coa"): the team's game plan with the roster set-up of
// its players copied into the plan's export area, and the address-book
// check before the plan is sent by e-mail.
#pragma once

#include <filesystem>
#include <string>

namespace teams {

// Copies the settings of the players of the team in the slot (team code =
// the slot's game team, CurrentTeam when it has none) into the export area
// of the team's plan, by roster slot; other slots keep what they held.
void BuildExportCoach(int team, int slot);
// The coach file's bare name: the team name without trailing blanks, less
// any folder separator, character a file name may not hold or leading point,
// and ".coa" ("Team.coa" when nothing but blanks and points is left).
std::string CoachFileName(const std::string& teamName);
// "Export Game Plan (.coa file)" for the team in hand: builds the export,
// writes the plan as record 1 (over an earlier export) and says where.
// The path written, empty when not written.
std::filesystem::path ExportGamePlanCommand();
// "E-mail Gameplan": true when the address book has a usable member (in
// use, an address of more than 6 characters and a name of more than 2);
// otherwise says "Your address book is empty!".
bool AddressBookUsable();
// The game-plan number the opponent chooser shows in its caption; the
// roster window's game-plan command sets it to 0.
int& GamePlanNumber();

}  // namespace teams
