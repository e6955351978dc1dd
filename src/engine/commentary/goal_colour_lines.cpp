// The colour commentary after a goal: how it was scored, the announcer's
// calls, the power play, the overtime winner, goal counts and the score.
#include "engine/commentary/commentary.h"
#include "engine/game_state.h"
#include "league/dice.h"
#include "league/program_state.h"
#include "league/rules_file.h"
#include "teams/team_slots.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

// Adds the commentary that follows a goal. DescribeScoringChance drives it: it settles ShotKind in
// steps where a later one overrides an earlier, may shout a catchphrase or the scorer's name, and
// hands over to KindLines, which picks the routine for that kind. Power play, overtime, goal count
// and score lines come after. The routines share the game state and the play text, and HighOrLow
// reads back over lines already written, so the shot must be told first. The goal counts are read
// as they stood before this goal, so this has to run before they are raised.
int Roll(int n) { return league::RandomInt(n); }

// Looks the record up from PuckSide and ShooterSlot at the moment of the call, so both must still
// point at the scorer.
const league::PlayerRecord& Scorer() { return teams::Slots().GamePlayers(Game().PuckSide, Game().ShooterSlot); }

std::string FullName(const league::PlayerRecord& p) {
  return league::TrimText(p.FirstName.view()) + " " + league::TrimText(p.LastName.view());
}

std::string CornerPhrase() {
  // Gives phrase 167 to 172, a range that includes the four phrases HighOrLow picks itself. A
  // second draw inside RandomPhrase then chooses the variant.
  const int phrase = 166 + Roll(6);
  return RandomPhrase(phrase);
}

bool EndsWith(const std::string& line, const char* tail) {
  // Only the line is trimmed, so trailing blanks do not hide a match. The size test comes first
  // because the subtraction would wrap round on a line shorter than the tail. Case matters.
  const std::string t = league::Trim(line);
  const std::string w = tail;
  return t.size() >= w.size() && t.compare(t.size() - w.size(), w.size(), w) == 0;
}

// Looks back at how the shot was told and says high or low.
void HighOrLow(bool oneTimer) {
  GameState& g = Game();
  const int n = g.PlayTextCount;
  if (n <= 2) return;
  const std::string& goalie = g.GoalieName;
  const std::string a = LineText(n - 1), b = LineText(n - 2);
  if (EndsWith(a, "high") || EndsWith(b, "high")) {
    SetPlayLineOf({goalie, " got beat ", RandomPhrase(168)});
    if (Roll(2) == 1)
      SetPlayLine(oneTimer ? goalie + " got beat high on the one-timer" : goalie + " got beat " + RandomPhrase(170));
  }
  // Tested after "high" and not as an alternative to it, so when one of the two lines ends in each
  // word, the low wording is the one that stays.
  if (EndsWith(a, "low") || EndsWith(b, "low")) {
    SetPlayLineOf({goalie, " got beat ", RandomPhrase(169)});
    if (Roll(2) == 1)
      SetPlayLine(oneTimer ? goalie + " got beat low on the one-timer" : goalie + " got beat " + RandomPhrase(171));
  }
}

// Always adds two lines that belong together, the second finishing the sentence of the first.
void GotAPiece(const std::string& what) {
  AppendPlayLineOf({Game().GoalieName, " got a piece of ", what});
  AppendPlayLine("but couldn't keep it out!");
}

