/*
 * Turns the sound and crowd codes of the play line at View().StepIndex into file names and starts
 * them on one of three players. Anthems and the goal song share the Anthem channel, crowd
 * reactions use Crowd and the other effects use Action, so a new file replaces only what its own
 * channel holds. SoundFilePath checks each name before a player gets it. StepIndex must be set
 * before either play function runs, and both may write back into the game state they read.
 */
#include "gamescreen/video/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/commentary/phrase_table.h"
#include "engine/game_state.h"
#include "engine/screen_port.h"
#include "gamescreen/view_state.h"
#include "gamescreen/window/game_screen_window.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "platform/sound.h"

namespace gamescreen {

namespace {

using platform::MediaChannel;

// Halves go to the even neighbour in the default rounding mode: 22.5 gives 22, 23.5 gives 24.
int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

platform::MediaPlayer& Player(MediaChannel c) { return platform::Sound().Player(c); }

// "Stem n.ext" with n drawn from 1..faces.
std::string Variant(const std::string& stem, int faces, const std::string& ext) {
  return stem + " " + std::to_string(league::RandomInt(faces)) + ext;
}

// The goal song of a side's team, or the cheer when it has none in use.
std::string GoalSong(int side) {
  const auto& gameTeam = league::Program().GameTeam;
  // A side other than 1 or 2 becomes team 0, and the range check below comes before any read of a
  // team record.
  const int team = side >= 1 && side <= 2 ? gameTeam[static_cast<std::size_t>(side)] : 0;
  const auto& teams = league::Teams().LeagueTeams;
  if (teams.InRange(team) && teams[team].GoalSongSet == 1)
    return league::Trim(std::string(teams[team].GoalSongFile)) + ".wav";
  return "VZ Cheer 5.wav";
}

void Start(MediaChannel channel, const std::string& name) {
  const std::string path = SoundFilePath(name);
  // With no usable path the channel is left alone, so whatever it was playing goes on.
  if (!path.empty()) Player(channel).SetUrl(path);
}

// The game screen's PlateTimer counts the goal song's seconds again.
void StartGoalSongTimer() {
  if (GameScreenExists()) GameScreenForm().PlateTimer.SetEnabled(true);
}

}  // namespace

std::string SoundFilePath(const std::string& name) {
  if (!league::IsPlainFileName(name)) return "";
  const std::string& folder = league::Program().SoundFolder;
  // Without this test an unset sound folder would turn the name into a path relative to the
  // working directory.
  if (folder.empty()) return "";
  return league::ResolvePlainName(league::ToPath(folder), name).string();
}

void PlaySoundEffect() {
  if (!engine::Screen().Visible()) return;
  try {
    engine::GameState& g = engine::Game();
    const league::SetupRecord& setup = league::Settings().ProgramSetup;
    const int i = View().StepIndex;
    if (!g.StepSound.InRange(i)) return;
    int volume = setup.SoundVolume;
    // The code is read after this write, so a consumed one arrives as 0 and leaves through the
    // default case.
    if (setup.GoalSoundEffectsOnly == 1 && g.StepSound[i] != 99) g.StepSound[i] = 0;
    const int code = g.StepSound[i];
    std::string file;
    switch (code) {
      case 1: {
        // Ten faces weight the four cheers: 1-2, 3-4 and 5-6 pick one file each, 7-10 the last, so
        // it comes up 40% of the time.
        const int d = league::RandomInt(10);
        file = d <= 2 ? "VZ Cheer 4.wav" : d <= 4 ? "VZ Cheer 3.wav" : d <= 6 ? "VZ Cheer 2.wav" : "VZ Cheer 1.wav";
        break;
      }
      case 2:
        file = Variant("VZ Referee Whistle", 3, ".wav");
        break;
      case 3:
        file = Variant("VZ QV Pass", 10, ".wav");
        break;
      case 4:
        file = Variant("VZ QV Puck Hit Boards", 2, ".wav");
        break;
      case 5:
        file = Variant("VZ QV Slapshot", 3, ".wav");
        break;
      case 6:
        file = "VZ QV Hit 2.wav";
        break;
      case 7:
        file = "VZ QV Wristshot.wav";
        break;
      case 8:
        file = "VZ QV Glove Save.wav";
        break;
      case 9:
        file = "VZ Boo.wav";
        break;
      case 10:
        file = "VZ buzzer.wav";
        volume = setup.GoalMusicVolume;
        break;
      case 16:
        file = "VZ QV Hit Into Boards.wav";
        break;
      case 21:
        file = "VZ QV Hit Post.wav";
        break;
      case 81:
        file = "USA_anthem_short 3.mp3", volume = 100;
        break;
      case 82:
        file = "CAN_anthem_short 3.mp3", volume = 100;
        break;
      case 98:
        file = "VZ Boo.wav";
        break;
      case 99: {
        file = GoalSong(g.PlayStartSide);
        // Zeroed before the timer is enabled below, so a new song does not inherit the seconds of
        // the one before.
        View().GoalMusicTicks = 0;
        // Once the game is over the scoring side no longer decides: side 2's song plays if it
        // leads, otherwise the empty name ends the call below with no song and no timer.
        if (g.GameOver == "Y") file = g.Goals[2] > g.Goals[1] ? GoalSong(2) : "";
        break;
      }
      default:
        return;
    }
    if (volume <= 0 || file.empty()) return;
    if (code == 81 || code == 82 || code == 99) {
      Player(MediaChannel::Anthem).SetVolume(setup.SoundVolume);
      Start(MediaChannel::Anthem, file);
      if (code == 99) StartGoalSongTimer();
      return;
    }
    volume = std::clamp(volume, 0, 100);
    platform::MediaPlayer& action = Player(MediaChannel::Action);
    if (code == 98) {
      // With a setting of 80 and a draw of 0.5 the boos start at 80 * 0.4 = 32.
      action.SetVolume(RoundToInt(volume * (0.3 + 0.2 * league::RandomDraw())));
      const int margin = std::abs(g.Goals[1] - g.Goals[2]);
      // A lopsided score quietens the boos.
      if (margin >= league::RandomInt(3) + 1) action.SetVolume(RoundToInt(action.Volume() * 0.7));
      // The two cuts stack, each against its own roll: thresholds are 1 + roll and 3 + roll. A
      // margin of 4 passes the first on every roll (32 becomes 22) and the second only on a roll
      // of 1 (22 becomes 11).
      if (margin >= league::RandomInt(3) + 3) action.SetVolume(RoundToInt(action.Volume() * 0.5));
    } else if (code != 10) {
      // Each effect lands at a random share of the setting so repeats differ; 80 with a draw of
      // 0.5 gives 40.
      action.SetVolume(RoundToInt(volume * (0.3 + 0.4 * league::RandomDraw())));
      if (code == 21) action.SetVolume(100);
    }
    Start(MediaChannel::Action, file);
  } catch (const std::exception&) {
    // A player that fails stays silent; the game goes on.
  }
}

void StopSoundEffects() {
  try {
    for (MediaChannel c : {MediaChannel::Anthem, MediaChannel::Crowd, MediaChannel::Action}) Player(c).SetUrl("");
  } catch (const std::exception&) {
  }
}

void PlayCrowdReaction() {
  try {
    engine::GameState& g = engine::Game();
    const int s = View().StepIndex;
    if (!g.CrowdCode.InRange(s)) return;
    // Only levels strictly between 0 and 1 are kept; others, 0 included, are stored back as full
    // level.
    if (!(g.CrowdLevel[s] > 0 && g.CrowdLevel[s] < 1)) g.CrowdLevel[s] = 1;
    std::string file;
    switch (g.CrowdCode[s]) {
      case 60:
        file = Variant("VZ Short Cheer", 5, ".mp3");
        break;
      case 61:
        file = Variant("VZ Cheer Loud", 3, ".mp3");
        break;
      case 66:
      case 90:
        file = Variant("VZ Boo", 2, ".mp3");
        break;
      case 70:
        file = Variant("VZ Ohh", 2, ".mp3");
        break;
      case 80:
        file = Variant("VZ Applause", 5, ".mp3");
        break;
      default:
        return;
    }
    const int level = std::clamp(RoundToInt(g.CrowdLevel[s] * 100.0), 0, 100);
    // The crowd is held to 60% of its level: 0.5 becomes 50, then volume 30, and a full level
    // gives 60.
    Player(MediaChannel::Crowd).SetVolume(RoundToInt(level * 0.6));
    Start(MediaChannel::Crowd, file);
  } catch (const std::exception&) {
  }
}

}  // namespace gamescreen
