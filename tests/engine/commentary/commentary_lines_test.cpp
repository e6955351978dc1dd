#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commentary_fixture.h"
#include "engine/incidents/incident_support.h"
#include "engine/resolution/resolution_support.h"

namespace engine {
namespace {

using LineTexts = CommentaryTest;

// No play line and no log entry yet.
GameState& EmptyLines() {
  GameState& g = Game();
  g.PlayTextCount = 0;
  g.PlayTextDropped = 0;
  g.PbpLineCount = 0;
  g.PbpLines.clear();
  return g;
}

// Lines handed over as kept text and as text built for the call take the
// same bounds: past 100 the play line and the log entry are dropped.
TEST_F(LineTexts, KeptAndBuiltLinesStopAtTheLimit) {
  for (const bool built : {false, true}) {
    SCOPED_TRACE(built ? "built" : "kept");
    GameState& g = EmptyLines();
    const std::string name = "Tarvo";
    auto line = [&](int n) { return name + " carries the puck up ice, line " + std::to_string(n); };
    for (int n = 1; n <= 100; ++n) {
      if (built) {
        AppendPlayLine(line(n));
        EXPECT_TRUE(AppendPbpLine(line(n)));
      } else {
        const std::string kept = line(n);
        AppendPlayLine(kept);
        EXPECT_TRUE(AppendPbpLine(kept));
      }
    }
    if (built) {
      SetPlayLine(line(0));
      AppendPlayLine(line(101));
      SetPlayLine(line(102));
      EXPECT_FALSE(AppendPbpLine(line(101)));
    } else {
      const std::string rewrite = line(0), over = line(101), overRewrite = line(102);
      SetPlayLine(rewrite);
      AppendPlayLine(over);
      SetPlayLine(overRewrite);
      EXPECT_FALSE(AppendPbpLine(over));
    }
    EXPECT_EQ(g.PlayTextCount, 100);
    EXPECT_EQ(g.PlayTextDropped, 1);
    EXPECT_EQ(g.PlayText[99], line(99));
    EXPECT_EQ(g.PlayText[100], line(0));  // rewritten before the drop, not after
    EXPECT_EQ(g.PbpLineCount, 100);
    ASSERT_EQ(g.PbpLines.size(), 101u);
    EXPECT_EQ(g.PbpLines[1], line(1));
    EXPECT_EQ(g.PbpLines[100], line(100));
  }
}

// Lines joined from parts in the slot's own buffer: a part may be the very
// line rewritten, a shorter line leaves nothing of the longer one it
// replaces, and the bounds are those of whole lines.
TEST_F(LineTexts, LinesJoinedFromPartsInPlace) {
  GameState& g = EmptyLines();
  const std::string name = "Tarvo Lindqvist-Aaltonen";
  AppendPlayLineOf({name, " ", "carries the puck up ice"});
  EXPECT_EQ(g.PlayText[1], "Tarvo Lindqvist-Aaltonen carries the puck up ice");
  SetPlayLineOf({"and ", LastLine(), " again!"});
  EXPECT_EQ(g.PlayText[1], "and Tarvo Lindqvist-Aaltonen carries the puck up ice again!");
  SetPlayLineOf({"to ", std::string_view(name).substr(0, 5)});
  EXPECT_EQ(g.PlayText[1], "to Tarvo");
  AppendPlayLineOf({LineText(1), "; ", LineText(1)});
  EXPECT_EQ(g.PlayText[2], "to Tarvo; to Tarvo");
  EXPECT_EQ(g.PlayText[1], "to Tarvo");
  EXPECT_TRUE(AppendPbpLineOf({"takeaway by ", name, " in the neutral zone"}));
  EXPECT_EQ(g.PbpLines[1], "takeaway by Tarvo Lindqvist-Aaltonen in the neutral zone");

  while (g.PlayTextCount < 100) AppendPlayLineOf({"line ", std::to_string(g.PlayTextCount + 1)});
  AppendPlayLineOf({"over ", name});
  SetPlayLineOf({"over again ", name});
  EXPECT_EQ(g.PlayTextCount, 100);
  EXPECT_EQ(g.PlayTextDropped, 1);
  EXPECT_EQ(g.PlayText[100], "line 100");
  while (g.PbpLineCount < 100) ASSERT_TRUE(AppendPbpLineOf({"entry"}));
  EXPECT_FALSE(AppendPbpLineOf({"one ", "too many"}));
  EXPECT_EQ(g.PbpLines[100], "entry");
}

// Parts of every length from none to past 16 bytes, joined in every pair
// and next to a one-byte part: each byte lands where plain appending puts it.
TEST_F(LineTexts, PartsOfEveryLengthJoinAsAppended) {
  std::string source;
  for (int i = 0; i < 40; ++i) source += static_cast<char>('A' + i % 26 + (i / 26) * 6);
  const std::string_view text(source);
  std::string out = "an old line longer than most of the lines joined here";
  for (std::size_t a = 0; a <= 24; ++a)
    for (std::size_t b = 0; b <= 24; ++b) {
      const std::string_view first = text.substr(0, a), second = text.substr(40 - b);
      JoinInto(out, {first, "-", second});
      ASSERT_EQ(out, std::string(first) + "-" + std::string(second)) << a << " " << b;
    }
}

// A line names a player when it begins or ends with the name: a first
// letter alike is not enough, and an empty name names every line.
TEST_F(LineTexts, TextNamesPlayerAtEitherEndOnly) {
  const struct {
    const char* text;
    const char* name;
    bool named;
  } cases[] = {
      {"Tarvo breaks his stick", "Tarvo", true},
      {"Tarvo breaks his stick", "stick", true},
      {"Tarmo breaks his stick", "Tarvo", false},
      {"Tarvo breaks his stack", "stick", false},
      {"Tarvo breaks his stick", "breaks", false},
      {"Tarvo", "Tarvo", true},
      {"Tarv", "Tarvo", false},
      {"", "Tarvo", false},
      {"", "", true},
      {"Tarvo", "", true},
      {"x Tarvo", "Tarvo", true},
      {"Tarvo x", "Tarvo", true},
      {"to Ilves and Kaare", "Ilves", false},
      {"Jussi Ilves passes to Kaare", "Jussi Ilves", true},
      {"Jussi Ilves passes to Kaare", "Ilves", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TextNamesPlayer(c.text, c.name), c.named) << c.text << " / " << c.name;
}

// A pass that opens a stretch of play (the first line, or right after "..")
// becomes the receiver's possession line on the attacking side; after any
// other line it stays. The separator check looks only for "..".
TEST_F(LineTexts, OpeningRuleAndSeparatorCheck) {
  using league::ScriptedRandom;
  const struct {
    const char* what;
    std::vector<std::string> before;
    bool separatorCheck;
    std::vector<float> dice;
    std::string line;
    int side;
  } cases[] = {
      {"first line", {}, false, {Roll(1, 3), Roll(1, 20)}, "Tarvo has control", 2},
      {"after a pause", {"Ilves has it", ".."}, false, {Roll(2, 3), Roll(1, 20)}, "Tarvo has the puck", 2},
      {"after another line", {"Ilves has it"}, false, {}, "to Tarvo", 0},
      {"check after a pause", {".."}, true, {Roll(3, 3), Roll(1, 20)}, "Tarvo in possession", 0},
      {"check on the first line", {}, true, {}, "to Tarvo", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& g = EmptyLines();
    g.PuckSide = 2;
    g.PlayTextSide.Fill(0);
    for (const std::string& line : c.before) AppendPlayLine(line);
    AppendPlayLine("to Tarvo");
    ScriptedRandom dice(c.dice);
    if (c.separatorCheck)
      ApplySeparatorCheck("Tarvo");
    else
      ApplyOpeningRule("Tarvo");
    EXPECT_EQ(LastLine(), c.line);
    EXPECT_EQ(g.PlayTextSide[g.PlayTextCount], c.side);
    EXPECT_EQ(dice.Used(), c.dice.size());
  }
}

// With one line the line before the last is an empty entry, naming no one;
// a line taken back is overwritten by the next append; a pause line is not
// doubled by the routines that add one only after another line.
TEST_F(LineTexts, LookBacksTakeBacksAndPauseLines) {
  GameState& g = EmptyLines();
  AppendPlayLine("Tarvo has the puck");
  EXPECT_EQ(LineText(g.PlayTextCount - 1), "");
  EXPECT_FALSE(LineNamesPlayer(g.PlayTextCount - 1, "Tarvo"));
  EXPECT_EQ(LineText(g.PlayTextCount - 2), "");
  AppendPlayLine("taken back");
  TakeBackLine();
  EXPECT_EQ(g.PlayTextCount, 1);
  AppendPlayLine("to Kaare");
  EXPECT_EQ(g.PlayText[2], "to Kaare");
  AppendSeparator();
  EXPECT_EQ(g.PlayTextCount, 3);
  EXPECT_TRUE(IsPauseLine(3));
}

// A log emptied after a play hands its entries' buffers to the next play's
// entries: those start empty, whichever way they are written, and the log
// holds as many entries as a fresh one would.
TEST_F(LineTexts, EmptiedLogStartsAfreshOnKeptBuffers) {
  GameState& g = EmptyLines();
  const std::string longer = "takeaway by Tarvo Lindqvist-Aaltonen deep in the neutral zone";
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(AppendPbpLineOf({longer, " ", std::to_string(n)}));
  ClearPbpLog(g.PbpLines);
  EXPECT_TRUE(g.PbpLines.empty());
  g.PbpLineCount = 0;
  ASSERT_TRUE(AppendPbpLineOf({"ab"}));
  ASSERT_TRUE(AppendPbpLine(std::string("c")));
  const std::string kept = "d";
  ASSERT_TRUE(AppendPbpLine(kept));
  ASSERT_TRUE(AppendPbpLineOf({"e", "f"}));
  EXPECT_EQ(g.PbpLines, (std::vector<std::string>{"", "ab", "c", "d", "ef"}));

  // More entries than were kept: the rest start empty as well.
  ClearPbpLog(g.PbpLines);
  g.PbpLineCount = 0;
  for (int n = 1; n <= 100; ++n) ASSERT_TRUE(AppendPbpLineOf({"x"}));
  ASSERT_EQ(g.PbpLines.size(), 101u);
  EXPECT_EQ(g.PbpLines[0], "");
  EXPECT_EQ(std::count(g.PbpLines.begin() + 1, g.PbpLines.end(), "x"), 100);
}

TEST_F(LineTexts, IncidentLogKeepsKeptAndBuiltLinesAlike) {
  GameState& g = Game();
  incident::ClearPbpLines();
  std::string kept = "Tarvo is called for holding the stick";  // not to be moved from
  incident::AddPbpLine(kept);
  incident::AddPbpLine(kept + " at 12:34 of the first");
  for (int n = 3; n <= incident::PbpLineLimit + 1; ++n) incident::AddPbpLine("line " + std::to_string(n));
  EXPECT_EQ(g.PbpLineCount, incident::PbpLineLimit);
  EXPECT_EQ(g.PbpLines[1], kept);
  EXPECT_EQ(g.PbpLines[2], "Tarvo is called for holding the stick at 12:34 of the first");
  EXPECT_EQ(g.PbpLines[static_cast<std::size_t>(incident::PbpLineLimit)],
            "line " + std::to_string(incident::PbpLineLimit));
  EXPECT_EQ(kept, "Tarvo is called for holding the stick");
}

// The word lives in one kept buffer: what was stored from it stays put when
// the next word is made.
TEST_F(LineTexts, FaceoffWordsByKindAndSide) {
  std::string first(resolution::FaceoffWord("FACEOFF-DEFENSE-", 2));
  GameState& g = Game();
  g.IceState = "OFFENSE-SHOOTER";
  g.IceState = resolution::FaceoffWord("FACEOFF-NEUTRAL-", 1);
  EXPECT_EQ(first, "FACEOFF-DEFENSE-2-1");
  EXPECT_EQ(g.IceState, "FACEOFF-NEUTRAL-1-1");
  EXPECT_EQ(resolution::FaceoffWord("FACEOFF-DEFENSE-", 1), "FACEOFF-DEFENSE-1-1");
  EXPECT_EQ(g.IceState, "FACEOFF-NEUTRAL-1-1");
}

}  // namespace
}  // namespace engine
