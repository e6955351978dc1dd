#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/commentary/commentary_lines.h"
#include "engine/flow/flow.h"
#include "engine/game_state.h"
#include "engine/internet_calls.h"
#include "engine/play_record_port.h"
#include "engine/screen_port.h"
#include "engine/state_screen.h"
#include "engine/state_words.h"
#include "league/internet_game.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {

namespace {

// On: every clear checks that no line past its reach holds text (a
// debugging aid, slow).
constexpr bool kCheckShownClear = false;

// Lines are written at most one past the highest line count reached (the
// zone-entry mark goes one ahead), so the clear stops there.
int WrittenReach(const GameState& g) { return std::max(g.PlayTextHigh, g.PlayTextCount) + 1; }

template <class T, int Lo, int Hi>
void ClearUpTo(Arr<T, Lo, Hi>& lines, int last) {
  last = std::min(last, Hi);
  for (int n = Lo; n <= last; ++n) lines[n].clear();
  if constexpr (kCheckShownClear)
    for (int n = last + 1; n <= Hi; ++n)
      if (!lines[n].empty()) throw std::logic_error("a shown line was written past the noted line count");
}

void ClearShownTexts(GameState& g, int reach) {
  g.PlayTextCount = 0;
  ClearUpTo(g.PlayText, reach);
  g.PbpLineCount = 0;
  ClearPbpLog(g.PbpLines);
  ClearUpTo(g.PbpSideCodes, reach);
  g.SideValueB.Fill(0);
  // The screen empties the banners after the lines it shows; an unseen
  // play's banners would be raised on the next shown play's lines.
  ClearUpTo(ShownGame().PbpLineKinds, reach);
  ShownGame().PbpLineValues.Fill(0);
  g.PlayTextHigh = 0;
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
  if (WordIs(ShownGame().ResumedGame, "Y")) return;
  // The client shows the play together with this computer.
  if (league::HostsInternetGame()) SendPlayByPlay();
  g.SideFlagE[0] = 0;
  PlayRecording().ListOnConsole();
  const bool unseen = !WordIs(g.PendingAction, "NONE") || g.NoDisplay == 1;
  if (unseen) ClearUpTo(g.AnnouncerLines, WrittenReach(g));
  // A goal waives the delayed penalty: its call is not announced.
  if (WordIs(g.PlayResult, "GOAL")) g.PenaltyAnnouncement.clear();
  // A computer game's play that comes while its starting lineups are up is
  // neither shown nor filmed: the game waits for them to be put away.
  if (program.SideControl[1] == "C"sv && program.SideControl[2] == "C"sv && g.NoDisplay == 0 &&
      Screen().AwaitStartingLineups())
    return;
  // Every play, shown or not, cuts off the last one's sounds: a goal song
  // does not play on through a zoom.
  Screen().StopSoundEffects();
  // The remembered play-box buttons stand enabled until the next box sets
  // them, and a computer call asked for a human side lasts one play.
  g.SavedRetreatEnabled = g.SavedShootEnabled = g.SavedPassEnabled = -1;
  g.CpuCallRequested = 0;
  ShownGame().PlayFlagC = 0;
  g.PlayWordsD = 0;
  program.GameScreenShown.assign(1, 'Y');  // not = "Y": GCC 12 warns falsely (-Wrestrict) there
  if (program.SideControl[1] == "C"sv && program.SideControl[2] == "C"sv &&
      league::Settings().ProgramSetup.InstantPlay == 0)
    g.NoDisplay = 1;
  if (program.InternetClient != "Y"sv) PlayRecording().RecordFilm();
  if (g.NoDisplay == 1) PlayRecording().CheckConsolePause();
  NoteLineHigh(g);
  // An unseen play's texts go at once; a shown play's stay as shown.
  const bool shown = WordIs(g.PendingAction, "NONE") && g.NoDisplay == 0;
  // A showing screen tells the other side itself, after the lines.
  const bool screenTells = shown && Screen().Visible();
  if (shown) Screen().ShowPlay();
  // Unseen plays shake hands too: the next play must not reach a client
  // still showing this one.
  if (!screenTells) {
    if (league::HostsInternetGame()) AwaitPlayViewed();
    if (program.InternetClient == "Y"sv) SendPlayViewed();
  }
  if (!shown) ClearShownTexts(g, WrittenReach(g));
  g.PrevIceState.clear();
  g.PlayStartIceState.clear();
  ClearAnnouncerCalls(g);
  // The next play box draws its shooting level afresh (a client keeps the host's).
  g.ShootingLevelDraw = 1;
}

}  // namespace engine
