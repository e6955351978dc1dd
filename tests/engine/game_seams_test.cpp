// Whole games of a generated league, played from fixed seeds: every
// fill-in of the commentary reaches its line.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/headless_game.h"
#include "engine/play_record_port.h"
#include "league/dice.h"
#include "league/schedule_file.h"
#include "support/generated_league.h"

namespace {

using engine::Game;

class GameSeamsTest : public testing_support::GeneratedLeagueTest {
 protected:
  static void PlayScheduled(int games, unsigned seed) {
    const league::ScheduleState& sked = league::ScheduleTables();
    for (int i = 1; i <= games; ++i) {
      const league::GameRecord& game = sked.Schedule[(i - 1) % sked.ScheduleCount + 1];
      league::SeedRandom(seed + static_cast<unsigned>(i));
      ASSERT_TRUE(engine::PlayGameWithoutDisplay(game.Team[1], game.Team[2]).Finished) << "game " << i;
    }
  }
};

// Every line of the play-by-play is whole: no name, team or word a fill-in
// should have given is missing. The lines are read as the season console
// lists them, once per play.
TEST_F(GameSeamsTest, PlayByPlayHasNoEmptyFillIns) {
  struct Scan : engine::PlayRecordPort {
    std::vector<std::string> broken;
    std::string previous;
    int lines = 0;
    void Check(const std::string& raw) {
      static const std::regex kBroken(
          // a preposition or article with nothing after it, or before a stop
          R"((\b(by|to|the|a|between|and|of|from|with)\s*([.!?,]|\.\.|$))|)"
          // an article or a name left out between two words
          R"(\b(the|a) (and|the|to|of|by|with|in|on)\b|)"
          // a hole where a word stood
          R"([^ ]  +[^ ])",
          std::regex::icase);
      std::string line = league::Trim(raw);
      if (line.empty()) return;
      ++lines;
      // The scoring-chance mark stands two blanks after its line; the
      // faceoff's "between" line has two blanks before the home team.
      if (line.ends_with("  *SC*")) line.resize(line.size() - 6);
      if (line == "assisted by..") return;  // the assistants follow on the next line
      if (line.starts_with("between ")) {
        const std::size_t at = line.find(" and  ");
        if (at != std::string::npos) line.erase(at + 5, 1);
      }
      if (std::regex_search(line, kBroken) && broken.size() < 40) broken.push_back(previous + " | " + raw);
      previous = raw;
    }
    void ListOnConsole() override {
      const engine::GameState& g = Game();
      for (int k = 1; k <= std::min(g.PlayTextCount, 100); ++k) Check(g.PlayText[k]);
      for (int k = 1; k <= g.PbpLineCount && k < static_cast<int>(g.PbpLines.size()); ++k)
        Check(g.PbpLines[static_cast<std::size_t>(k)]);
    }
  } scan;
  engine::SetPlayRecordPort(&scan);
  PlayScheduled(30, 3800);
  engine::SetPlayRecordPort(nullptr);
  EXPECT_GT(scan.lines, 10000);
  std::string list;
  for (const std::string& line : scan.broken) list += "\n  \"" + line + "\"";
  EXPECT_TRUE(scan.broken.empty()) << "broken lines:" << list;
}

}  // namespace
