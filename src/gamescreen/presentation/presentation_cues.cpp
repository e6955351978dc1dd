/*
 * Plays out the looks and sounds of a drawn stoppage while a play's lines are shown, then offers
 * the goalie-penalty choice once they are done. The line loop of ShowPlayOnScreen calls
 * ShowMalfunctionCue before it places each line, so a cue's sleeps hold that line back. The
 * engine's stoppage flags and first-line numbers are read here and not changed; just the form's
 * controls and the sound players are touched. The penalty question opens a modal window, so the
 * play stands still until it is put away.
 */
#include "gamescreen/screen_dice.h"
#include "gamescreen/presentation/presentation_cues.h"

#include <random>
#include <string>

#include "engine/game_state.h"
#include "engine/lineups/goalie_penalty_server_window.h"
#include "engine/state_screen.h"
#include "gamescreen/panels/panel_figures.h"
#include "gamescreen/video/sound_effects.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/program_state.h"
#include "league/team_file.h"
#include "platform/sound.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

// Stoppage kinds the engine draws (StoppageKindFlags) and their first line
// (StoppageTextLine: 0 for the scoreboard, 1 for the others).
enum Stoppage { Fans = 1, Scoreboard = 2, Horn = 3, Lights = 4 };

constexpr long kBlack = 0, kWhite = 16777215;

int Nonsense() { return ScreenInt(99); }

// Leaves nonsense in the clock label as well as in the team labels. ShowPlayOnScreen copies the
// clock's caption beside the panel after each line, so the nonsense shows there too.
void FlickerScoreboard(QvGamescreen& f) {
  if (ScreenInt(2) == 1) f.ScoreboardPicture.SetBackColor(kWhite);
  for (int side = 1; side <= 2; ++side) {
    const league::TeamRecord* t = GameTeamRecord(side);
    f.TeamLabel[side].SetCaption((t != nullptr ? league::Trim(t->City.str()) : "") + " " + std::to_string(Nonsense()));
  }
  f.ClockLabel.SetCaption(std::to_string(Nonsense()) + ":" + std::to_string(Nonsense()));
  f.ExtraPbpHeader.SetCaption(f.ClockLabel.Caption());
  ui::DoEvents();
  ui::Sleep(753);
  f.ScoreboardPicture.SetBackColor(kBlack);
}

// A stuck horn or booing fans: the sound starts on a further player every
// other line, and each line waits for it.
void SoundOverLines(int n, const char* file) {
  static const platform::MediaChannel kChannels[] = {platform::MediaChannel::Anthem, platform::MediaChannel::Crowd,
                                                     platform::MediaChannel::Action};
  if (n == 2 || n == 4 || n == 6) {
    const std::string path = SoundFilePath(file);
    if (!path.empty()) platform::Sound().Player(kChannels[n / 2 - 1]).SetUrl(path);
  }
  ui::DoEvents();
  ui::Sleep(501);
}

}  // namespace

void ShowMalfunctionCue(int n, int count) {
  if (!GameScreenExists() || n < 1) return;
  const engine::GameState& g = engine::Game();
  QvGamescreen& f = GameScreenForm();
  if (g.StoppageKindFlags[Lights] == 1 && n == g.StoppageTextLine[1]) {
    f.LightsOutPicture.Move(0, 0, 1.3 * f.IcePicture.Width(), 1.3 * f.IcePicture.Height());
    f.LightsOutPicture.SetVisible(true);
  }
  // The last line is left out, so a play of one line never flickers.
  if (n < count && g.StoppageKindFlags[Scoreboard] == 1 && g.StoppageTextLine[0] >= 1 && n >= g.StoppageTextLine[0])
    FlickerScoreboard(f);
  if (g.StoppageKindFlags[Horn] == 1) SoundOverLines(n, "VZ buzzer.wav");
  if (g.StoppageKindFlags[Fans] == 1) SoundOverLines(n, "VZ Boo.wav");
}

void OfferGoaliePenaltyServer() {
  const engine::GameState& g = engine::Game();
  const int side = g.GoaliePenaltySide;
  if (g.GoaliePenaltyPending != 1 || (side != 1 && side != 2) || g.NoDisplay == 1 || g.PendingAction != "NONE")
    return;
  if (league::Program().SideControl.at(static_cast<std::size_t>(side)) != "H") return;
  // A LocalSlotB of 0 lets either side's question through; otherwise it must equal the penalised
  // side.
  if (engine::ShownGame().LocalSlotB != 0 && engine::ShownGame().LocalSlotB != side) return;
  engine::QvGoaliePenaltyServer server;
  server.Show(ui::vbModal);
}

}  // namespace gamescreen
