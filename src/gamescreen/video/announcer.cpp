#include "gamescreen/video/announcer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "gamescreen/video/narrator_table.h"
#include "gamescreen/view_state.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "platform/sound.h"
#include "ui/host.h"

namespace gamescreen {

namespace {

// The speech engine takes at most this many words a sentence; a longer one
// is spoken in parts.
constexpr std::size_t kWordsPerSentence = 999;

std::vector<std::string> SplitAtBlanks(const std::string& sentence) {
  std::vector<std::string> words(1);
  for (char c : sentence) {
    if (c == ' ')
      words.emplace_back();
    else
      words.back() += c;
  }
  return words;
}

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t k = from; k < to; ++k) out += " " + words[k];
  return out;
}

}  // namespace

bool WaitUntilSpoken(platform::SpeechVoice& voice, int limitMs) {
  constexpr int kStepMs = 50;
  for (int waited = 0; voice.Speaking(); waited += kStepMs) {
    if (waited >= limitMs) return false;
    ui::MediaPause(kStepMs);
  }
  return true;
}

int SpeechWaitLimitMs(std::size_t words) { return 10000 + 1000 * static_cast<int>(std::min<std::size_t>(words, 2000)); }

int NarratorRate(int speed) { return static_cast<int>(std::nearbyint(1.0 - 0.1 * speed)); }

std::string TranslatedWord(const std::string& word) {
  std::string w = word;
  for (const NarratorEntry& e : Narrator().Entries)
    if (league::UpperCase(league::Trim(w)) == league::UpperCase(e.Word)) w = e.Replacement;
  return w;
}

std::string RewriteSpokenWord(const std::string& word) {
  const std::string w = TranslatedWord(word);
  static const struct {
    const char* word;
    const char* spoken;
  } kRules[] = {{"9", "nine"},
                {"ii", ""},
                {"iii", ""},
                {"jr.", ""},
                {"jr", ""},
                {"sr.", ""},
                {"sr", ""},
                {"1st", "first"},
                {"2nd", "second"},
                {"3rd", "third"},
                {"4th", "fourth"},
                {"5th", "fifth"},
                {"6th", "sixth"},
                {"7th", "seventh"},
                {"9th", "ninth"},
                {"10th", "tenth"},
                {"2:00", "two minutes"},
                {"5:00", "five minutes"},
                {"10:00", "ten minutes"}};
  const std::string lower = league::LowerCase(w);
  for (const auto& rule : kRules)
    if (lower == rule.word) return rule.spoken;
  return w;
}

std::string SplitAndRewriteSpeech(const std::string& sentence) {
  std::vector<std::string> words = SplitAtBlanks(league::Trim(sentence));
  for (std::string& w : words) w = RewriteSpokenWord(league::Trim(w));
  return Joined(words, 0, words.size());
}

void SpeakText(std::string& text) {
  if (text.empty()) return;
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  text = SplitAndRewriteSpeech(text);
  platform::SpeechVoice& voice = platform::Speech();
  try {
    // A voice index the machine no longer has leaves the default voice.
    if (!voice.SelectVoice(setup.NarratorVoice)) voice.SelectVoice(0);
  } catch (const std::exception&) {
  }
  try {
    voice.SetRate(NarratorRate(setup.NarratorSpeed));
    voice.SetVolume(setup.NarratorVolume);
    // The rewritten text starts with a blank: word k is words[k + 1].
    const std::vector<std::string> words = SplitAtBlanks(text);
    const int flags = View().SpeakFlags;
    for (std::size_t from = 1; from < words.size(); from += kWordsPerSentence) {
      const std::size_t to = std::min(words.size(), from + kWordsPerSentence);
      voice.Speak(Joined(words, from, to), flags);
      // Only a queued sentence returns at once: a cut-off one and one with
      // no flags (the voice's plain speaking) are said to their end first.
      if (flags != platform::SpeakQueued) WaitUntilSpoken(voice, SpeechWaitLimitMs(to - from));
    }
  } catch (const std::exception&) {
    // No speech engine or a failing voice: the announcer falls silent.
  }
}

void SpeakStartingLineups(std::string text) {
  if (text.size() < 21) return;
  // Pending speech is dropped; the lineups are spoken to the end.
  View().SpeakFlags = platform::SpeakPurgeAndWait;
  SpeakText(text);
}

}  // namespace gamescreen
