// The encyclopedia's two history files in the data root: a player-season
// file named by the encyclopedia and a team-season file of that name plus
// "-Team", both of 1500-byte record images numbered from 1. Every reader and
// writer of them goes through here.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/team_file.h"

namespace players {

// A plain, non-empty file name of the data root (no "\" or "/", not "." or
// "..", no NUL, no blanks at its ends): the only names an encyclopedia may
// have.
bool IsEncyclopediaName(const std::string& name);

struct HistoryFiles {
  std::filesystem::path Players;
  std::filesystem::path Teams;
};
// The files of the named encyclopedia in the data root; FileError when the
// name is not a plain file name.
HistoryFiles HistoryFilesNamed(const std::string& name);
// The files of the setup's current encyclopedia (FileError as above, or when
// none is chosen).
HistoryFiles CurrentHistoryFiles();
// The trimmed name of encyclopedia 1..10 as the setup holds it.
std::string EncyclopediaName(int which);

// Rows of a history file: its length in records, rounded to the nearest
// whole one (a trailing part-record of half a record or more counts).
long HistoryRowCount(std::uintmax_t length);
long HistoryRowCount(const std::filesystem::path& file);

// Visit every row in file order (record numbers from 1); a missing file has
// no rows and is not created.
void ForEachPlayerSeason(const std::filesystem::path& file,
                         const std::function<void(long, const league::PlayerRecord&)>& visit);
void ForEachTeamSeason(const std::filesystem::path& file,
                       const std::function<void(long, const league::TeamRecord&)>& visit);
league::PlayerRecord ReadPlayerSeason(const std::filesystem::path& file, long record);

// Append after the last whole row (a partial tail is written over); the
// record number of the first row written.
long AppendPlayerSeasons(const std::filesystem::path& file, const std::vector<league::PlayerRecord>& rows);
long AppendTeamSeasons(const std::filesystem::path& file, const std::vector<league::TeamRecord>& rows);

// The whole file rewritten through a new file and a rename, so a failure
// leaves it as it was: every row as edit leaves it, in file order, or left
// out when edit returns false (the rows after it move up). A missing file
// stays missing. The number of rows written.
long RewritePlayerSeasons(const std::filesystem::path& file,
                          const std::function<bool(long, league::PlayerRecord&)>& edit);
long RewriteTeamSeasons(const std::filesystem::path& file, const std::function<bool(long, league::TeamRecord&)>& edit);

// Removes the encyclopedia's two files, and nothing else.
void DeleteHistoryFiles(const HistoryFiles& files);

// The marks the history copy of a player-season carries: a playoff row (99)
// and a row of a draft team (99). Only history copies hold these meanings.
inline constexpr int HistoryMark = 99;
inline bool IsPlayoffRow(const league::PlayerRecord& p) { return p.TimeOnIceOnlyFlag == HistoryMark; }
inline bool IsDraftTeamRow(const league::PlayerRecord& p) { return p.EncyclopediaFlag == HistoryMark; }
inline void SetPlayoffRow(league::PlayerRecord& p, bool on) { p.TimeOnIceOnlyFlag = on ? HistoryMark : 0; }
inline void SetDraftTeamRow(league::PlayerRecord& p, bool on) { p.EncyclopediaFlag = on ? HistoryMark : 0; }

// The history copy of a season's player: team may be null (no team of the
// league); false when the record is not copied (no team code, year outside
// 1920..2100).
bool MakeHistoryPlayerRow(league::PlayerRecord& p, const league::TeamRecord* team, bool playoffs);

// A season folder's rows as the add copies them, read without writing or
// creating anything; nullopt when the folder holds no league (no teams file).
struct SeasonFolderRows {
  std::vector<league::PlayerRecord> Players;
  std::vector<league::TeamRecord> Teams;
};
std::optional<SeasonFolderRows> ReadSeasonFolder(const std::filesystem::path& folder);

}  // namespace players