void DeflectionLines(const std::string& scorer) {
  const GameState& g = Game();
  const std::string& a = g.Assist1Name;
  const int r = Roll(8);
  if (r == 1)
    AppendPlayLineOf({"what a deflection by ", scorer, "!"});
  else if (r == 2)
    AppendPlayLineOf({"amazing redirection by ", scorer});
  else if (r == 3) {
    // Without an assist there is no passer to credit, so the wording leaves the name out; roll 6
    // below makes the same choice.
    if (g.Assist1Slot == 0)
      AppendPlayLine("great set up on the shot");
    else {
      AppendPlayLineOf({a, " set up that deflection"});
      AppendPlayLine("with a great point shot");
    }
  } else if (r == 4)
    AppendPlayLineOf({g.GoalieName, " was caught out of position"});
  else if (r == 5)
    AppendPlayLine("redirected to the back of the net!");
  else if (r == 6)
    AppendPlayLine(g.Assist1Slot == 0 ? "great set up on the shot" : "great set up on the shot by " + a);
  else
    AppendPlayLineOf({scorer, " scores a deflection goal!"});
  // One time in 3 a remark on the goalie's chances follows, whichever line was drawn above, so a
  // deflection gives from one to four lines.
  if (Roll(3) == 1) {
    const int k = Roll(4);
    if (k == 1)
      GotAPiece("it");
    else if (k == 2)
      AppendPlayLine("no chance to stop that one!");
    else if (k == 3)
      AppendPlayLineOf({"no chance for ", g.GoalieName});
    else
      AppendPlayLineOf({"and ", g.GoalieName, " didn't have a chance!"});
  }
}

// Whatever the roll, the line names the first assister. DescribeScoringChance sets "GREATPASS"
// only when Assist1Slot is not 0 and Assist1Name is not empty, and any other place that sets the
// kind has to keep to that.
void GreatPassLines(const std::string& scorer) {
  const std::string& a = Game().Assist1Name;
  const int r = Roll(10);
  switch (r) {
    case 1:
      AppendPlayLineOf({a, " fed him a great pass!"});
      break;
    case 2:
      AppendPlayLineOf({"what a pass from ", a});
      break;
    case 3:
      AppendPlayLineOf({a, " set up that goal with a great pass!"});
      break;
    case 4:
      AppendPlayLineOf({a, " fed a saucer pass through"});
      break;
    case 5:
      AppendPlayLineOf({a, " made that happen!"});
      break;
    case 6:
      AppendPlayLineOf({a, " to ", scorer, " for the score!"});
      break;
    case 7:
      AppendPlayLineOf({scorer, " on a great pass from ", a});
      break;
    case 8:
      AppendPlayLineOf({"what a pass by ", a, "!"});
      break;
    default:
      AppendPlayLineOf({"on a great pass by ", a});
      break;
  }
}

void SlapLines(const std::string& scorer) {
  const std::string& goalie = Game().GoalieName;
  const int r = Roll(10);
  switch (r) {
    case 1:
      AppendPlayLineOf({scorer, " beat him cleanly with the slap shot"});
      break;
    case 2:
      AppendPlayLineOf({scorer, " hits the back of the net!"});
      break;
    case 3:
      AppendPlayLine("that was a rocket!");
      break;
    case 4:
      AppendPlayLineOf({goalie, " never even saw that one!"});
      break;
    case 5:
      AppendPlayLineOf({CornerPhrase(), " on the slap shot!"});
      break;
    case 6:
      AppendPlayLineOf({goalie, " got beat ", CornerPhrase()});
      // May replace the line just appended, when the shot was told as high or low.
      HighOrLow(false);
      break;
    case 7:
      GotAPiece("that slap shot");
      break;
    case 8:
      AppendPlayLineOf({"just ripped it by ", goalie, "!"});
      break;
    case 9:
      AppendPlayLineOf({goalie, " should have had it"});
      AppendPlayLine("but he never saw it!");
      break;
    default:
      AppendPlayLineOf({scorer, " ripped a slap shot by him!"});
      break;
  }
  // Both rolls are drawn before the test, so the number of draws does not depend on the rating. A
  // rating of 3 beats rolls 1 and 2, which gives 2/5 times 1/2, or 1 time in 5; a rating of 1
  // never gets the line, and from 6 up it comes half the time.
  const int r2 = Roll(2);
  const int r5 = Roll(5);
  if (r2 == 1 && Scorer().ScoringOutsideRating > r5) AppendPlayLine("what a shot!");
}

