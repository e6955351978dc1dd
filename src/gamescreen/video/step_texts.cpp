/*
 * Builds the short texts drawn for a shown step from values passed in, the program settings and
 * the label table; nothing is stored. MarkerLabelText first splits on the rink setting: the
 * horizontal rink shows one chosen item, the upright one joins several parts while they fit.
 */
#include "gamescreen/video/step_texts.h"

#include <cstdio>

#include "engine/commentary/announcer_texts.h"
#include "league/labels.h"
#include "league/record.h"
#include "league/setup_file.h"
#include "ui/number_text.h"

namespace gamescreen {

namespace {

constexpr std::size_t kUprightLabelLimit = 14;

std::string Trimmed(const std::string& s) { return league::TrimText(s); }

std::string PositionWord(int position) {
  const auto& words = league::Labels().PositionAbbrev;
  return words.InRange(position) ? words[position] : "";
}

}  // namespace

std::string StepClockText(int stepClock, int tenths) {
  if (stepClock <= 0) return "";
  // 65 gives 1 and 5, shown as "1:05"; 5 with tenths 3 gives "05.3". Tenths are appended
  // unchecked, so callers must pass one digit.
  const int minutes = stepClock / 60;
  const int seconds = stepClock - 60 * minutes;
  const std::string minuteText = minutes < 1 ? "" : std::to_string(minutes) + ":";
  const std::string secondText = seconds < 10 ? "0" + std::to_string(seconds) : std::to_string(seconds);
  if (minutes >= 1) return minuteText + secondText;
  return secondText + "." + std::to_string(tenths);
}


std::string MarkerLabelText(const league::PlayerRecord& player, int position, bool stickLost) {
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  const std::string display = player.ShortName;
  if (setup.VerticalRink != 1) {
    const std::string first = player.FirstName;
    // substr(0, 1) of an empty name is just empty, so a missing name shortens the initials without
    // throwing.
    std::string initials = first.substr(0, 1) + display.substr(0, 1);
    switch (setup.HorizontalPlayerLabels) {
      case 0: {
        // Ratings are shown in tenths: 87 reads 8.7.
        return ui::FormatFixed(player.OffenseRating / 10.0, 1);
      }
      case 2:
        return Trimmed(player.UniformNumber);
      case 3:
        return PositionWord(position);
      case 4:
        return Trimmed(display);
      default:
        return initials;
    }
  }
  std::string label = Trimmed(display.substr(0, kUprightLabelLimit));
  if (stickLost) label = "NS! " + Trimmed(display.substr(0, 12));
  // The test leaves room for a dash and one character. The position goes on before the number, so
  // it wins when space is short: a ten-letter name grows to 12 with "-C", and "7-" then just fits
  // at 14.
  if (label.size() + 2 <= kUprightLabelLimit) label += "-" + PositionWord(position);
  const std::string number = Trimmed(player.UniformNumber);
  if (label.size() + 2 <= kUprightLabelLimit && setup.DisplayUniform == 1 && engine::UniformNumberShown(number))
    label = number + "-" + label;
  return label;
}

}  // namespace gamescreen
