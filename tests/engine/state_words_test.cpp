/*
 * Pins down how three word tests treat their edges: WordIs takes an exact match, WordStarts a
 * prefix, and WordIn an exact match with one of several listed words. Each check passes a string
 * and literals straight to the function and shares no state, so the tests can run in any order.
 * The inputs sit at the boundaries: empty, one character short, one too long, or one letter
 * different.
 */
#include "engine/state_words.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Zone words share their length, so only the bytes tell them apart; a word
// that merely starts or ends like the fixed one is a different word.
TEST(StateWordsTest, WordIsMatchesTheWholeWordOnly) {
  struct Case {
    std::string word;
    bool defenseZone;
  };
  // "DEFENSE-ZONF" has the right 12 characters but for the last. The final entry gives its length,
  // 13, so the trailing null byte counts as part of the word; without the length the string would
  // end at the null and match.
  const Case cases[] = {
      {"DEFENSE-ZONE", true},          {"OFFENSE-ZONE", false},  {"NEUTRAL-ZONE", false},
      {"DEFENSE-ZONE-RETREAT", false}, {"DEFENSE-ZON", false},   {"DEFENSE-ZONF", false},
      {"", false},                     {"defense-zone", false},  {std::string("DEFENSE-ZONE\0", 13), false},
  };
  for (const Case& c : cases) EXPECT_EQ(WordIs(c.word, "DEFENSE-ZONE"), c.defenseZone) << c.word;
  EXPECT_TRUE(WordIs(std::string(), ""));
  EXPECT_FALSE(WordIs(std::string("Y"), ""));
}

TEST(StateWordsTest, WordStartsTestsThePrefixOfLongerAndShorterWords) {
  EXPECT_TRUE(WordStarts(std::string("FACEOFF-DEFENSE-1-2"), "FACEOFF"));
  EXPECT_TRUE(WordStarts(std::string("FACEOFF"), "FACEOFF"));
  // Six characters against a prefix of seven: a word shorter than the prefix is a plain false.
  EXPECT_FALSE(WordStarts(std::string("FACEOF"), "FACEOFF"));
  EXPECT_FALSE(WordStarts(std::string("XFACEOFF"), "FACEOFF"));
  EXPECT_FALSE(WordStarts(std::string(), "TO-"));
  EXPECT_TRUE(WordStarts(std::string("TO-RUSH"), "TO-"));
  EXPECT_FALSE(WordStarts(std::string("TO"), "TO-"));
}

TEST(StateWordsTest, WordInFindsAnyListedWordOfAnyLength) {
  for (const char* hit : {"TO", "TO-DEFENSE", "TO-NEUTRAL", "TO-RUSH"})
    EXPECT_TRUE(WordIn(std::string(hit), "TO", "TO-DEFENSE", "TO-NEUTRAL", "TO-RUSH")) << hit;
  // "TO-DEFENCE" has the 10 characters of "TO-DEFENSE", and "TO-" lies between two listed words,
  // so neither length nor a shared start is enough.
  for (const char* miss : {"", "T", "TO-", "TO-RUSHX", "TO-DEFENCE", "GOAL"})
    EXPECT_FALSE(WordIn(std::string(miss), "TO", "TO-DEFENSE", "TO-NEUTRAL", "TO-RUSH")) << miss;
}

}  // namespace
}  // namespace engine
