// Zipping league files: the league's files by what the user ticks, with
// the box files and films of marked games, into one archive in the league
// folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace exchange {

struct ZipChoices {
  bool Players = true;      // players, teams, results, playoffs, ticker, top 40, highlights
  bool Schedule = true;     // the schedule file and every other file but archives, boxes and films
  bool Rules = true;
  bool Records = true;      // the record book
  bool AddressBook = false; // the members' e-mail addresses
  bool BoxScores = true;    // box files and films of the marked games
  bool TeamLogos = false;   // the logos of the teams in use
  std::vector<int> Games;   // results record numbers of the marked games
};

// The archive name as typed, trimmed, ".zip" appended unless it ends in
// ".ZIP" (any case); "" for a name of blanks.
std::string ZipFileName(const std::string& typed);

// The film name of played game g (results record number) by its schedule
// entry (the last played one of the same date, teams and score), "0 ..."
// without one.
std::string FilmNameOfPlayedGame(int g);

// The files the choices take, in archive order, each once; a file that is
// not there is left out.
std::vector<std::filesystem::path> ZipFileList(const ZipChoices& choices);

// Writes the archive in the league folder; false with error set (nothing
// replaced) when the name is not a bare file name or it cannot be written.
bool ZipLeagueFiles(const std::string& zipName, const ZipChoices& choices, std::string& error);

}  // namespace exchange
