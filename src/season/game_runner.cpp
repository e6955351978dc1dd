#include "season/game_runner.h"

#include "league/program_state.h"
#include "league/record.h"
#include "league/record_file.h"
#include "ui/host.h"

namespace season {

namespace {
GameRunner defaultRunner;
GameRunner* installed = nullptr;
}  // namespace

void Message(const std::string& text) { ui::MsgBox(text, ui::vbOKOnly, text); }

std::string NotAvailableText(const std::string& what) {
  return what + " is not available yet in this version of Vantor Zareze.";
}

bool GameRunner::PlayWithoutDisplay(int, std::string& message) {
  message = NotAvailableText("The game engine");
  return false;
}

bool GameRunner::PlayPlayoffGameWithoutDisplay(std::string& message) {
  message = NotAvailableText("The game engine");
  return false;
}

bool GameRunner::PlayPlayoffGameOnScreen(std::string& message) {
  message = NotAvailableText("The game screen");
  return false;
}

bool GameRunner::PlayOnScreen(int, std::string& message) {
  message = NotAvailableText("The game screen");
  return false;
}

bool GameRunner::LoadBoxScore(const std::string&, std::vector<std::string>&, std::string& message) {
  message = NotAvailableText("The box score");
  return false;
}

bool GameRunner::BoxScoreOfGameInProgress(std::vector<std::string>&, std::string& message) {
  message = NotAvailableText("The box score");
  return false;
}

void GameRunner::ShowReport(const std::string&) { ui::OpenFileOrTell(league::LeagueFile("VZ.txt").string()); }

GameRunner& Runner() { return installed ? *installed : defaultRunner; }

void SetRunner(GameRunner* runner) { installed = runner; }

void ShowReportLines(const std::vector<std::string>& lines, const std::string& kind) {
  std::string text;
  for (const std::string& l : lines) text += league::RTrim(l) + "\r\n";
  league::WriteTextFileAtomically(league::LeagueFile("VZ.txt"), text);
  league::Program().ReportKind = kind;
  Runner().ShowReport(kind);
}

}  // namespace season
