/*
 * Plays sound files and speaks sentences through Qt, and registers both with the platform layer as
 * its sound device and voice. Each half is built only when its macro is defined; otherwise an
 * empty class keeps the holder's pointers valid. The service object probes the machine, creates
 * what it can use and registers bare pointers, which it withdraws before the objects die. Speech
 * is driven by a queue: one sentence goes to the engine, and the engine's state changes fetch the
 * next.
 */
#include "ui/qt/qt_media.h"

#ifdef ZZ_QT_SOUND
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#endif
#ifdef ZZ_QT_SPEECH
#include <QTextToSpeech>
#include <QVoice>
#endif

#include "platform/sound.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

#ifdef ZZ_QT_SOUND
class QtPlayer : public platform::MediaPlayer {
 public:
  QtPlayer() { player_.setAudioOutput(&output_); }
  void SetUrl(const std::string& path) override {
    url_ = path;
    player_.stop();
    if (path.empty()) {
      player_.setSource(QUrl());
      return;
    }
    player_.setSource(QUrl::fromLocalFile(ToQ(path)));
    player_.play();  // a missing or unplayable file stays silent
  }
  std::string Url() const override { return url_; }
  void SetVolume(int volume) override {
    // Clamped before it is scaled to Qt's 0 to 1 range: 150 is kept as 100 and gives 1.0, -5 gives
    // 0.
    volume_ = volume < 0 ? 0 : volume > 100 ? 100 : volume;
    output_.setVolume(static_cast<float>(volume_) / 100.0f);
  }
  int Volume() const override { return volume_; }
  // Loading and buffering count as playing, so a caller polling right after SetUrl does not take a
  // file still being opened for a finished one.
  bool Playing() const override {
    const QMediaPlayer::MediaStatus status = player_.mediaStatus();
    return player_.playbackState() == QMediaPlayer::PlayingState || status == QMediaPlayer::LoadingMedia ||
           status == QMediaPlayer::BufferingMedia;
  }

 private:
  QAudioOutput output_;
  // Declared after the output so that it is destroyed first, while the output it plays into still
  // exists.
  QMediaPlayer player_;
  std::string url_;
  int volume_ = 100;
};

class QtSound : public platform::SoundDevice {
 public:
  // The channel's value is the array index, so it must lie in 0 to 2.
  platform::MediaPlayer& Player(platform::MediaChannel channel) override { return players_[static_cast<int>(channel)]; }

 private:
  QtPlayer players_[3];
};
#else
class QtSound {};
#endif

#ifdef ZZ_QT_SPEECH
class QtVoice : public platform::SpeechVoice {
 public:
  QtVoice() {
    // One sentence at a time: the next one starts when the engine is done
    // with the last (a new say() would cut it off).
    QObject::connect(&speech_, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) {
      if (state != QTextToSpeech::Ready && state != QTextToSpeech::Error) {
        started_ = true;
        return;
      }
      if (!started_) return;  // the end of a sentence cut off before this one began
      started_ = false;
      if (const std::optional<std::string> next = queue_.Finished()) speech_.say(ToQ(*next));
    });
  }
  bool Usable() const { return speech_.state() != QTextToSpeech::Error; }
  std::vector<std::string> Voices() const override {
    std::vector<std::string> names;
    for (const QVoice& v : speech_.availableVoices()) names.push_back(FromQ(v.name()));
    return names;
  }
  bool SelectVoice(int index) override {
    const QList<QVoice> voices = speech_.availableVoices();
    if (index < 0 || index >= voices.size()) return false;
    speech_.setVoice(voices[index]);
    return true;
  }
  // Qt takes -1.0 to 1.0, so a rate of 5 becomes 0.5 and -10 the slowest.
  void SetRate(int rate) override { speech_.setRate(rate / 10.0); }
  void SetVolume(int volume) override { speech_.setVolume(volume / 100.0); }
  // A queued sentence waits for the ones before it; "cut off and wait" stops
  // what is said now, and its caller waits (through the host) until
  // Speaking() turns false.
  void Speak(const std::string& text, int flags) override {
    const std::optional<std::string> now = queue_.Add(text, flags);
    if (!now) return;
    // Stopping the old sentence can report Ready; with the flag cleared that report is ignored and
    // does not count the new sentence as finished.
    started_ = false;
    if (flags == platform::SpeakPurgeAndWait) speech_.stop();
    speech_.say(ToQ(*now));
  }
  bool Speaking() const override { return queue_.Busy(); }

 private:
  QTextToSpeech speech_;
  platform::SentenceQueue queue_;
  bool started_ = false;
};
#else
class QtVoice {};
#endif

}  // namespace

struct QtMediaServices::Impl {
  std::unique_ptr<QtSound> sound;
  std::unique_ptr<QtVoice> voice;
};

QtMediaServices::QtMediaServices() : impl_(std::make_unique<Impl>()) {
#ifdef ZZ_QT_SOUND
  if (!QMediaDevices::audioOutputs().isEmpty()) {
    impl_->sound = std::make_unique<QtSound>();
    platform::SetSoundDevice(impl_->sound.get());
  }
#endif
#ifdef ZZ_QT_SPEECH
  if (!QTextToSpeech::availableEngines().isEmpty()) {
    impl_->voice = std::make_unique<QtVoice>();
    if (impl_->voice->Usable())
      platform::SetSpeechVoice(impl_->voice.get());
    else
      impl_->voice.reset();
  }
#endif
}

QtMediaServices::~QtMediaServices() {
  // Runs before impl_ is destroyed, so the platform never holds a pointer to a dead device.
  if (impl_->sound) platform::SetSoundDevice(nullptr);
  if (impl_->voice) platform::SetSpeechVoice(nullptr);
}

}  // namespace ui::qt