void OneTimerLines(const std::string& scorer) {
  const GameState& g = Game();
  const std::string& goalie = g.GoalieName;
  // The shot remark here and the assist remark below are drawn independently, so a one-timer may
  // get either, both or neither. With an assist, nothing is said 2/3 times 1/2, or 1 time in 3.
  if (Roll(3) == 1) {
    // Roll 4 has no branch of its own and joins 8, 9 and 10 in the last one, which therefore has 4
    // chances in 10.
    const int r = Roll(10);
    if (r == 1)
      AppendPlayLineOf({"the one-timer caught ", goalie, " out of position"});
    else if (r == 2)
      AppendPlayLineOf({goalie, " couldn't make the adjustment"});
    else if (r == 3)
      AppendPlayLine("he got all of that one-timer!");
    else if (r == 5) {
      AppendPlayLineOf({CornerPhrase(), " on the one-timer!"});
      HighOrLow(true);
    } else if (r == 6) {
      AppendPlayLineOf({goalie, " got beat ", CornerPhrase()});
      HighOrLow(true);
    } else if (r == 7)
      GotAPiece("that one-timer");
    else
      AppendPlayLineOf({scorer, " beat him with a one-timer"});
  }
  const int setUp = Roll(2);
  // Both the slot and the name are checked, since four of the five wordings are built from the
  // name.
  if (!g.Assist1Name.empty() && g.Assist1Slot != 0 && setUp == 1) {
    const std::string& a = g.Assist1Name;
    const int r = Roll(5);
    AppendPlayLine(r == 1   ? "set up nicely by " + a
                   : r == 2 ? "nice set up by " + a
                   : r == 3 ? "a good pass set up the one timer"
                   : r == 4 ? a + " set him up with a nice pass"
                            : "on the pass from " + a);
  }
}

void ReboundLines(const std::string& scorer) {
  const GameState& g = Game();
  const std::string& goalie = g.GoalieName;
  const int r = Roll(10);
  switch (r) {
    case 1:
      AppendPlayLineOf({"an easy goal for ", scorer, "!"});
      break;
    case 2:
      AppendPlayLineOf({scorer, " was in perfect position for the rebound!"});
      break;
    case 3:
      // Uses ActorName and not the scorer argument, so this line keeps that name even when the
      // full name was drawn for the other lines.
      AppendPlayLineOf({g.ActorName, " bangs home the rebound!"});
      break;
    case 4:
      AppendPlayLineOf({scorer, " shot it into an open net!"});
      break;
    case 5:
      AppendPlayLineOf({goalie, " was way out of position"});
      AppendPlayLine("and didn't have a chance on the rebound!");
      break;
    case 6:
      AppendPlayLineOf({"nice desperation attempt by ", goalie});
      AppendPlayLine("but he couldn't make the save!");
      break;
    case 7:
      AppendPlayLineOf({"that was a bad rebound allowed by ", goalie});
      AppendPlayLine("and it resulted in a goal!");
      break;
    case 8:
      // The inner roll makes the batted puck rare: 1/10 times 1/50, or 1 rebound goal in 500.
      AppendPlayLine(Roll(50) == 1 ? scorer + " batted the puck out of the air!" : "what an effort by " + scorer + "!");
      break;
    case 9:
      AppendPlayLine("that was a scrum in front");
      AppendPlayLineOf({"and ", scorer, " put it in the net!"});
      break;
    default:
      AppendPlayLineOf({scorer, " scores on a rebound!"});
      break;
  }
}

