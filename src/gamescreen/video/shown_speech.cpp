#include "gamescreen/video/shown_speech.h"

#include <string>

#include "engine/game_state.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/redraw/redraw.h"
#include "gamescreen/video/announcer.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "platform/sound.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

// A player that never reports its end (a stream, a broken device) is given
// up after this long; the longest goal song is two minutes.
constexpr int kMediaWaitLimitMs = 150000;
constexpr int kMediaWaitStepMs = 50;

const league::SetupRecord& Setup() { return league::Settings().ProgramSetup; }

// Texts of three characters or fewer are leftovers, never a sentence.
bool Due(bool option, const std::string& text) { return option && text.size() > 3; }

void Say(const std::string& text, int mode) {
  std::string words = league::Trim(text);
  View().SpeakFlags = mode;
  SpeakText(words);
}

// The clock on the scoreboard as the call is spoken.
void ShowSpokenClock() {
  const engine::GameState& g = engine::Game();
  if (!GameClockShows(g.NoDisplay, g.PendingAction, league::Program().GameScreenShown)) return;
  ShowGameClock();
  ShowClockLabels();
}

void WaitForPlayer(platform::MediaChannel channel) {
  const platform::MediaPlayer& player = platform::Sound().Player(channel);
  for (int waited = 0; waited < kMediaWaitLimitMs && player.Playing(); waited += kMediaWaitStepMs)
    ui::MediaPause(kMediaWaitStepMs);
}

// The scoreboard as the goal call reads it: both scores and the clock.
void ShowScoreForGoalCall() {
  if (!GameScreenExists()) return;
  const engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord* t = GameTeamRecord(side);
    const std::string name = t != nullptr ? league::Trim(t->City.str()) : "";
    f.TeamLabel[side].SetCaption(" " + name + " " + std::to_string(g.Goals[side]) + " ");
  }
  ShowSpokenClock();
}

}  // namespace

void WaitForMediaPlayers() {
  WaitForPlayer(platform::MediaChannel::Anthem);
  WaitForPlayer(platform::MediaChannel::Crowd);
  WaitForPlayer(platform::MediaChannel::Action);
}

void SpeakShownLine(int n) {
  const engine::GameState& g = engine::Game();
  if (Setup().NarratorOn != 1 || n < 1 || n > 100) return;
  if (Due(Setup().NarratorMisc == 1, g.AnnouncerLines[n])) Say(g.AnnouncerLines[n], platform::SpeakQueued);
  if (Setup().NarratorFullPbp != 1) return;
  ui::DoEvents();
  Say(g.PlayText[n], platform::SpeakPurgeAndWait);
  if (GameScreenExists()) GameScreenForm().PbpLabel[View().LastPbpLabel].Refresh();
}

void SpeakPlayCalls() {
  engine::GameState& g = engine::Game();
  const league::SetupRecord& s = Setup();
  std::string& goalCall = g.SpokenTimeText;
  std::string& penaltyCall = g.PenaltyAnnouncement;
  std::string& faceoffCall = g.GoalieChangeSpeech;
  std::string& periodScore = g.SpokenSummaryText;
  if (s.NarratorOn == 1) {
    const bool goal = Due(s.NarratorScoring == 1, goalCall);
    const bool penalty = Due(s.NarratorFouls == 1, penaltyCall);
    const bool faceoff = Due(s.NarratorMisc == 1, faceoffCall);
    const bool score = Due(s.NarratorPeriodScores == 1, periodScore);
    if (goal || penalty || faceoff || score) WaitForMediaPlayers();
    if (goal) {
      ShowScoreForGoalCall();
      // A goalie change follows: the goal is said to its end first.
      Say(goalCall, faceoffCall.size() > 10 ? platform::SpeakPurgeAndWait : platform::SpeakQueued);
    }
    if (penalty) {
      ShowSpokenClock();
      Say(penaltyCall, platform::SpeakQueued);
    }
    if (faceoff) Say(faceoffCall, platform::SpeakQueued);
    if (score) Say(periodScore, platform::SpeakQueued);
  }
  goalCall.clear();
  penaltyCall.clear();
  faceoffCall.clear();
  periodScore.clear();
}

}  // namespace gamescreen
