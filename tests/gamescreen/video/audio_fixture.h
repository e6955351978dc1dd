// A program state with a sound folder, a game screen that counts as shown,
// and a sound device and voice that record what they are asked to play.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/screen_port.h"
#include "gamescreen/view_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "platform/sound.h"
#include "support/fixture.h"

namespace gamescreen {

// The draw that makes RandomInt(n) give v.
inline float Face(int v, int n) { return (static_cast<float>(v) - 0.5f) / static_cast<float>(n); }

// The screen's own dice play these draws.
inline void ScriptScreenDice(std::vector<float> draws) {
  league::DiceState& d = View().ShowDice;
  d.script = std::move(draws);
  d.scriptPos = 0;
  d.scripted = true;
  d.fallBackToEngine = false;
}

// The game's dice play these draws (then the engine's, when asked): what
// the animations and sounds draw comes from there.
inline void ScriptGameDice(std::vector<float> draws, bool thenEngine = false) {
  league::DiceState& d = league::Dice();
  d.script = std::move(draws);
  d.scriptPos = 0;
  d.scripted = true;
  d.fallBackToEngine = thenEngine;
}

struct RecordingPlayer : platform::MediaPlayer {
  std::vector<std::string> urls;  // every path set, "" for a stop
  int volume = 100;
  void SetUrl(const std::string& path) override { urls.push_back(path); }
  std::string Url() const override { return urls.empty() ? "" : urls.back(); }
  void SetVolume(int v) override { volume = v; }
  int Volume() const override { return volume; }
};

struct RecordingDevice : platform::SoundDevice {
  RecordingPlayer players[3];
  platform::MediaPlayer& Player(platform::MediaChannel c) override { return players[static_cast<int>(c)]; }
  RecordingPlayer& Action() { return players[0]; }
  RecordingPlayer& Anthem() { return players[1]; }
  RecordingPlayer& Crowd() { return players[2]; }
};

struct RecordingVoice : platform::SpeechVoice {
  std::vector<std::pair<std::string, int>> spoken;  // text, flags
  int voice = -1, rate = 99, volume = -1;
  int voices = 2;
  std::vector<std::string> Voices() const override {
    return std::vector<std::string>(static_cast<std::size_t>(voices), "v");
  }
  bool SelectVoice(int index) override {
    if (index < 0 || index >= voices) return false;
    voice = index;
    return true;
  }
  void SetRate(int r) override { rate = r; }
  void SetVolume(int v) override { volume = v; }
  void Speak(const std::string& text, int flags) override { spoken.emplace_back(text, flags); }
};

struct ShownScreen : engine::ScreenPort {
  bool shown = true;
  bool Visible() const override { return shown; }
};

class AudioTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::Program().SoundFolder = (dataRoot / "Sounds").string() + "/";
    std::filesystem::create_directories(dataRoot / "Sounds");
    platform::SetSoundDevice(&device);
    platform::SetSpeechVoice(&voice);
    engine::SetScreenPort(&screen);
  }
  void TearDown() override {
    engine::SetScreenPort(nullptr);
    platform::SetSoundDevice(nullptr);
    platform::SetSpeechVoice(nullptr);
    ProgramTest::TearDown();
  }
  std::string Sound(const std::string& name) const { return (dataRoot / "Sounds" / name).string(); }

  RecordingDevice device;
  RecordingVoice voice;
  ShownScreen screen;
};

}  // namespace gamescreen
