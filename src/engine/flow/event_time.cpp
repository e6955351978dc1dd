// Clock texts of an event: the clock after the play, the time into the
// period (and its words for a goal), the one-line event summary.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/flow/flow.h"
#include "engine/flow/flow_util.h"

using namespace std::string_view_literals;

namespace engine {

using namespace flow;

namespace {

// "m:ss" into a kept text, built in place (after every play).
void WriteClockText(std::string& out, long m, long s, double playSeconds) {
  char text[64];
  char* p = text;
  if (m >= 1) p = std::to_chars(p, text + 24, m).ptr;
  *p++ = ':';
  if (s == 0) {
    *p++ = '0';
    *p++ = '0';
  } else if (s >= 1 && s <= 9) {
    *p++ = '0';
    *p++ = static_cast<char>('0' + s);
  } else {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, s).ptr;
    const std::size_t n = std::min<std::size_t>(2, static_cast<std::size_t>(end - digits));
    p = std::copy_n(digits, n, p);
  }
  const std::string_view t(text, static_cast<std::size_t>(p - text));
  if (playSeconds > 0 && t == "20:00"sv)
    out.assign("19:59");
  else
    out.assign(t);
}

std::string ClockText(long m, long s, double playSeconds) {
  std::string t;
  WriteClockText(t, m, s, playSeconds);
  return t;
}

void WriteClockTextOfSeconds(std::string& out, double t, double playSeconds) {
  long m = static_cast<long>(std::floor(t / 60.0));
  long s = static_cast<long>(std::floor(t - 60.0 * static_cast<double>(m)));
  WriteClockText(out, m, s, playSeconds);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void FormatPlayClock() {
  GameState& g = Game();
  WriteClockTextOfSeconds(g.PlayClockText, g.ClockSeconds - g.PlaySeconds, g.PlaySeconds);
}

void SpokenEventTime() {
  GameState& g = Game();
  g.EventElapsed = static_cast<int>(Whole(PeriodMinutes() * 60 - g.ClockSeconds + g.PlaySeconds));
  if (g.Period > RegulationPeriods()) g.GoalieOtLoss = 1;
  if (g.GoalieOtLoss == 1) {
    int l = GameOvertimeLength();
    // With no overtime length the overtime period has the regulation length
    // (the clock plays it so), never a negative elapsed time.
    int periodSeconds = l > 0 ? l * 5 * 60 : PeriodMinutes() * 60;
    g.EventElapsed = static_cast<int>(Whole(periodSeconds - g.ClockSeconds + g.PlaySeconds));
  }
  g.EventMinutes = g.EventElapsed / 60;
  g.EventSeconds = g.EventElapsed - 60 * g.EventMinutes;
  WriteClockText(g.PlayClockText, g.EventMinutes, g.EventSeconds, g.PlaySeconds);
  if (g.PlayResult == "GOAL"sv) {
    std::string t = Trim(g.SpokenTimeText);
    std::string last7 = t.size() >= 7 ? t.substr(t.size() - 7) : t;
    if (!EndsWith(last7, "minutes") && !EndsWith(last7, "seconds")) {
      if (g.EventMinutes != 0)
        g.SpokenTimeText += NumText(g.EventMinutes) + (g.EventMinutes == 1 ? " minute " : " minutes ");
      if (g.EventSeconds != 0)
        g.SpokenTimeText += NumText(g.EventSeconds) + (g.EventSeconds == 1 ? " second " : " seconds ");
    }
  }
}

void BuildEventLogLine() {
  GameState& g = Game();
  std::string clock;
  if (g.ClockSeconds >= 60) {
    clock = ClockText(g.ClockSeconds / 60, g.ClockSeconds % 60, 0);
  } else {
    int s = g.ClockSeconds < 0 ? 0 : g.ClockSeconds;
    std::string secs = std::to_string(s);
    if (secs.size() < 2) secs = "0" + secs;
    clock = secs + "." + std::to_string(g.ClockTenths);
    if (clock[0] == '0') clock.erase(0, 1);
  }
  const auto abbrev = TeamOf(g.PuckSide).Abbrev.str();
  const char* zone = " ";
  if (g.IceState == "DEFENSE-ZONE"sv)
    zone = "D";
  else if (g.IceState == "NEUTRAL-ZONE"sv)
    zone = "N";
  else if (g.IceState == "OFFENSE-ZONE"sv || g.IceState == "OFFENSE-SHOOTER"sv || g.IceState == "RUSH"sv)
    zone = "O";
  else if (g.IceState == "PENALTY-SHOT"sv)
    zone = "P";
  else if (g.IceState == "SHOOTOUT"sv)
    zone = "S";
  // Every part is read before the first write; the line is then written in
  // its own kept buffer rather than joined apart and copied in.
  std::string& line = g.EventLineText;
  line = std::to_string(g.Period);
  line += ' ';
  // The whole period number: period 10 and later keep both digits.
  if (g.Period < 10) line.erase(0, line.size() - 2);
  line += ' ';
  if (clock.size() < 6) line.append(6 - clock.size(), ' ');
  line += clock;
  line += "  ";
  line += abbrev;
  line += "  ";
  line += ' ';
  line += zone;
  line += ' ';
  line += "   ";
  line += std::to_string(g.SkatersOnIce[1]);
  line += '-';
  line += std::to_string(g.SkatersOnIce[2]);
  line += "  ";
}

}  // namespace engine
