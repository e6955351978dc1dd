// The goal call and the pre-game announcement.
#include "engine/commentary/announcer_texts.h"

#include <gtest/gtest.h>

#include "engine/flow/flow_fixture.h"
#include "engine/state_screen.h"
#include "league/labels.h"

namespace engine {
namespace {

// Puts a goal by Ari Tamm into the shared game state before each test: he sits in slot 10 of home
// side 2, which has the puck, with five skaters a side. The tests then change a few fields, call a
// builder and compare its text. The visitors have one word as both city and nickname, and the
// pre-game speech is expected to say it once.
class AnnouncerTextsTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    league::LoadStatLabels();
    auto& home = league::Teams().LeagueTeams[2];
    home.City = "Harbor";
    home.Nickname = "Gulls";
    home.ArenaName = "Tide Hall";
    auto& visitors = league::Teams().LeagueTeams[1];
    visitors.City = "Plainsby";
    visitors.Nickname = "Plainsby";
    visitors.ArenaName = "Rink";
    GameState& g = Game();
    g.PuckSide = 2;
    g.OtherSide = 1;
    g.ShooterSlot = 10;
    // The season count is spoken as it stands, with this goal already in it: 21 gives "21st".
    Named(2, 10, "Ari", "Tamm", "17").SeasonStats[league::StatSetReplay].Goals = 21;
    g.SkatersOnIce[1] = g.SkatersOnIce[2] = 5;
  }
  league::PlayerRecord& Named(int side, int slot, const char* first, const char* last, const char* number) {
    league::PlayerRecord& p = AddPlayer(side, slot, 1);
    p.FirstName = first;
    p.LastName = last;
    p.UniformNumber = number;
    return p;
  }
};

TEST_F(AnnouncerTextsTest, TheGoalCallNamesScorerAssistantsAndSeasonCount) {
  GameState& g = Game();
  Named(2, 11, "Bo", "Lind", "4");
  // A uniform number that is not numeric is left out, so "AB" gives the bare name while Lind's "4"
  // is read before his.
  Named(2, 12, "Cas", "Orr", "AB");
  g.Assist1Slot = 11;
  g.Assist2Slot = 12;
  BuildGoalCall();
  EXPECT_EQ(g.SpokenTimeText,
            "Harbor goal scored by   , number 17 ,  Ari Tamm ,  his 21st of the season ,  assisted by   number 4 ,  "
            "Bo Lind ,  and by  Cas Orr ,  time of the goal ");
  EXPECT_EQ(league::Program().MessageText, g.SpokenTimeText);
}

TEST_F(AnnouncerTextsTest, StrengthHatTrickPlayoffsAndNumbers) {
  GameState& g = Game();
  league::PlayerRecord& scorer = teams::Slots().GamePlayers(2, 10);
  // Each row sets all the inputs, so nothing carries over from the row before. The numbers "0" and
  // "00" are spoken and an empty one is not; 11, 12 and 13 take "th" despite their last digits,
  // and 201 takes no ending.
  struct Case {
    int us, them;
    const char* number;
    int gameGoals, seasonGoals;
    const char* playoff;
    const char* expected;
  } cases[] = {
      {5, 4, "", 1, 3, "N", "Harbor power play goal by  Ari Tamm ,  his 3rd of the season ,  time of the goal "},
      {4, 5, "00", 3, 11, "N",
       "Harbor goal scored shorthanded by   , number 00 ,  Ari Tamm ,  that's a hat trick and  his 11th of the season "
       ",  time of the goal "},
      {5, 5, "0", 1, 2, "Y",
       "Harbor goal scored by   , number 0 ,  Ari Tamm ,  his 2nd of the playoffs ,  time of the goal "},
      {5, 5, "", 1, 201, "N", "Harbor goal scored by   Ari Tamm ,  his 201 of the season ,  time of the goal "},
      // Only the third goal of the game is the hat trick: not the second, not the fourth.
      {5, 5, "", 2, 12, "N", "Harbor goal scored by   Ari Tamm ,  his 12th of the season ,  time of the goal "},
      {5, 5, "", 4, 13, "N", "Harbor goal scored by   Ari Tamm ,  his 13th of the season ,  time of the goal "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Side 2 has the puck, so its skaters are "us": 5 against 4 is a power play, 4 against 5
    // shorthanded.
    g.SkatersOnIce[2] = c.us;
    g.SkatersOnIce[1] = c.them;
    scorer.UniformNumber = c.number;
    scorer.SeasonStats[league::StatSetGame].Goals = static_cast<league::Byte>(c.gameGoals);
    scorer.SeasonStats[league::StatSetReplay].Goals = static_cast<league::Byte>(c.seasonGoals);
    league::Program().PlayoffGame = c.playoff;
    BuildGoalCall();
    EXPECT_EQ(g.SpokenTimeText, c.expected);
  }
}

TEST_F(AnnouncerTextsTest, ThePregameSpeechWelcomesAndReadsBothLineups) {
  GameState& g = Game();
  Named(1, 1, "Dan", "Kett", "9");
  Named(1, 2, "Eli", "Moor", "");
  // OnIce takes the position first and the side second, the reverse of Named, and holds a slot.
  // Positions left unfilled are passed over in the speech.
  g.OnIce(1, 1) = 1;
  g.OnIce(2, 1) = 2;
  Named(2, 30, "Fin", "Gale", "30");
  g.OnIce(5, 2) = 10;
  g.OnIce(6, 2) = 30;
  BuildPregameSpeech();
  EXPECT_EQ(
      league::Program().MessageText,
      "welcome to Tide Hall for tonight's game between Plainsby and ,  the Harbor Gulls ,  and now , time for "
      "tonight's starting lineups ,  first for Plainsby ,  at leftwing  ,  , number 9 ,  Dan Kett ,  at center  "
      ",  Eli Moor ,  , and now for  the home  Harbor Gulls ,  and,   ,  , number 17 ,  Ari Tamm ,  and in goal  ,"
      "  , number 30 ,  Fin Gale , ");

  // The flag is set by hand because building the speech does not set it: the arena test below
  // builds three in a row and expects new text from the last.
  ShownGame().StartingLineupsSpoken = "Y";
  league::Program().MessageText = "kept";
  BuildPregameSpeech();
  EXPECT_EQ(league::Program().MessageText, "kept") << "once a game";
}

TEST_F(AnnouncerTextsTest, AShortArenaNameIsLeftOut) {
  struct Case {
    const char* arena;
    const char* opening;
  } cases[] = {{"Dome", "welcome to  tonight's game between "},
               {" Dome ", "welcome to  tonight's game between "},  // trimmed first
               {"Domes", "welcome to Domes for tonight's game between "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arena);
    league::Teams().LeagueTeams[2].ArenaName = c.arena;
    BuildPregameSpeech();
    // With a start position of 0, rfind can match only at the front, so this checks the opening
    // and ignores the rest.
    EXPECT_EQ(league::Program().MessageText.rfind(c.opening, 0), 0u) << league::Program().MessageText;
  }
}

}  // namespace
}  // namespace engine
