// Helpers the game flow's files share but no other part calls.
#pragma once

#include <string>

namespace engine::flow {

// A shootout follows the period that just ended with the score tied (the
// one decision the announcement and the clock both use).
bool ShootoutFollows(bool overtimePeriodJustEnded);
// Another overtime period follows a tied period's end.
bool OvertimeFollows(bool overtimePeriodJustEnded);
// Seconds on the clock at the start of an overtime period.
int OvertimeClockSeconds();
// A period number as an index of the per-period tables (0..20).
int PeriodIndex(int period);
// The visitors' goals right-aligned in 3, "-", the home goals, written into
// `text`, reusing its buffer.
void WriteScoreText(std::string& text);
// Every player of both teams gets his fresh energy and a new shift.
void RestEveryone();

// New-game steps: the special-team ranks of the two game teams, each
// goalie's form for the day, the league calibration factors.
void SpecialTeamRanks();
void RollGoalieForm();
void Calibrate();

}  // namespace engine::flow
