// The announcer speaks sentence after sentence: queued sentences wait their
// turn in the voice, and a cut-off sentence holds the caller until it has
// been said, in media pauses of the host.
#include <gtest/gtest.h>

#include <optional>

#include "audio_fixture.h"
#include "gamescreen/video/announcer.h"
#include "support/test_host.h"

namespace gamescreen {
namespace {

// A voice that says one sentence at a time and is done with it after a
// number of looks at Speaking() (each look stands for time passing).
struct TimedVoice : RecordingVoice {
  int pollsPerSentence = 3;
  bool neverFinishes = false;
  mutable std::vector<std::string> started;  // sentences in the order they began
  mutable platform::SentenceQueue queue;
  mutable int pollsLeft = 0;

  void Speak(const std::string& text, int flags) override {
    RecordingVoice::Speak(text, flags);
    if (const std::optional<std::string> now = queue.Add(text, flags)) Begin(*now);
  }
  bool Speaking() const override {
    if (queue.Busy() && !neverFinishes && --pollsLeft <= 0)
      if (const std::optional<std::string> next = queue.Finished()) Begin(*next);
    return queue.Busy();
  }

 private:
  void Begin(const std::string& text) const {
    started.push_back(text);
    pollsLeft = pollsPerSentence;
  }
};

class SpeechWaitTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    platform::SetSpeechVoice(&timed);
  }
  void Say(std::string text, int flags) {
    View().SpeakFlags = flags;
    SpeakText(text);
  }
  testing_support::TestHost host;
  TimedVoice timed;
};

TEST(SentenceQueueTest, QueuedSentencesWaitAndACutOffDropsThem) {
  platform::SentenceQueue q;
  EXPECT_EQ(q.Add("one", platform::SpeakQueued), "one");
  EXPECT_EQ(q.Add("two", platform::SpeakQueued), std::nullopt);
  EXPECT_EQ(q.Add("three", platform::SpeakQueued), std::nullopt);
  EXPECT_EQ(q.Finished(), "two");
  EXPECT_EQ(q.Add("now", platform::SpeakPurgeAndWait), "now");
  EXPECT_TRUE(q.Busy());
  EXPECT_EQ(q.Finished(), std::nullopt) << "three was cut off";
  EXPECT_FALSE(q.Busy());
  EXPECT_EQ(q.Add("after", platform::SpeakQueued), "after");
}

TEST_F(SpeechWaitTest, ACutOffSentenceReturnsOnlyWhenSaid) {
  Say("the puck is dropped", platform::SpeakPurgeAndWait);
  EXPECT_FALSE(timed.Speaking());
  EXPECT_EQ(host.mediaPauses, timed.pollsPerSentence - 1);
  EXPECT_EQ(host.sleeps, 0) << "the wait is no pacing sleep";
}

TEST_F(SpeechWaitTest, QueuedSentencesReturnAtOnceAndAreSaidInTurn) {
  Say("he shoots", platform::SpeakQueued);
  Say("he scores", platform::SpeakQueued);
  EXPECT_EQ(host.mediaPauses, 0);
  ASSERT_EQ(timed.started.size(), 1u) << "the second waits for the first";
  // A cut-off sentence drops what still waits and is said to its end.
  Say("what a goal", platform::SpeakPurgeAndWait);
  EXPECT_EQ(timed.started, (std::vector<std::string>{" he shoots", " what a goal"}));
  EXPECT_FALSE(timed.Speaking());
}

// Flags 0 (nothing spoken yet in the run) speak after what is queued and
// return only when said.
TEST_F(SpeechWaitTest, ASentenceWithoutFlagsWaitsBehindTheQueueAndReturnsWhenSaid) {
  Say("he shoots", platform::SpeakQueued);
  Say("he scores", 0);
  EXPECT_EQ(timed.started, (std::vector<std::string>{" he shoots", " he scores"}));
  EXPECT_FALSE(timed.Speaking());
  EXPECT_GE(host.mediaPauses, 2 * timed.pollsPerSentence - 1);
}

TEST_F(SpeechWaitTest, QueuedSentencesFollowEachOtherToTheEnd) {
  Say("he shoots", platform::SpeakQueued);
  Say("he scores", platform::SpeakQueued);
  EXPECT_TRUE(WaitUntilSpoken(timed, 10000));
  EXPECT_EQ(timed.started, (std::vector<std::string>{" he shoots", " he scores"}));
}

TEST_F(SpeechWaitTest, AVoiceThatNeverEndsIsGivenUp) {
  timed.neverFinishes = true;
  timed.Speak("the anthem", platform::SpeakQueued);
  EXPECT_FALSE(WaitUntilSpoken(timed, 1000));
  EXPECT_EQ(host.mediaPausedMilliseconds, 1000);
  Say("the lineups", platform::SpeakPurgeAndWait);
  EXPECT_EQ(host.mediaPausedMilliseconds, 1000 + SpeechWaitLimitMs(2)) << "then the game goes on";
}

}  // namespace
}  // namespace gamescreen
