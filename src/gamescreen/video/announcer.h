// The announcer's voice: rewrites a sentence word by word (pronunciation
// table, ordinals, penalty times, suffixes) and speaks it through the
// platform's voice. With no voice, or a voice that fails, it is silent.
#pragma once

#include <cstddef>
#include <string>

namespace platform {
class SpeechVoice;
}

namespace gamescreen {

// Speaks `text` with View().SpeakFlags; on return `text` holds the sentence
// as rewritten. An empty text speaks nothing. Flags 1 queue the sentence
// behind the ones being said; flags 2 cut them off and return only when
// the sentence has been said; flags 0 keep them and return only when it has
// been said after them.
void SpeakText(std::string& text);
// The announcer's starting lineups: a text longer than 20 characters is
// said at once, cutting off what is queued; a shorter one is not said.
void SpeakStartingLineups(std::string text);
// The sentence as spoken: each blank-separated word rewritten, each
// preceded by one blank.
std::string SplitAndRewriteSpeech(const std::string& sentence);
// The spoken form of one word.
std::string RewriteSpokenWord(const std::string& word);
// The replacement the pronunciation table gives a word (every matching
// entry in turn, so entries chain), or the word itself.
std::string TranslatedWord(const std::string& word);
// The voice's rate for the speed option 0..20: 1, 0 or -1.
int NarratorRate(int speed);
// Holds the caller in short media pauses of the host (the voice goes on,
// nothing of the game runs) until the voice has said everything. A voice
// that never reports the end is given up after limitMs: false then.
bool WaitUntilSpoken(platform::SpeechVoice& voice, int limitMs);
// How long a sentence of that many words may take before the wait gives up.
int SpeechWaitLimitMs(std::size_t words);

}  // namespace gamescreen