void KindLines(const std::string& scorer) {
  const GameState& g = Game();
  const std::string& kind = g.ShotKind;
  // An empty-net goal gets no line here; the general lines at the end, one of which says the
  // goalie got beat, are not reached.
  if (kind == "EMPTY-NET"sv) return;
  if (kind == "DEFLECTION"sv) return DeflectionLines(scorer);
  if (kind == "GREATPASS"sv) return GreatPassLines(scorer);
  if (kind == "SLAP"sv) return SlapLines(scorer);
  if (kind == "BADDEFENSE"sv) {
    const int r = Roll(10);
    if (r <= 3) {
      AppendPlayLine("the defense fell apart on that play");
      AppendPlayLine("and it resulted in a goal");
    } else {
      // Roll 4 falls to the last wording together with 7 to 10, so that one has 5 chances in 10.
      AppendPlayLine(r == 5   ? "poor defense leads to an easy goal"
                     : r == 6 ? "caught the defense out of position"
                              : "poor defense led to that goal");
    }
    return;
  }
  if (kind == "BREAKAWAY"sv) return AppendPlayLine("a breakaway goal!");
  if (kind == "RUSH"sv)
    return AppendPlayLine(Roll(2) == 1 ? g.GoalieName + " didn't have a chance!" : "a goal on the odd-man rush!");
  if (kind == "ONETIMER"sv) return OneTimerLines(scorer);
  if (kind == "REBOUND"sv) return ReboundLines(scorer);
  // Any other kind, a cleared one included, ends here. The empty line is opened first because
  // SetPlayLineOf and HighOrLow rewrite the last line; rolls 7 to 10 take it back, so 4 times in
  // 10 nothing is added.
  AppendPlayLine("");
  const int r = Roll(10);
  if (r <= 4) {
    SetPlayLineOf({g.GoalieName, " got beat ", CornerPhrase(), "!"});
    HighOrLow(false);
  } else if (r <= 6) {
    SetPlayLineOf({"great goal by ", scorer, "!"});
  } else {
    TakeBackLine();
  }
}

bool AssisterNamed() {
  const GameState& g = Game();
  // With no assist the slot is 0 and the name empty, so the answer says nothing about an assister
  // then; the caller tests Assist1Slot itself before acting on it.
  const std::string name = ShortNameOf(g.PuckSide, g.Assist1Slot);
  return NamedInLines(name, 1, g.PlayTextCount);
}

}  // namespace

