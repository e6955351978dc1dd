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

SpeechVoice& Speech() {
  static SilentVoice silent;
  return InstalledVoice() ? *InstalledVoice() : silent;
}

void SetSpeechVoice(SpeechVoice* voice) { InstalledVoice() = voice; }

}  // namespace platform
