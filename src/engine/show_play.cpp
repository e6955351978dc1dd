#include <algorithm>
#include <string>

#include "engine/flow.h"
#include "engine/game_state.h"
#include "engine/play_record_port.h"
#include "engine/play_trace.h"
#include "engine/screen_port.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

void ClearShownTexts(GameState& g) {
  g.PlayTextCount = 0;
  for (auto& line : g.PlayText) line.clear();
  g.PbpLineCount = 0;
  g.PbpLines.clear();
  for (auto& code : g.PbpSideCodes) code.clear();
  for (auto& zone : g.PbpLineZones) zone.clear();
  g.SideValueB.Fill(0);
}

// Blanks off both ends; a line without leading blanks (nearly all) is cut
// in place.
void TrimBlanks(std::string& line) {
  std::size_t e = line.size();
  while (e > 0 && line[e - 1] == ' ') --e;
  line.resize(e);
  if (!line.empty() && line[0] == ' ') line = league::Trim(line);
}

// The goal, penalty, goalie-change and period-score calls are spoken once,
// after the play that composed them, or never.
void ClearAnnouncerCalls(GameState& g) {
  g.SpokenTimeText.clear();
  g.PenaltyAnnouncement.clear();
  g.GoalieChangeSpeech.clear();
  g.SpokenSummaryText.clear();
}

}  // namespace

// The engine's half of showing a play, run for every play shown or not: the
// display mode, the film and the console; the screen draws the lines.
void ShowPlayResult() {
  GameState& g = Game();
  league::ProgramState& program = league::Program();
  const int count = std::clamp(g.PlayTextCount, 0, 100);
  for (int n = 1; n <= count; ++n) TrimBlanks(g.PlayText[n]);
  TracePlay();
  if (g.ResumedGame == "Y"sv) return;
  g.SideFlagE[0] = 0;
  PlayRecording().ListOnConsole();
  const bool unseen = g.PendingAction != "NONE"sv || g.NoDisplay == 1;
  if (unseen)
    for (auto& line : g.AnnouncerLines) line.clear();
  // A goal waives the delayed penalty: its call is not announced.
  if (g.PlayResult == "GOAL"sv) g.PenaltyAnnouncement.clear();
  g.PlayFlagC = 0;
  program.GameScreenShown.assign(1, 'Y');  // not = "Y": GCC 12 warns falsely (-Wrestrict) there
  if (program.SideControl[1] == "C"sv && program.SideControl[2] == "C"sv &&
      league::Settings().ProgramSetup.InstantPlay == 0)
    g.NoDisplay = 1;
  if (program.InternetClient != "Y"sv) PlayRecording().RecordFilm();
  if (g.NoDisplay == 1) PlayRecording().CheckConsolePause();
  if (g.PendingAction == "NONE"sv && g.NoDisplay == 0) Screen().ShowPlay();
  // Told texts go, shown or not: the game's end shows its last play again,
  // and what follows must find the same state either way.
  g.PrevIceState.clear();
  g.PlayStartIceState.clear();
  ClearShownTexts(g);
  ClearAnnouncerCalls(g);
}

}  // namespace engine