void DescribeScoringChance() {
  GameState& g = Game();
  // Done before the early return below, so the kind is cleared for a "PENETRATE" call even when no
  // commentary follows.
  if (g.PlayCall == "PENETRATE"sv) g.ShotKind.clear();
  if (g.PlayResult == "CLEAR-GOAL"sv) return;
  if (AssisterNamed()) {
    const int r8 = Roll(8);
    const int r3 = Roll(3);
    // PlayStep may lie outside the table, and the range check turns that into spot 0, which passes
    // the test below like any spot but 5.
    const int spot = g.AttackerSpot.InRange(g.PlayStep) ? g.AttackerSpot[g.PlayStep] : 0;
    const int passing = g.Assist1Slot > 0 ? teams::Slots().GamePlayers(g.PuckSide, g.Assist1Slot).PassingRating : 0;
    // A good passer turns the goal into a pass story: a rating of 5 beats rolls 1 to 4 of 8, and
    // with the 1 in 3 roll that makes 1 time in 6. A deflection keeps its own kind.
    if (spot != 5 && g.Assist1Slot != 0 && passing > r8 && r3 == 1 && g.ShotKind != "DEFLECTION"sv &&
        !g.Assist1Name.empty())
      g.ShotKind = "GREATPASS";
    const int r5 = Roll(5);
    // A rush gets a second chance, 1 in 5, without regard to the passing rating. If the test above
    // already changed the kind, this one cannot match.
    if (g.ShotKind == "RUSH"sv && g.Assist1Slot != 0 && !g.Assist1Name.empty() && r5 == 1) g.ShotKind = "GREATPASS";
  }
  // Replaces whatever kind was settled so far. Rebound and then empty net can still override it
  // below, so the order of these assignments is the order of precedence.
  if (Roll(25) == 1) g.ShotKind = "BADDEFENSE";
  const bool home = g.PuckSide == 2;
  const int catchRoll = Roll(25);
  // Only for goals by side 2, and only when the score before this goal was less than three apart.
  // The roll is drawn above in any case, so a goal by the other side uses it up as well.
  if (home && std::abs(g.Goals[1] - g.Goals[2]) < 3 && catchRoll == 1) {
    if (Roll(2) == 1)
      ShoutCatchphraseA();
    else
      ShoutCatchphraseB();
  }
  if (g.ReboundPass == 1) g.ShotKind = "REBOUND";
  const league::PlayerRecord& scorerRecord = Scorer();
  {
    const int r5 = Roll(5);
    // The full name, number and nickname are drawn separately, so one home goal may get all three
    // lines or none. The capitals come 1/5 times 1/10, or 1 home goal in 50.
    if (home && r5 == 1) {
      AppendPlayLineOf({FullName(scorerRecord), "!"});
      if (Roll(10) == 1) SetPlayLine(league::UpperCase(LastLine()));
    }
    const int r10 = Roll(10);
    const std::string number = league::TrimText(scorerRecord.UniformNumber.view());
    // A blank number or nickname in the record is skipped, which avoids a line with nothing but
    // the exclamation mark or an empty number.
    if (home && r10 == 1 && !number.empty()) AppendPlayLineOf({"number ", number, "!"});
    const int n5 = Roll(5);
    const std::string nickname = league::TrimText(scorerRecord.Nickname.view());
    if (home && n5 == 1 && !nickname.empty()) AppendPlayLineOf({nickname, "!"});
  }
  // Set last so that it wins over all the other kinds; it also keeps the power play line below
  // from being written.
  if (g.PlaySideTable[g.OtherSide] == 1) g.ShotKind = "EMPTY-NET";
  // Drawn once and passed on, so the goal count lines further down use the same form of the name
  // as the lines about the shot.
  const std::string scorer = Roll(10) == 1 ? FullName(scorerRecord) : g.ActorName;
  KindLines(scorer);

  const int ppRoll = Roll(5);
  if (g.SkatersOnIce[g.PuckSide] > g.SkatersOnIce[g.OtherSide] && g.GoalieOtLoss == 0 && ppRoll == 1 &&
      g.ShotKind != "REBOUND"sv && g.ShotKind != "EMPTY-NET"sv) {
    const int side = g.PlayAttackSide;
    AppendPlayLine(TeamName(side) + (Roll(10) == 1 ? " with the power play goal" : " scores on the power play"));
    // Rewrites the line just added, so the nickname replaces the team name and no second line
    // appears.
    if (Roll(7) == 1) SetPlayLineOf({TeamNickname(side), " with the power play goal"});
  }
  // After an overtime winner the function ends here whether or not the win line is written, so no
  // goal counts or score lines follow it.
  if (g.GoalieOtLoss == 1) {
    const league::RulesRecord& rules = league::Rules();
    // Playoff games have their own overtime setting, so the type must be taken from the field that
    // matches GameType.
    const int type = league::Program().GameType == "P"sv ? rules.PlayoffOvertimeType : rules.OvertimeType;
    if (type != 2) {
      const std::string city = TeamName(g.PuckSide);
      AppendPlayLine(Roll(10) <= 2 ? "for the " + city + " win!" : city + " wins!");
    }
    return;
  }
  // The count does not include this goal yet: 2 means this is the third, hence the hat trick, and
  // the other lines add 1. With 0 or 1 before, nothing is said.
  const int before = scorerRecord.SeasonStats[3].Goals;
  if (before == 2) {
    const int r = Roll(10);
    AppendPlayLine(r == 1   ? "that's a hat trick for " + scorer + "!"
                   : r == 2 ? "and the hats rain down!"
                   : r == 3 ? "it's raining hats!"
                   : r == 4 ? "three goals today for " + scorer + "!"
                            : "a hat trick for " + scorer + "!");
  } else if (before > 4) {
    AppendPlayLineOf({"what a game for ", scorer, "!"});
    AppendPlayLineOf({std::to_string(before + 1), " goals today!!"});
  } else if (before > 2) {
    AppendPlayLineOf({std::to_string(before + 1), " goals today for ", scorer, "!"});
  }
  if (league::Program().GameType != "E"sv) {
    const std::string n = std::to_string(scorerRecord.SeasonStats[2].Goals + 1);
    AppendPlayLineOf({"goal #", n, " on the year for ", scorer});
    // For a playoff game the same number is told as a playoff total, in place of the line just
    // written.
    if (league::Program().PlayoffGame == "Y"sv) SetPlayLineOf({"goal #", n, " of the playoffs for ", scorer});
  }
  // The scoring side's lead once this goal counts. From 2-3 down, d is 2 + 1 - 3 = 0 and the line
  // says the game is tied at 3; from 1-5 down it is -3, which may bring "way behind". A lead of
  // two or more, or a deficit of exactly two, gets no line.
  const int d = g.Goals[g.PuckSide] + 1 - g.Goals[g.OtherSide];
  if (d == 0)
    AppendPlayLineOf({"that ties the game at ", std::to_string(g.Goals[g.OtherSide])});
  else if (d == 1 && Roll(4) == 1)
    AppendPlayLine("that goal gives them the lead");
  else if (d == -1 && Roll(4) == 1)
    AppendPlayLine("it's a one goal game!");
  else if (d < -2 && Roll(3) == 1)
    AppendPlayLine("but they're still way behind");
}

