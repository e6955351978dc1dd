/*
 * Saves a game left before its end under a name built from the date, the teams or score and the
 * clock, and deletes those saves once the game is over. The labels, the files written and the file
 * resumed from sit in one shared state that must be reset between games. The box file itself is
 * written by a registered writer, without which nothing is saved.
 */
#include "league/halted_game.h"

#include <cstdio>
#include <filesystem>

#include "league/program_state.h"
#include "league/season_date.h"
#include "league/team_file.h"
#include "platform/clock.h"
#include "ui/host.h"

using namespace std::string_view_literals;

namespace league {

namespace {

// The pointer is not owned here: whoever registers a writer must unregister it before destroying
// it.
BoxScoreWriter*& Writer() {
  static BoxScoreWriter* w = nullptr;
  return w;
}

// A team number out of range gives an empty text, so the file name merely lacks that team.
std::string SafeAbbrev(int side) {
  const int team = Program().GameTeam[side];
  if (team < 1 || team > MaxTeams) return "";
  return FileNameSafe(TrimText(Teams().LeagueTeams[team].Abbrev.str()));
}

// " P2 2000": the period and the whole minutes left (none under a minute).
std::string ClockLabel(const HaltedGameInput& game) {
  // Seconds are dropped: 1250 left in period 2 gives " P2 2000", and 45 left gives " P2 00".
  const Long minutes = game.ClockSeconds > 0 ? game.ClockSeconds / 60 : 0;
  return " P" + std::to_string(game.Period) + " " + (minutes > 0 ? std::to_string(minutes) : "") + "00";
}

std::string DateLabel() {
  const ProgramState& p = Program();
  if (p.GameType == "E"sv) return "Ex ";
  const platform::CalendarDate today = platform::TheClock().Today();
  char date[32];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.Month, today.Day, today.Year);
  return std::string(date) + " " + SeasonMonthName(p.TodayMonth).substr(0, 3) + "-" + std::to_string(p.TodayDay);
}

// An error while looking counts as not there.
bool FileExists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::exists(LeagueFile(name), ec);
}

// The file this game stores under the name: the name itself, unless another
// game's file already holds it; then the first free "name (n).HAL". The save
// this game was resumed from is its own, and is overwritten.
std::string FileForName(const std::string& name) {
  // Asked first, so that a later save does not take this game's own file for another game's.
  auto& written = HaltLabels().HaltFilesWritten;
  if (auto it = written.find(name); it != written.end()) return it->second;
  const std::string& resumed = HaltLabels().ResumedFile;
  auto taken = [&](const std::string& file) { return !EqualsNoCase(file, resumed) && FileExists(file); };
  std::string file = name;
  // Needs a name ending in the extension. With "X.HAL" taken, the next try is "X (2).HAL".
  const std::string stem = name.substr(0, name.size() - std::char_traits<char>::length(HaltedGameExtension));
  for (int n = 2; taken(file); ++n) file = stem + " (" + std::to_string(n) + ")" + HaltedGameExtension;
  written[name] = file;
  return file;
}

}  // namespace

void SetBoxScoreWriter(BoxScoreWriter* writer) { Writer() = writer; }

HaltedGameState& HaltLabels() {
  static HaltedGameState s;
  return s;
}

void ResetHaltLabels() { HaltLabels() = HaltedGameState{}; }

// Removal errors are ignored, and the names are forgotten either way.
void DeleteHaltedFilesOfThisGame() {
  auto& written = HaltLabels().HaltFilesWritten;
  for (const auto& [name, file] : written) {
    std::error_code ec;
    std::filesystem::remove(LeagueFile(file), ec);
  }
  written.clear();
  if (std::string& resumed = HaltLabels().ResumedFile; !resumed.empty()) {
    std::error_code ec;
    std::filesystem::remove(LeagueFile(resumed), ec);
    resumed.clear();
  }
}

std::string FileNameSafe(std::string_view text) {
  std::string out;
  for (char ch : text) {
    // Unsigned, so that bytes from 0x80 up are kept instead of comparing as negative and being
    // dropped as control characters.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) continue;
    if (ch == '\\' || ch == '/') continue;
    out += ch;
  }
  return out;
}

std::string SaveHaltedGame(const HaltedGameInput& game) {
  if (game.PendingAction != "NONE"sv || game.NoDisplay == 1) return "";
  HaltedGameState& h = HaltLabels();
  // Replaces the keyword, so later saves keep this clock text until the keyword is set again.
  if (h.HaltTimeLabel == HaltTimeKeyword) h.HaltTimeLabel = ClockLabel(game);
  h.HaltDateLabel = DateLabel();
  if (h.HaltTimeLabel.empty())
    h.HaltMatchLabel = SafeAbbrev(1) + " at " + SafeAbbrev(2);
  else
    h.HaltMatchLabel = SafeAbbrev(1) + NumberText(game.Goals[1]) + " " + SafeAbbrev(2) + NumberText(game.Goals[2]);
  const std::string name = h.HaltDateLabel + " " + h.HaltMatchLabel + h.HaltTimeLabel + HaltedGameExtension;

  BoxScoreWriter* writer = Writer();
  if (!writer) {
    ui::MsgBox("The game in progress could not be saved: no box score writer is available.",
               ui::vbOKOnly + ui::vbExclamation, "Save Halted Game");
    return "";
  }
  // Chosen only once a writer is known, because the choice is recorded as a file of this game even
  // if the writing then fails.
  const std::string file = FileForName(name);
  writer->WriteBoxScoreText();
  writer->SaveBoxScore(file);
  return file;
}

}  // namespace league
