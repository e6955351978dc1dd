/*
 * Keeps the one runner through which season code reaches the game engine, and sends report lines
 * to it by way of a text file in the league folder.
 */
#include "season/game_runner.h"

#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "ui/host.h"

#include <stdexcept>

namespace season {

namespace {
// Not owned: nothing here deletes it, so the installed object must outlive its use or be removed
// with SetRunner(nullptr).
GameRunner* installed = nullptr;
}  // namespace

void Message(const std::string& text) { ui::MsgBox(text, ui::vbOKOnly, text); }

void GameRunner::ShowReport(const std::string&) { ui::OpenFileOrTell(league::LeagueFile("VZ.txt").string()); }

GameRunner& Runner() {
  if (installed == nullptr) throw std::logic_error("No game runner is installed.");
  return *installed;
}

void SetRunner(GameRunner* runner) { installed = runner; }

void ShowReportLines(const std::vector<std::string>& lines, const std::string& kind) {
  std::string text;
  // Box score lines go out without trailing blanks; listings as built.
  const bool box = kind.rfind("BOX", 0) == 0;
  // The last line gets its line end too; no lines give an empty text.
  for (const std::string& l : lines) text += (box ? league::RTrim(l) : l) + "\r\n";
  league::WriteTextFileAtomically(league::LeagueFile("VZ.txt"), text);
  league::Program().ReportKind = kind;
  // Comes after the write because the default ShowReport opens the file itself.
  Runner().ShowReport(kind);
}

}  // namespace season