void ShoutCatchphraseA() {
  static const char* const kLines[] = {"MA! The Meatloaf!",
                                       "make me a bicycle, clown!",
                                       "pay that man his money!",
                                       "wacka wacka!",
                                       "we landed on the moon!",
                                       "you're my boy, blue!",
                                       "we're gonna need a bigger boat!",
                                       "I'm never gonna dance again!",
                                       "come with me if you want to live!",
                                       "get off my lawn!",
                                       "I go to work like a doctor!",
                                       "ding, fries are done!",
                                       "look kids, it's Big Ben!",
                                       "my car just hit a water buffalo!",
                                       "iceberg, dead ahead!",
                                       "I can't believe it's not butter!"};
  // The roll must match the 16 entries of the table: a larger number would read past its end, and
  // a line added without raising it would never be picked.
  AppendPlayLine(kLines[Roll(16) - 1]);
}

void ShoutCatchphraseB() {
  // Each of the 13 rolls has its own case, the default being 13. Rolls 4, 7 and 13 add two lines
  // and the others one, so callers cannot count on a fixed number of lines.
  const int r = Roll(13);
  switch (r) {
    case 1:
      AppendPlayLine("scratch my back with a hacksaw!");
      break;
    case 2:
      AppendPlayLine("smoked him like a bad cigar!");
      break;
    case 3:
      AppendPlayLine("get that dog off my lawn mower!");
      break;
    case 4:
      AppendPlayLine("get in the fast lane grandma..");
      AppendPlayLine("the bingo game is ready to roll!");
      break;
    case 5:
      AppendPlayLine("go ahead, make my day!");
      break;
    case 6:
      AppendPlayLine("he beat him like a rented mule!");
      break;
    case 7:
      AppendPlayLineOf({Game().GoalieName, " doesn't know whether to cry.."});
      AppendPlayLine("or wind his watch!");
      break;
    case 8:
      AppendPlayLine("let's go hunt a moose on a harley!");
      break;
    case 9:
      AppendPlayLine("how much fried chicken can you eat!");
      break;
    case 10:
      AppendPlayLine("never teach a pig to sing!");
      break;
    case 11:
      AppendPlayLine("ten ho vykouril jako cigaretu!");
      break;
    case 12:
      AppendPlayLine("she wants to sell my monkey!");
      break;
    default:
      AppendPlayLine("ladies and gentlemen..");
      AppendPlayLine("Pelko has left the building");
      break;
  }
}

}  // namespace engine
