// The encyclopedia's maintenance and its list report: duplicate
// player-seasons cleaned out, found rows marked deleted, the two history
// files deleted, names and abbreviations replaced in the player-season
// file, and the listing grid as a fixed-width text with a totals block.
// Every rewrite goes through a new file and a rename.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "ui/grid.h"

namespace reports {

// Rewrites the player-season file without duplicates (the first of each
// group stays, the rest keep their order); the number of rows dropped.
long CleanPlayerSeasons(const std::filesystem::path& file);

// Marks the listed rows deleted in place of their record numbers (team code
// 0; in-use flag 0); numbers outside the file are passed over. The number of
// rows marked.
long MarkPlayerSeasonsDeleted(const std::filesystem::path& file, const std::vector<long>& records);
long MarkTeamSeasonsDeleted(const std::filesystem::path& file, const std::vector<long>& records);

// Every player-season whose trimmed abbreviation is exactly oldAbbrev gets
// newAbbrev as typed (3 characters); the number of rows changed.
long ReplaceTeamAbbreviation(const std::filesystem::path& file, const std::string& oldAbbrev,
                             const std::string& newAbbrev);
// Every player-season of the current name (trimmed, case aside) gets the
// new trimmed names; the number of rows changed.
long ReplacePlayerName(const std::filesystem::path& file, const std::string& oldFirst, const std::string& oldLast,
                       const std::string& newFirst, const std::string& newLast);

// The "DATA" list report of the listing grid: a line per row (hidden
// columns left out), then the skater or goalie totals block summed from the
// grid's columns by their numbers, whatever listing the grid holds; the last
// field ends the text.
enum class ReportBlock { Skaters, Goalies };
std::string EncyclopediaReportText(const ui::Grid& grid, ReportBlock block, bool career);

}  // namespace reports
