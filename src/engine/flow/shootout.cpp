// Shootout attempts, the penalty shot, and the narration both share.
#include <algorithm>
#include <cstdio>

#include "engine/commentary/commentary_lines.h"
#include "engine/commentary/video_steps.h"
#include "engine/engine.h"
#include "engine/incidents/incident_support.h"
#include "engine/playbox/command_support.h"
#include "engine/playbox/play_commands.h"
#include "engine/playbox/playbox.h"
#include "engine/resolution/resolution.h"
#include "engine/resolution/resolution_support.h"
#include "engine/screen_port.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace resolution;

using namespace commands;

namespace {

// The result has exactly the given width, cut or filled with spaces, so the columns of the summary
// lines stay aligned.
std::string Fit(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  return out;
}

// A number of zero or more gets a space where the minus sign would stand: 3 becomes " 3" and -1
// stays "-1".
std::string SignForm(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string PhraseOf(int phrase) {
  const int variant = league::RandomInt(20);
  return Phrase(phrase, variant);
}

// Credits one attempt or shot faced to the goalie's and shooter's sets 2 and 3.
template <class F>
void ForGameSets(F&& credit) {
  for (int set = league::StatSetReplay; set <= league::StatSetGame; ++set) credit(set);
}

// The end-of-game texts: "Game Over", the final-score sentence, winner and loser.
void GameOverTexts() {
  GameState& g = Game();
  if (g.PlayTextCount == 0 || Trim(g.PlayText(g.PlayTextCount)) != "Game Over"sv) {
    AddLine("Game Over", 0);
    g.SlotFlagC(g.PlayTextCount) = 1;
    g.PlayTextSide(g.PlayTextCount) = 0;
  }
  // Only the ordinary goals are compared, so a game decided by shootout still takes the wording
  // for a level score.
  const bool level = g.Goals(1) == g.Goals(2);
  g.SpokenSummaryText = !level                             ? " the final score , "
                       : g.Period <= league::Rules().RegulationPeriods ? " at the end of regulation , the score , "
                                                         : " at the end of overtime , the score , ";
  // The bonus goal goes only to a side with strictly more shootout goals.
  g.ShootoutWinGoal = {};
  // The winner gets one goal whatever the margin: 2-2 with shootout goals 3-1 is read out as 3 and
  // 2.
  if (g.ShootoutGoals(1) > g.ShootoutGoals(2)) g.ShootoutWinGoal(1) = 1;
  if (g.ShootoutGoals(2) > g.ShootoutGoals(1)) g.ShootoutWinGoal(2) = 1;
  g.WinnerSide = g.Goals(1) + g.ShootoutGoals(1) < g.Goals(2) + g.ShootoutGoals(2) ? 2 : 1;
  g.LoserSide = Other(g.WinnerSide);
  for (int side : {g.WinnerSide, g.LoserSide})
    g.SpokenSummaryText += " " + TeamCity(side) + " " + SignForm(g.Goals(side) + g.ShootoutWinGoal(side)) + " , ";
}

// Shown as every play is (film, console, the internet client); the screen
// is drawn again only while the display is on.
void ShowResult() {
  ShowPlayResult();
  if (Game().NoDisplay != 1) Screen().Refresh();
}

}  // namespace

// Plays one attempt: the result is drawn first, then booked, then told by DesShootOut, and only
// then does the turn pass. DesShootOut reads PuckSide and ShooterSlot, so the sides must not
// change before it has run. A client sends the command word and changes no game state of its own.
void ShootoutCommandClicked() {
  GameState& g = Game();
  if (g.ShooterSlot == 0) {
    g.CommandMessage = "You must select a shooter!";
    Screen().ShowMessage(g.CommandMessage, "");
    return;
  }
  if (Client()) {
    SendWord("SHOOTOUT");
    return;
  }
  const int side = g.PuckSide;
  if (!IsSide(side) || !IsSlot(g.ShooterSlot)) return;
  g.ShootoutUnderway = 1;
  ClearPlayText();
  g.OtherSide = Other(side);
  // Position 6 is the goalie. Without a valid slot there his rating counts as 0, which raises the
  // chance, and his statistics are left out.
  const int goalie = g.OnIce(6, g.OtherSide);
  const auto& shooter = Player(side, g.ShooterSlot);
  const double goalieRating = IsSlot(goalie) ? Player(g.OtherSide, goalie).GoalieRating : 0;

  // The chance is in thousandths. A shooter rated 7 against a goalie rated 70 gives 36 + 300 - 10
  // = 326, about one in three.
  double chance = (shooter.PenaltyShotRating - 6.2) * 45 + 300 + (6.5 - goalieRating / 10) * 20;
  chance = std::clamp(chance, 100.0, 600.0);
  const int lateRound = league::RandomInt(3);
  // Starts somewhere from round 3 to round 5. It follows the clamp, so the result may leave the
  // 100 to 600 range: 326 becomes 163 for side 1 or 489 for side 2.
  if (g.ShootoutRound >= 2 + lateRound) chance *= side == 1 ? 0.5 : 1.5;
  const int forcedRound = league::RandomInt(3);
  // From a round between 5 and 7 on, side 2 surely scores when level and surely misses otherwise,
  // so such a round can't finish level.
  if (g.ShootoutRound >= 4 + forcedRound && side == 2) chance = g.ShootoutGoals(1) == g.ShootoutGoals(2) ? 1000 : 0;
  const int playLimit = league::RandomInt(20);
  const int roundLimit = league::RandomInt(3);
  // This stands last because it overrides every adjustment above. After 231 to 250 plays, and from
  // a round between 1 and 3, the favoured side scores each time and the other side doesn't.
  if (g.PlayCount > 230 + playLimit && g.ShootoutRound >= roundLimit)
    chance = side == g.ShootoutFavouredSide ? 1000 : 0;
  g.ShootoutChance = chance;

  g.PlayResult = "SHOOTOUT-MISS";
  const int roll = league::RandomInt(1000);
  // The roll starts at 1, so a chance of 0 can't score and a chance of 1000 can't miss.
  if (roll <= g.ShootoutChance) g.PlayResult = "SHOOTOUT-GOAL";
  const bool goal = g.PlayResult == "SHOOTOUT-GOAL"sv;

  g.ShootoutShotTaken(side, g.ShooterSlot) = 1;
  ForGameSets([&](int set) {
    Bump(Stats(side, g.ShooterSlot, set).PenaltyShotAttempts);
    if (IsSlot(goalie)) Bump(Stats(g.OtherSide, goalie, set).PenaltyShotsFaced);
  });
  // Keeps the table index within 0 to 50, in step with the cap on ShootoutRound below.
  const int round = std::min(std::max(g.ShootoutRound, 0), 50);
  std::string& line = g.ShootoutLines(round, side);
  line = TrimmedTeamAbbrev(side) + " " + Fit(Trim(shooter.ShortName.str()), 15) + " " +
         Fit(IsSlot(goalie) ? Trim(Player(g.OtherSide, goalie).ShortName.str()) : "", 15);
  if (!goal) {
    g.BoxLines(round, side) = "X";
    line += " X";
  } else {
    g.BoxLines(round, side) = "G";
    ++g.ShootoutGoals(side);
    // Shootout goals are numbered on from the ordinary ones, which stay untouched: with 2 goals in
    // play, the second shootout goal goes to entry 4.
    const int goalNumber = g.Goals(side) + g.ShootoutGoals(side);
    if (goalNumber >= 0 && goalNumber <= 99) g.GoalScorers(side, goalNumber) = g.ShooterSlot;
    ForGameSets([&](int set) {
      Bump(Stats(side, g.ShooterSlot, set).PenaltyShotGoals);
      if (IsSlot(goalie)) Bump(Stats(g.OtherSide, goalie, set).PenaltyShotGoalsAgainst);
    });
    line += " G";
  }
  // Worked out afresh after each attempt, so the win and the loss follow the lead, and a level
  // score clears both.
  if (g.ShootoutGoals(1) != g.ShootoutGoals(2)) {
    const int leader = g.ShootoutGoals(1) > g.ShootoutGoals(2) ? 1 : 2;
    g.GoalieWinSlot = g.GoalieSlot(leader);
    g.GoalieLossSlot = g.GoalieSlot(Other(leader));
  } else {
    g.GoalieWinSlot = g.GoalieLossSlot = 0;
  }

  const auto& rules = league::Rules();
  const int rounds = (league::Program().PlayoffGame == "Y"sv ? rules.PlayoffShootout : rules.Shootout) + 2;
  const int left = std::max(rounds - g.ShootoutRound, 0);
  // After a side 1 attempt the home side still has its reply in this round, hence one more.
  const int leftVisitors = left, leftHome = left + (side == 1 ? 1 : 0);
  // The shootout ends once one side can't catch up. With no rounds left, a one-goal lead by side 1
  // still waits for the home reply, since 0 + 1 < 1 is false; after that reply any lead ends it.
  const bool over = g.ShootoutGoals(1) + leftVisitors < g.ShootoutGoals(2) ||
                    g.ShootoutGoals(2) + leftHome < g.ShootoutGoals(1);
  g.GameOver = over ? "Y" : "N";

  DesShootOut();
  // The closing texts go in after the attempt's narration and before ShowResult, so both are shown
  // together before EndGame runs.
  if (over) GameOverTexts();
  ShowResult();
  if (over) {
    EndGame();
    return;
  }
  if (side == 1) {
    g.PuckSide = 2;
  } else {
    g.PuckSide = 1;
    // A round is complete only when side 2 has shot.
    g.ShootoutRound = std::min(g.ShootoutRound + 1, 50);
  }
  // The side that shot defends the next attempt: the box names it so.
  g.OtherSide = Other(g.PuckSide);
  LetShootersGoAgainWhenAllHaveShot(g.PuckSide);
  g.TurnSide = g.PuckSide;  // the next shooter's side
  SetPlayBox();
  if (g.NoDisplay != 1) Screen().Refresh();
}

// Narrates both kinds of attempt. The caller must have set PlayResult already: goal or no goal is
// read from it, and the dice here choose just the wording, the kind of shot and the way a failed
// one ends.
void DesShootOut() {
  GameState& g = Game();
  const int side = g.PuckSide;
  if (!IsSide(side) || !IsSlot(g.ShooterSlot)) return;
  // The state alone tells the two kinds apart, so the penalty shot command must not move on to the
  // faceoff state until this has run.
  const bool penaltyShot = g.IceState == "PENALTY-SHOT"sv;
  const auto& shooter = Player(side, g.ShooterSlot);
  const int rating = shooter.PenaltyShotRating;
  // Held by reference, so a change to the field during the narration shows in the lines that
  // follow.
  const std::string& name = g.ActorName;
  const int goalieSlot = g.OnIce(6, Other(side));
  const std::string goalie = IsSlot(goalieSlot) ? ShortName(Other(side), goalieSlot) : "";

  // The save and goal lines name this attempt's goalie and its own save.
  g.GoalieName = goalie;
  g.SaveDestination = "SHOOTOUT-SAVE";

  EraseVideoSteps();
  g.PeriodRecapPending = 0;
  BuildEventLogLine();
  for (int k = 1; k <= 31; ++k) g.PlayTextSide(k) = side;
  AddLine(name + " will shoot against " + goalie, side);

  const int remark = league::RandomInt(10);
  // Four rolls in ten allow a remark, and ratings from 2 to 7 get none even then.
  if (remark < 5) {
    if (rating >= 9) {
      const int k = league::RandomInt(10);
      const std::string texts[] = {"he can score", "a dangerous scorer", "definitely a threat to score",
                                   goalie + " will be very happy with a save", name + " is a great scorer",
                                   "he's an excellent scorer"};
      // Rolls 1 to 6 pick from the six texts; 7 to 10 take the fallback, which keeps the index
      // inside the array.
      AddLine(k <= 6 ? texts[k - 1] : "he's a great scorer", side);
    } else if (rating == 8) {
      AddLine("he's a good scorer", side);
    } else if (rating <= 1) {
      const int k = league::RandomInt(10);
      AddLine(k == 1   ? "nobody expects a goal here"
              : k == 2 ? name + " doesn't usually do this"
              : k == 3 ? "not known for his scoring ability"
                       : "not much of a scorer",
              side);
    }
  }

  const int approach = league::RandomInt(150);
  std::string text = approach < 10    ? "he has it on his stick"
                     : approach < 20  ? "skates over the line"
                     : approach < 30  ? "skates out wide"
                     : approach < 40  ? "here we go!"
                     : approach < 50  ? "he skates in on net"
                     : approach < 60  ? "he starts in"
                     : approach < 65  ? "the crowd is on its feet"
                     : approach < 80  ? "circles and starts in"
                     : approach < 90  ? "in skates " + name
                     : approach < 100 ? name + " " + PhraseOf(115)
                     : approach < 110 ? name + " glides in on net"
                                      : "he skates in";
  AddLine(text, side);

  const int dekeRoll = league::RandomInt(1000);
  // A rating of 5 makes the bar 400, so about four attempts in ten are dekes; a rating of 9 makes
  // it 640.
  std::string kind = dekeRoll < rating * 60 + 100 ? "DEKESHOOT" : "WRIST";
  const int slapRoll = league::RandomInt(25);
  // Replaces either choice above. With ratings of 10 outside and 12 inside, rolls 1 to 9 of 25
  // give a slapshot.
  if (shooter.ScoringOutsideRating < shooter.ScoringInsideRating && slapRoll < shooter.ScoringOutsideRating)
    kind = "SLAPSHOT";

  if (g.PlayFlagD == 0) {
    const int deke = league::RandomInt(35);
    if (deke < 5) AddLine("makes a move", side);
    else if (deke < 10) AddLine(PhraseOf(110), side);
    else if (deke < 15) AddLine("moves it to his backhand", side);
    else if (deke < 20) AddLine("to his forehand", side);
    else if (deke < 25) AddLine("fakes a shot", side);
    else {
      AddLine(PhraseOf(105), side);
      // Rolls 25 and 26 add a second deke; 27 to 35 leave it at one.
      if (deke < 27) AddLine("dekes again!", side);
    }
  }

  const bool noShot = g.PlayResult == "NO-SHOT"sv;
  if (noShot) {
    const int fall = league::RandomInt(2);
    AddLine(fall == 1 ? name + " lost the puck!" : name + " slipped and fell!", side);
    AddLine("he won't get a shot off", side);
    // This kind matches none of the shot branches below, so no shot line or sound follows.
    kind = "NO-SHOT";
  } else {
    RecordVideoStep();
    MarkShootoutStep(penaltyShot);
  }
  const int step = g.VideoStep;  // 0: the attempt has no video step

  if (kind == "WRIST"sv) {
    g.ShotKind = "WRIST";
    const int k = league::RandomInt(100);
    AddLine(PhraseOf(k < 30 ? 29 : k < 50 ? 24 : 33), side);
    // The sound belongs to the line just added, so it is set after AddLine has moved the count.
    g.StepSound(g.PlayTextCount) = 7;
  } else if (kind == "DEKESHOOT"sv) {
    // A deke has no shot word of its own: no earlier play's word is told.
    g.ShotKind.clear();
    const int k = league::RandomInt(10);
    if (k == 2) AddLine(PhraseOf(24) + " " + name, side);
    else if (k == 1 || (k >= 3 && k <= 6)) AddLine(PhraseOf(k == 1 ? 24 : k == 3 ? 29 : k == 4 ? 30 : k == 5 ? 33 : 34), side);
    else AddLine("he shoots", side);
    g.StepSound(g.PlayTextCount) = 5;
  } else if (kind == "SLAPSHOT"sv) {
    g.ShotKind = "DEFLECTION";
    const int k = league::RandomInt(100);
    AddLine(PhraseOf(k < 30 ? 32 : k < 50 ? 31 : 32), side);
    g.StepSound(g.PlayTextCount) = 5;
  }

  const bool goal = g.PlayResult == "SHOOTOUT-GOAL"sv || g.PlayResult == "GOAL"sv;
  if (!noShot) {
    // A null argument leaves that field as it is, and an attempt without a valid video step is
    // skipped.
    auto video = [&](const char* result, const char* text) {
      if (step < 1 || step > MaxVideoStep) return;
      if (result) g.StepResult(step) = result;
      if (text) g.VideoStepText(step) = text;
    };
    // MISS is the starting value; a goal or a save overwrites it, while posts and wide shots keep
    // it.
    video("MISS", nullptr);
    if (goal) {
      AddLine(name + " scores!", side);
      video("GOAL", nullptr);
    } else {
      // One roll serves both the log and the spoken line: 30 logs a missed net and also takes the
      // first post branch. From 240 up nothing is logged here and the save is told.
      const int r = league::RandomInt(1000);
      if (r < 200) AppendPbpLine(name + (penaltyShot ? " missed the net on penalty shot" : " missed the net"));
      else if (r < 235) AppendPbpLine(name + (penaltyShot ? " penalty shot poke checked" : " shot poke checked"));
      else if (r < 240) AppendPbpLine(name + (penaltyShot ? " no shot on penalty shot" : " no shot"));
      if (r < 40) {
        AddLine(PhraseOf(42), side);
        g.StepSound(g.PlayTextCount) = 21;
        video(nullptr, "POST");
      } else if (r < 60) {
        AddLine(PhraseOf(43), side);
        g.StepSound(g.PlayTextCount) = 21;
        video(nullptr, "CROSS");
      } else if (r < 160) AddLine("he missed the net!", side);
      else if (r < 180) AddLine("just wide!", side);
      else if (r < 230) AddLine("missed the net!", side);
      else {
        // The save line takes the shot line's place.
        if (g.PlayTextCount > 0) --g.PlayTextCount;
        DescribeShotAndSave();
        video("SAVE", nullptr);
      }
    }
  }
  // The crowd reacts to every attempt, at full loudness.
  SetCrowdReaction();
  if (goal && rating < 2) {
    const int surprise = league::RandomInt(2);
    if (surprise == 1) AddLine("nobody expected that!", side);
  }
  if (penaltyShot) {
    // The penalty shot's own line in the penalty summary.
    SpokenEventTime();
    // Five leading spaces and a cut to the last five characters align the time to the right:
    // "4:07" becomes " 4:07".
    const std::string time = "     " + g.PlayClockText;
    const std::string outcome = goal                        ? " scores on penalty shot"
                                : g.PlayResult == "SAVE"sv ? " penalty shot saved by " + goalie
                                                            : "(no shot)";
    incident::AddSummaryLine(SignForm(g.Period) + " " + time.substr(time.size() - 5) + " " +
                             Fit(TrimmedTeamAbbrev(side), 3) + " " + name + outcome);
  }
}

// Settles a penalty shot in one go: result, statistics, narration, then the next faceoff. Unlike a
// shootout goal, a goal here counts in the ordinary score, the period score and the shooter's
// goals.
void PenaltyShotCommandClicked() {
  GameState& g = Game();
  if (Client()) {
    SendWord("PENALTY-SHOT");
    return;
  }
  const int side = g.PuckSide, defending = Other(side);
  if (!IsSide(side) || !IsSlot(g.ShooterSlot)) return;
  const int goalie = g.OnIce(6, defending);
  BuildEventLogLine();
  const double goalieRating = IsSlot(goalie) ? Player(defending, goalie).GoalieRating : 0;
  // The same formula and limits as in the shootout, without its late-round adjustments.
  g.PenaltyShotChance = std::clamp(
      (Player(side, g.ShooterSlot).PenaltyShotRating - 6.2) * 45 + 300 + (6.5 - goalieRating / 10) * 20, 100.0, 600.0);
  g.PlayResult = "SAVE";
  const int roll = league::RandomInt(1000);
  if (roll <= g.PenaltyShotChance) g.PlayResult = "GOAL";
  const int slip = league::RandomInt(100);
  // Drawn last so that it can replace a goal as well as a save, one time in a hundred.
  if (slip == 1) g.PlayResult = "NO-SHOT";

  ClearPlayText();
  g.PlaySeconds = 0;
  SpokenEventTime();
  char clock[8];
  std::snprintf(clock, sizeof clock, "%5s", g.PlayClockText.substr(0, 5).c_str());
  const std::string stamp = SignForm(g.Period) + " " + clock;
  const int summary = g.PenaltySummaryCount;
  // The stamp goes in front of the summary line the count points at. This is done before
  // DesShootOut adds the shot's own line.
  if (summary >= 1 && summary < static_cast<int>(g.PenaltySummaryLines.size()))
    g.PenaltySummaryLines[static_cast<std::size_t>(summary)] =
        stamp + " " + g.PenaltySummaryLines[static_cast<std::size_t>(summary)];

  const int period = std::clamp(g.Period, 0, 20);
  // A NO-SHOT skips this whole block, so neither the attempt nor a shot faced is counted.
  if (g.PlayResult == "SAVE"sv || g.PlayResult == "GOAL"sv) {
    const bool goal = g.PlayResult == "GOAL"sv;
    ++g.ShotsOnGoal(side);
    ++g.PeriodShots(side, period);
    if (goal) {
      ++g.Goals(side);
      ++g.PeriodGoals(side, period);
    }
    ForGameSets([&](int set) {
      auto& s = Stats(side, g.ShooterSlot, set);
      Bump(s.PenaltyShotAttempts);
      Bump(s.ShotsOnGoal);
      if (goal) {
        Bump(s.PenaltyShotGoals);
        Bump(s.Goals);
      }
      // Leaves only this pass of the lambda; the shooter's figures for the set are already booked.
      if (!IsSlot(goalie)) return;
      auto& gs = Stats(defending, goalie, set);
      Bump(gs.PenaltyShotsFaced);
      if (goal) {
        Bump(gs.GoalsAgainst);
        Bump(gs.PenaltyShotGoalsAgainst);
      } else {
        Bump(gs.Saves);
      }
    });
    // The goalie's run of saves, in his record and in this game: a goal ends it.
    if (IsSlot(goalie)) {
      auto& record = Player(defending, goalie).SaveStreak;
      if (goal) {
        record = 0;
        g.SaveStreak(defending, goalie) = 0;
      } else {
        Bump(record);
        BumpInt(g.SaveStreak(defending, goalie));
      }
    }
    if (goal) Bump(ScoringTeam(side).GoalsPenaltyShot(league::StatSetGame));
    if (goal) {
      // The score has been raised above, so it is now this goal's own number: the first goal goes
      // to entry 1.
      if (g.Goals(side) <= 99) g.GoalScorers(side, g.Goals(side)) = g.ShooterSlot;
      league::Program().CurrentTeam = league::Program().GameTeam.at(static_cast<std::size_t>(side));
      const auto& p = Player(side, g.ShooterSlot);
      g.ScoringSummaryLines.push_back(stamp + "  PN  " + Fit(TrimmedTeamAbbrev(side), 3) + " " + Trim(p.FirstName.str()) +
                                      " " + Trim(p.LastName.str()) + "(" +
                                      std::to_string(Stats(side, g.ShooterSlot, league::StatSetReplay).Goals) +
                                      ") - Penalty Shot");
      g.ScoringSummaryCount = static_cast<int>(g.ScoringSummaryLines.size());
    }
  }
  DesShootOut();
  const bool over = g.GameOver == "Y"sv;
  if (over) GameOverTexts();
  ShowResult();
  if (over) {
    EndGame();
    return;
  }
  // A goal brings a faceoff at centre. A save or a lost puck gives one in the defending zone: with
  // side 2 defending, FACEOFF-DEFENSE-2-1.
  g.IceState = g.PlayResult == "GOAL"sv ? "FACEOFF-CENTER-1" : "FACEOFF-DEFENSE-" + std::to_string(defending) + "-1";
  // The visitors change first at every faceoff, so its first box is theirs
  // as after any play; the shooter's sides would hand a home shooter that
  // box and leave both sides 2 once the visitors have changed.
  g.PuckSide = 1;
  g.OtherSide = 2;
  SetPlayBox();
}

}  // namespace engine
