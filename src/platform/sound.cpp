/*
 * Hands out the installed sound device and voice, or the silent ones, and orders sentences for a
 * voice that says one at a time.
 */
#include "platform/sound.h"

namespace platform {

namespace {

SoundDevice*& InstalledDevice() {
  static SoundDevice* d = nullptr;
  return d;
}

SpeechVoice*& InstalledVoice() {
  static SpeechVoice* v = nullptr;
  return v;
}

}  // namespace

SoundDevice& Sound() {
  static SilentSoundDevice silent;
  return InstalledDevice() ? *InstalledDevice() : silent;
}

void SetSoundDevice(SoundDevice* device) { InstalledDevice() = device; }

void PlaySoundFile(const std::string& path) {
  if (!path.empty()) Sound().Player(MediaChannel::Action).SetUrl(path);
}

SpeechVoice& Speech() {
  static SilentVoice silent;
  return InstalledVoice() ? *InstalledVoice() : silent;
}

void SetSpeechVoice(SpeechVoice* voice) { InstalledVoice() = voice; }

std::optional<std::string> SentenceQueue::Add(const std::string& text, int flags) {
  if (flags == SpeakPurgeAndWait) {
    waiting_.clear();
  } else if (saying_) {
    waiting_.push_back(text);
    return std::nullopt;
  }
  saying_ = true;
  return text;
}

// saying_ stays true while a next sentence is handed out, so Add keeps queueing: with B and C
// waiting, two calls return them and the third returns nothing and clears the flag.
std::optional<std::string> SentenceQueue::Finished() {
  if (waiting_.empty()) {
    saying_ = false;
    return std::nullopt;
  }
  std::string next = std::move(waiting_.front());
  waiting_.pop_front();
  return next;
}

}  // namespace platform
