// Playing sound files and speaking text, behind small interfaces. Without a
// sound device or a speech voice the silent ones are used: nothing is heard
// and every caller goes on.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One media player: a file path starts playing it (replacing what played),
// the empty path stops it. A missing or unplayable file stays silent.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  virtual void SetUrl(const std::string& path) = 0;
  virtual std::string Url() const = 0;
  virtual void SetVolume(int volume) = 0;  // 0..100
  virtual int Volume() const = 0;
  // Opening, buffering or playing a file.
  virtual bool Playing() const { return false; }
};

// The game screen's three players.
enum class MediaChannel { Action, Anthem, Crowd };

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual MediaPlayer& Player(MediaChannel channel) = 0;
};

// A player that keeps its path and volume and plays nothing.
class SilentPlayer : public MediaPlayer {
 public:
  void SetUrl(const std::string& path) override { url = path; }
  std::string Url() const override { return url; }
  void SetVolume(int v) override { volume = v < 0 ? 0 : v > 100 ? 100 : v; }
  int Volume() const override { return volume; }

 private:
  std::string url;
  int volume = 100;
};

class SilentSoundDevice : public SoundDevice {
 public:
  MediaPlayer& Player(MediaChannel channel) override { return players[static_cast<int>(channel)]; }

 private:
  SilentPlayer players[3];
};

// The installed sound device, or the silent one.
SoundDevice& Sound();
// Installs a device (nullptr: the silent one); the caller keeps it alive.
void SetSoundDevice(SoundDevice* device);
// Starts a sound file on the action channel and returns at once; a missing
// or unplayable file stays silent.
void PlaySoundFile(const std::string& path);

// Flags of Speak: queued (returns at once) or cut off what is being said
// and wait until this is spoken.
inline constexpr int SpeakQueued = 1;
inline constexpr int SpeakPurgeAndWait = 2;

// A text-to-speech voice. Any of its calls may throw when the speech engine
// fails; callers catch and fall silent.
class SpeechVoice {
 public:
  virtual ~SpeechVoice() = default;
  // Descriptions of the installed voices, in the engine's order.
  virtual std::vector<std::string> Voices() const = 0;
  // Chooses a voice by index into Voices(); false when there is no such voice.
  virtual bool SelectVoice(int index) = 0;
  virtual void SetRate(int rate) = 0;      // -10..10
  virtual void SetVolume(int volume) = 0;  // 0..100
  virtual void Speak(const std::string& text, int flags) = 0;
  // True while a sentence is being said or waits its turn.
  virtual bool Speaking() const { return false; }
};

// The order in which a voice that says one sentence at a time takes its
// sentences: a queued one waits for those before it; one that cuts off
// drops what waits and is said at once.
class SentenceQueue {
 public:
  // The sentence to say now, or nothing when it waits its turn.
  std::optional<std::string> Add(const std::string& text, int flags);
  // The voice has finished a sentence: the next one to say, if any.
  std::optional<std::string> Finished();
  bool Busy() const { return saying_ || !waiting_.empty(); }

 private:
  std::deque<std::string> waiting_;
  bool saying_ = false;
};

// No voice: says nothing.
class SilentVoice : public SpeechVoice {
 public:
  std::vector<std::string> Voices() const override { return {}; }
  bool SelectVoice(int) override { return false; }
  void SetRate(int) override {}
  void SetVolume(int) override {}
  void Speak(const std::string&, int) override {}
};

// The installed voice, or the silent one.
SpeechVoice& Speech();
// Installs a voice (nullptr: the silent one); the caller keeps it alive.
void SetSpeechVoice(SpeechVoice* voice);

}  // namespace platform
