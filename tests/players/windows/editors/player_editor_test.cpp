/*
 * Checks the text rules behind the player, roster, photo and team editors by calling their free
 * functions directly, with no window opened. Typed text goes through FindEntry and EntryValue to a
 * number to store, and EntryText takes the opposite way from a record to a box. The same kind of
 * box names also key the text sets that CreateStats builds and ProjectBoxes rewrites in place. The
 * tests share no state, but within a test an input struct or box set may carry over from one block
 * to the next, so the order of statements matters there.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "players/windows/editors/player_editor_entries.h"
#include "players/windows/editors/player_editor_tools.h"
#include "players/windows/editors/player_photos_window.h"
#include "players/windows/roster_tools/roster_management_window.h"
#include "players/windows/editors/team_editor_window.h"

using namespace players;

// Ratings with one decimal are stored in tenths, so 6.5 becomes 65, while whole-number ratings are
// rounded. Both round a half to the even neighbour: 7.5 gives 8 but 6.5 gives 6. Text that is no
// number counts as 0 in Passingtext rather than being refused.
TEST(PlayerEditorEntries, TypedTextsStoreOrLeaveTheField) {
  struct Case {
    const char* box;
    const char* typed;
    // An optional keeps a stored 0 apart from a refusal: FightsText takes "0" as a value, whereas
    // PenaltyMinorText leaves its field alone.
    std::optional<long> stored;  // none: the field stays as it was
  };
  // Most limits appear as a pair, the last value accepted and the first one refused, such as 499
  // and 500 for the weight. Ice time is typed in minutes and stored in seconds: 17 gives 17 x 60 =
  // 1020, and the largest entry, 9999, gives 599940. An empty box has no common meaning: it stores
  // 0 for GPtext but keeps the old WeightText.
  const Case cases[] = {
      {"Offensetext", "6.5", 65},
      {"Offensetext", "10.5", std::nullopt},
      {"Offensetext", "6.25", 62},   // 62.5 to the even neighbour
      {"Offensetext", " 7 .5", 75},  // blanks are ignored
      {"Passingtext", "7.5", 8},
      {"Passingtext", "6.5", 6},
      {"Passingtext", "abc", 0},
      {"PenaltyMinorText", "0", std::nullopt},  // 0 or empty keeps the count
      {"PenaltyMinorText", "", std::nullopt},
      {"PenaltyMinorText", "1", 1},
      {"PenaltyMinorText", "199", 199},
      {"PenaltyMinorText", "200", std::nullopt},
      {"PenaltyMajorText", "99", 99},
      {"PenaltyMajorText", "100", std::nullopt},
      {"PenaltyMisconductText", "49", 49},
      {"PenaltyGameMisconductText", "50", std::nullopt},
      {"FightsText", "0", 0},
      {"WeightText", "", std::nullopt},
      {"WeightText", "500", std::nullopt},
      {"GPtext", "", 0},
      {"GPtext", "100", std::nullopt},
      {"PPAtext", "255", 255},
      {"PPAtext", "256", std::nullopt},  // a byte field refuses what it cannot hold
      {"SHAtext", "9999", std::nullopt},
      {"TOItext", "17", 1020},
      {"PlusMinusText", "-3", -3},
      {"YearText", "1899", std::nullopt},
      {"YearText", "2100", 2100},
      {"HeightInText", "12", std::nullopt},
      {"HeightInText", "0", 0},
      {"Agetext", "1e2", 100},
      {"Agetext", "110", 110},
      {"Agetext", "111", std::nullopt},
      {"Agetext", "0", std::nullopt},
      {"WeightText", "499", 499},
      {"WeightText", "0", std::nullopt},
      {"HeightFeetText", "9", 9},
      {"HeightFeetText", "10", std::nullopt},
      {"HeightInText", "11", 11},
      {"YearText", "2101", std::nullopt},
      {"YearText", "1900", 1900},
      {"SuspensionText", "99", 99},
      {"SuspensionText", "100", std::nullopt},
      {"Offensetext", "10", 100},
      {"GPtext", "99", 99},
      {"FightsText", "199", 199},
      {"FightsText", "200", std::nullopt},
      {"PenaltyMajorText", "1", 1},
      {"PenaltyMisconductText", "50", std::nullopt},
      {"PenaltyGameMisconductText", "49", 49},
      {"TOItext", "9999", 599940},
      {"TOItext", "10000", std::nullopt},
  };
  for (const Case& c : cases) {
    const EditorEntry* e = FindEntry(c.box);
    // ASSERT rather than EXPECT, because it leaves the test on an unknown box name before the next
    // line dereferences the null pointer.
    ASSERT_NE(e, nullptr) << c.box;
    EXPECT_EQ(EntryValue(*e, c.typed), c.stored) << c.box << " '" << c.typed << "'";
  }
}

// The way back from record to text. A zero is shown differently by each kind of box: "0.0" for the
// defence rating, "0" for fights, and nothing for assists or age.
TEST(PlayerEditorEntries, BoxesShowTheirFields) {
  league::PlayerRecord p;
  p.OffenseRating = 65;
  p.DefenseRating = 0;
  p.GoalieRating = 80;
  // Times are held in seconds and shown as rounded minutes: 89 / 60 = 1.48 shows 1, and 1000 / 60
  // = 16.67 in set 2 shows 17.
  p.SeasonStats[1].TimeOnIce = 89;
  // 29 seconds round to 0 minutes and still show "0", while an untouched time shows an empty box.
  // Emptiness therefore depends on the stored seconds, not on the rounded minutes.
  p.SeasonStats[1].PowerPlayTimeOnIce = 29;
  p.SeasonStats[1].PlusMinus = -3;
  p.SeasonStats[1].Assists = 0;
  p.SeasonStats[2].TimeOnIce = 1000;
  struct Case {
    const char* box;
    // Picks the SeasonStats block to read; TOItext appears with sets 1 and 2 to prove that the
    // index is honoured.
    int set;
    const char* shown;
  };
  for (Case c :
       {Case{"Offensetext", 1, "6.5"}, Case{"Defensetext", 1, "0.0"}, Case{"Goalietext", 1, "8"},
        Case{"TOItext", 1, "1"}, Case{"TOIPPtext", 1, "0"}, Case{"TOIPKtext", 1, ""}, Case{"PlusMinusText", 1, "-3"},
        Case{"AstText", 1, ""}, Case{"FightsText", 1, "0"}, Case{"TOItext", 2, "17"}, Case{"Agetext", 1, ""}})
    EXPECT_EQ(EntryText(*FindEntry(c.box), p, c.set), c.shown) << c.box;
  // The goalie rating drops its decimal when it is whole, so 80 showed "8" above, but 75 must keep
  // it.
  p.GoalieRating = 75;
  EXPECT_EQ(EntryText(*FindEntry("Goalietext"), p, 1), "7.5");
}

// The cap text starts above the top of the scale: 100 tenths is still a plain "10", and 101
// becomes "10+".
TEST(RosterManagementTexts, RatingsAndEstimatedIceTime) {
  struct Case {
    int value;
    const char* text;
  };
  for (Case c : {Case{75, "7.5"}, Case{80, "8"}, Case{101, "10+"}, Case{100, "10"}, Case{0, "0"}})
    EXPECT_EQ(TenthsRatingText(c.value), c.text) << c.value;
  EXPECT_EQ(WholeRatingText(11), "10+");
  EXPECT_EQ(WholeRatingText(12, false), "12");  // skating has no cap
  // The range is the value plus and minus 2, so 16 gives 14-18. Its lower end stops at 0 (1 gives
  // 0-3, not -1-3), an upper end past 30 is written "30+", and from 30 on the range collapses to
  // that single figure.
  for (Case c : {Case{16, "Estimated TOI: 14-18"}, Case{1, "Estimated TOI: 0-3"}, Case{29, "Estimated TOI: 27-30+"},
                 Case{30, "Estimated TOI: 30+"}, Case{45, "Estimated TOI: 30+"}})
    EXPECT_EQ(RosterManagementToiText(c.value), c.text) << c.value;
  // Item 0 stands for the team's own setting; the other items carry their goal count, with the
  // singular wording at 1.
  EXPECT_EQ(GoaliePullItem(0), "Team Setting");
  EXPECT_EQ(GoaliePullItem(1), "After 1 goal allowed");
  EXPECT_EQ(GoaliePullItem(10), "After 10 goals allowed");
}

// The expected figures hang together, so a change to one formula can move several boxes. 82 games
// x 20 minutes give 1640 minutes of ice time, the 2 fights reappear as 2 majors, and 61 minors x 2
// + 2 majors x 5 give the 132 penalty minutes.
TEST(PlayerEditorTools, CreateStatsOfTheAverageForwardAndGoalie) {
  CreateStatsInput in;
  in.positions[2] = true;
  in.games = 82;
  in.minutes = 20;
  in.savePct = 90;
  in.goalsPerGame = 3.0;
  in.assistsPerGoal = 1.7;
  in.pimPerGame = 24;
  in.fightsPerGame = 0.6;
  const BoxTexts forward = CreateStats(in);
  const std::map<std::string, std::string> expected = {{"TOItext", "1640"},
                                                       {"SogText", "164"},
                                                       {"GoalsText", "20"},
                                                       {"AstText", "28"},
                                                       {"FightsText", "2"},
                                                       {"PenaltyMajorText", "2"},
                                                       {"PenaltyMisconductText", ""},
                                                       {"PenaltyGameMisconductText", ""},
                                                       {"PenaltyMinorText", "61"},
                                                       {"PimText", "132"},
                                                       {"Durabilitytext", "10"},
                                                       {"Vadedetext", "8"},
                                                       {"Offensetext", "6.2"},
                                                       {"Passingtext", "5.5"},
                                                       {"Defensetext", "3.5"},
                                                       {"ForceTOtext", "4"},
                                                       {"Blocktext", "4"},
                                                       {"Hittext", "5"},
                                                       {"Faceofftext", "6"},
                                                       {"ShotIntext", "7"},
                                                       {"ShotOuttext", "4"},
                                                       {"Skatetext", "6"},
                                                       {"PenShottext", "6"},
                                                       {"PenaltyKilltext", "2"},
                                                       {"Goalietext", ""},
                                                       {"MsStext", ""}};
  // Only the listed boxes are compared. Since at() does not insert a missing key, an expected
  // empty text means that the box is present and blank.
  for (const auto& [box, text] : expected) EXPECT_EQ(forward.at(box), text) << box;

  // A copy, so that the forward's input stays intact for the mixed positions below. The goalie's
  // record has to add up to his games: 23 + 22 + 5 = 50.
  CreateStatsInput goalie = in;
  goalie.positions[2] = false;
  goalie.positions[5] = true;
  goalie.games = 50;
  const BoxTexts g = CreateStats(goalie);
  for (const auto& [box, text] : std::map<std::string, std::string>{{"Goalietext", "6.5"},
                                                                    {"gWtext", "23"},
                                                                    {"gLtext", "22"},
                                                                    {"gTtext", "5"},
                                                                    {"gOtText", "0"},
                                                                    {"gShutoutstext", "3"},
                                                                    {"SogText", ""},
                                                                    {"PimText", "0"}})
    EXPECT_EQ(g.at(box), text) << box;
  // D with C is a forward, D alone a defenceman; C with G gets both sections.
  struct Kind {
    bool lw, c, d, g;
    const char* offence;
    const char* faceoff;
    const char* skating;
    const char* goalie;
  };
  // One forward position is enough to outweigh D: the offence stays at 6.2 with C or LW beside it
  // and falls to 3.5 for D alone. G does not replace the skater's figures but adds the goalie
  // rating to them.
  for (const Kind& k : {Kind{false, true, true, false, "6.2", "6", "6", ""},
                        Kind{false, false, true, false, "3.5", "0", "3", ""},
                        Kind{true, false, true, false, "6.2", "6", "6", ""},
                        Kind{false, true, false, true, "6.2", "6", "6", "6.5"}}) {
    CreateStatsInput mixed = in;
    // All four flags are written in each pass because the copied input already has C set, which
    // would turn the lone defenceman into a forward.
    mixed.positions[1] = k.lw;
    mixed.positions[2] = k.c;
    mixed.positions[4] = k.d;
    mixed.positions[5] = k.g;
    const BoxTexts out = CreateStats(mixed);
    EXPECT_EQ(out.at("Offensetext"), k.offence) << k.offence << k.goalie;
    EXPECT_EQ(out.at("Faceofftext"), k.faceoff) << k.offence << k.goalie;
    EXPECT_EQ(out.at("Skatetext"), k.skating) << k.offence << k.goalie;
    EXPECT_EQ(out.at("Goalietext"), k.goalie) << k.offence << k.goalie;
  }
  // A save percentage of 99 with the best goalie: no division by zero.
  goalie.savePct = 99.5;
  goalie.goalie = 6;
  // Just the presence of a text is checked here, not its value.
  EXPECT_FALSE(CreateStats(goalie).at("gSavestext").empty());
}

// The fights' floor for a goon beyond 800 minutes and their cap of 40; the
// durability's cap of 10 and the hitting levels.
TEST(PlayerEditorTools, CreateStatsFightsDurabilityAndHittingBounds) {
  CreateStatsInput in;
  in.positions[2] = true;
  in.savePct = 90;
  in.goalsPerGame = 3.0;
  in.assistsPerGoal = 1.7;
  in.pimPerGame = 24;
  in.fighting = 4;  // "Goon"
  struct Case {
    int games, minutes;
    double fightsPerGame;  // 0.06: a goon's 2 fights per 1000 minutes
    const char* fights;
    const char* durability;
  };
  // Minutes are games x minutes, and durability is games x 10 / 82, rounded. The first case has
  // 800 minutes, so 1.6 fights round to 2 and 40 x 10 / 82 = 4.88 gives 5. One minute more lifts
  // the fights to the floor of 15. In the last case, 1980 minutes at 200 fights per 1000 give the
  // 396 that the cap cuts to 40.
  for (const Case& c : {Case{40, 20, 0.06, "2", "5"},     // 800 minutes: no floor
                        Case{1, 801, 0.06, "15", "0"},    // past 800 minutes
                        Case{1, 1, 0.06, "", "0"},        // 1 minute, no fight: empty
                        Case{81, 10, 0.06, "15", "10"},   // 81 games round to 10
                        Case{74, 20, 0.06, "15", "9"},    // 74 x 10 / 82 = 9.02
                        Case{99, 20, 6, "40", "10"}}) {   // 396 fights capped; 12 capped
    in.games = c.games;
    in.minutes = c.minutes;
    in.fightsPerGame = c.fightsPerGame;
    const BoxTexts out = CreateStats(in);
    EXPECT_EQ(out.at("FightsText"), c.fights) << c.games << " x " << c.minutes;
    EXPECT_EQ(out.at("Durabilitytext"), c.durability) << c.games << " x " << c.minutes;
  }
  std::vector<std::string> hits;
  for (int h = 0; h <= 6; ++h) {
    in.hitting = h;
    hits.push_back(CreateStats(in).at("Hittext"));
  }
  // The levels do not rise evenly, so the whole ladder is pinned. Level 3 gives 5, the same as the
  // average forward in the test before.
  EXPECT_EQ(hits, (std::vector<std::string>{"0", "1", "3", "5", "6", "8", "9"}));
  // The fighting levels "Never" .. "Goon" at 1640 minutes and the league's
  // 0.6 fights a game: factors 0, 1, 3, 6, 20; sportsmanship 10, 8, 5, 2, 0.
  in.hitting = 3;
  // The bounds loop left 99 games and 6 fights a game behind; without this reset the fight counts
  // below would be built on them.
  in.games = 82;
  in.minutes = 20;
  in.fightsPerGame = 0.6;
  std::vector<std::string> fights, sportsmanship;
  for (int k = 0; k <= 4; ++k) {
    in.fighting = k;
    const BoxTexts out = CreateStats(in);
    fights.push_back(out.at("FightsText"));
    sportsmanship.push_back(out.at("Vadedetext"));
  }
  // A rate of 0.6 makes the factors fights per 1000 minutes: at 1640 minutes, 1.64, 4.92, 9.84 and
  // 32.8 round to 2, 5, 10 and 33. The last lies between the goon's floor of 15 and the cap of 40,
  // so neither hides the formula.
  EXPECT_EQ(fights, (std::vector<std::string>{"", "2", "5", "10", "33"}));
  EXPECT_EQ(sportsmanship, (std::vector<std::string>{"10", "8", "5", "2", "0"}));
}

// ProjectBoxes changes the set it is given and returns the refusal text, which is empty on
// success. Lowering by 10 multiplies by 0.9. Halves go up here, 31.5 to 32 and 4.5 to 5, unlike
// the typed entries, which round to even.
TEST(PlayerEditorTools, ProjectionRaisesAndLowersByThePercentage) {
  BoxTexts boxes = {{"GPtext", "80"}, {"GoalsText", "35"}, {"AstText", "5"}};
  EXPECT_EQ(ProjectBoxes(boxes, "10", false), "");
  EXPECT_EQ(boxes["GPtext"], "72");
  EXPECT_EQ(boxes["GoalsText"], "32");
  EXPECT_EQ(boxes["AstText"], "5");
  EXPECT_EQ(boxes["FightsText"], "0");  // an empty box becomes 0
  // Raising has no bound of its own, only games x F above 199; a negative
  // percentage turns the two buttons round.
  struct Case {
    const char* percent;
    bool raise;
    const char* refusal;
    const char* games;
    const char* goals;
  };
  // At 150 percent, 80 x 2.5 = 200 games is refused; at 148, 198.4 passes and gives 198. Lowering
  // by 99 still leaves 0.8 of a game, which rounds to 1, but lowering by 100 would leave a factor
  // of 0 and is refused. A refusal must leave both boxes as they were, hence the 80 and 5 in those
  // rows.
  for (const Case& c : {Case{"150", true, "To much adjustment!", "80", "5"}, Case{"148", true, "", "198", "12"},
                        Case{"100", true, "", "160", "10"}, Case{"1", true, "", "81", "5"},
                        Case{"-20", true, "", "64", "4"}, Case{"-20", false, "", "96", "6"},
                        Case{"99", false, "", "1", "0"}, Case{"100", false, "To much adjustment!", "80", "5"}}) {
    // Refilled for each case, since a successful projection overwrites the texts and the next case
    // would start from its result.
    boxes = {{"GPtext", "80"}, {"GoalsText", "5"}};
    EXPECT_EQ(ProjectBoxes(boxes, c.percent, c.raise), c.refusal) << c.percent << c.raise;
    EXPECT_EQ(boxes["GPtext"], c.games) << c.percent << c.raise;
    EXPECT_EQ(boxes["GoalsText"], c.goals) << c.percent << c.raise;
  }
  // Games times the factor may reach 199, not more.
  for (auto [games, refusal] : std::vector<std::pair<const char*, const char*>>{{"199", ""}, {"200", "To much adjustment!"}}) {
    // Raising by 0 percent is a factor of 1, which tests the limit on the games themselves.
    boxes = {{"GPtext", games}};
    EXPECT_EQ(ProjectBoxes(boxes, "0", true), refusal) << games;
  }
  // The limit looks at the resulting games, not at the percentage: 0 x 11 is still 0, so even 1000
  // percent passes and the goals become 5 x 11 = 55.
  boxes = {{"GPtext", "0"}, {"GoalsText", "5"}};
  EXPECT_EQ(ProjectBoxes(boxes, "1000", true), "");
  EXPECT_EQ(boxes["GoalsText"], "55");
}

TEST(PlayerPhotos, DefaultNamesUniformNumbersAndColumns) {
  struct Case {
    PhotoPattern pattern;
    bool prefix, suffix;
    const char* custom;
    const char* extension;
    const char* name;
  };
  // The pattern sets the order of the names and the comma or underscore between them; the flags
  // put the year before and after. A custom ending takes the place of both years, as the last case
  // shows with both flags set.
  for (const Case& c : {Case{PhotoPattern::CommaLastFirst, true, true, "", "bmp", "1957-Smith,John-1957.bmp"},
                        Case{PhotoPattern::FirstLast, false, false, "", "jpg", "John_Smith.jpg"},
                        Case{PhotoPattern::LastFirst, true, false, "", "jpg", "1957-Smith_John.jpg"},
                        Case{PhotoPattern::CommaFirstLast, true, true, "-home", "jpg", "John,Smith-home.jpg"}}) {
    PhotoNameRule rule{c.pattern, c.prefix, c.suffix, c.custom, c.extension};
    // The 25-character cut comes after the whole name is assembled, so a long name can lose its
    // year suffix along with the extension.
    EXPECT_EQ(DefaultPhotoName(rule, "John", "Smith", 1957), c.name);
  }
  // A long name loses its extension at the field's 25 characters.
  EXPECT_EQ(DefaultPhotoName({PhotoPattern::FirstLast, true, true, "", "jpg"}, "Maximilian", "Oberholzer", 1957),
            "1957-Maximilian_Oberholze");
  // The question's example is shown whole, past the field's 25 characters.
  EXPECT_EQ(PhotoNameExample({PhotoPattern::CommaLastFirst, true, true, "", "bmp"}), "1957-Smith,John-1957.bmp");
  // At 27 characters this is the example that goes past the limit; the one before it has 24 and
  // would fit anyway.
  EXPECT_EQ(PhotoNameExample({PhotoPattern::FirstLast, true, true, "_hockey_photo", "jpg"}),
            "John_Smith_hockey_photo.jpg");
  // The text is cut to two characters before it is read as a number, so "123" gives 12 and "07"
  // loses its zero. An empty box stays empty, whereas a blank or letters become "0".
  for (auto [typed, stored] : std::vector<std::pair<const char*, const char*>>{
           {"07", "7"}, {"123", "12"}, {"ab", "0"}, {"", ""}, {" ", "0"}, {"9", "9"}})
    EXPECT_EQ(UniformBoxNumber(typed), stored) << typed;
  // Quotes are added only where they are lacking, so a nickname that is already quoted does not
  // gain a second pair. Empty text and a lone quote are left as they are.
  for (auto [typed, stored] : std::vector<std::pair<const char*, const char*>>{
           {"Ace", "'Ace'"}, {"'Ace'", "'Ace'"}, {"'Ace", "'Ace'"}, {"", ""}, {"'", "'"}})
    EXPECT_EQ(QuotedNickname(typed), stored) << typed;
  std::vector<int> columns;
  // Nine photos split into 2, 3 and 4, with the fuller columns to the right. The smaller counts
  // below follow the same lean: a single photo goes to column 3, and the first of two to column 2.
  for (int k = 1; k <= 9; ++k) columns.push_back(PhotoColumn(k, 9));
  EXPECT_EQ(columns, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(PhotoColumn(1, 1), 3);
  EXPECT_EQ(PhotoColumn(1, 2), 2);
}

// The limit of 40 characters applies to the name without its ending when the file ends in ".wav"
// in either case, but to the whole file name otherwise. That is why 40 letters plus ".wav" pass at
// 44 characters while 36 letters plus ".wave" are refused at 41. An empty result also comes from a
// path that leaves the folder and from "horn", where nothing remains once four characters are
// gone.
TEST(TeamEditorTexts, GoalSongNamesAndRealRecordBoxes) {
  for (auto [file, stored] : std::vector<std::pair<std::string, std::string>>{
           {"goal.wav", "goal"},
           {"Goal.WAV", "Goal"},
           {"song.wave", "song."},  // the last four characters go, whatever they are
           {std::string(36, 'a') + ".wav", std::string(36, 'a')},
           {std::string(35, 'a') + ".wave", std::string(35, 'a') + "."},  // 40: the field's length
           {std::string(36, 'a') + ".wave", ""},  // 41, no ".wav" ending: refused
           {std::string(37, 'a') + ".wav", std::string(37, 'a')},  // 41: the ".wav" goes
           {std::string(40, 'a') + ".wav", std::string(40, 'a')},
           {std::string(41, 'a') + ".wav", ""},  // refused, not cut
           {"../x.wav", ""},
           {"horn", ""}})
    EXPECT_EQ(GoalSongName(file), stored) << file;
  // The result is -1 for a number outside 0 to 255, which keeps a refusal distinct from a real 0.
  // Text that is no number gives 0 instead, and halves go to the even neighbour: 3.5 to 4, 2.5 to
  // 2.
  for (auto [typed, stored] : std::vector<std::pair<const char*, int>>{
           {"3.5", 4}, {"2.5", 2}, {"abc", 0}, {"-3", -1}, {"256", -1}, {" 12 ", 12}, {"255", 255}, {"0", 0}})
    EXPECT_EQ(RealRecordValue(typed), stored) << typed;
}
