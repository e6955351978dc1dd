// Faceoffs: the takers, the draw with its narration, the game's opening
// lines, and the situation the first play after the draw starts from.
#include <string>

#include "engine/incidents/incident_support.h"
#include "engine/incidents/incidents.h"
#include "engine/engine.h"
#include "engine/screen_port.h"
#include "engine/state_words.h"
#include "league/game_plan.h"
#include "league/internet_game.h"
#include "league/playoff_file.h"
#include "league/rules_file.h"
#include "league/setup_file.h"

using namespace std::string_view_literals;

namespace engine {

using namespace incident;

namespace {

// An ice position without a valid slot rates 0, so callers can compare positions without checking
// first who stands there.
int TakerRating(int side, int position) {
  int slot = Game().OnIce(position, side);
  return ValidSlot(slot) ? Player(side, slot).FaceoffRating : 0;
}

// The better of positions 1 and 3. A tie goes to 1, and so does the case where neither place is
// filled, so the position returned may still hold no valid slot.
int WingTaker(int side) { return TakerRating(side, 3) > TakerRating(side, 1) ? 3 : 1; }

// The digit of a faceoff state that names a side or the centre spot.
int SpotDigit(const std::string& state) {
  // In FACEOFF-DEFENSE-1-2 and FACEOFF-NEUTRAL-1-2 the 17th character is the side, here 1.
  // FACEOFF-CENTER-2 has only 16 characters, so the cut leaves it whole and its last digit, 2,
  // comes back. A state ending in anything but a digit gives 0.
  const std::string_view head = std::string_view(state).substr(0, 17);
  if (head.empty() || head.back() < '0' || head.back() > '9') return 0;
  return head.back() - '0';
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string SpotText() {
  GameState& g = Game();
  const std::string& s = g.IceState;
  if (s == "FACEOFF-CENTER-2"sv) return "faceoff upcoming at center ice";
  if (s == "FACEOFF-DEFENSE-1-2"sv) return "faceoff in the " + City(1) + " zone";
  if (s == "FACEOFF-DEFENSE-2-2"sv) return "faceoff in the " + City(2) + " zone";
  if (s == "FACEOFF-NEUTRAL-1-2"sv || s == "FACEOFF-NEUTRAL-2-2"sv) return "faceoff in the neutral zone";
  return "";
}

// Side 1 stands first whoever wins the draw, as in "Smith(7) vs. Jones(5)". Both taker slots must
// be settled before this is called.
std::string MatchupText() {
  GameState& g = Game();
  std::string a = LastName(1, g.FaceoffTakerSlot[1]);
  std::string b = LastName(2, g.FaceoffTakerSlot[2]);
  return a + "(" + Num(Player(1, g.FaceoffTakerSlot[1]).FaceoffRating) + ")" + " vs. " + b + "(" +
         Num(Player(2, g.FaceoffTakerSlot[2]).FaceoffRating) + ")";
}

std::string PuckDropText() {
  int variant = D(20);
  std::string text = Phrase(159, variant);
  // Away from centre ice the linesman drops the puck, so that one phrase is replaced. The match is
  // on the whole trimmed text: a reworded phrase in the table would slip past it.
  if (!StartsWith(Game().IceState, "FACEOFF-CENTER") && league::Trim(text) == "The ref drops the puck"sv)
    text = "the linesman drops the puck";
  return text;
}

// True when at least one of the five skaters beats a random bar with his fight rating. A draw of
// 0.5 sets the bar at 2.5: a rating of 3 passes, 2 does not. The loop runs on after a hit and
// draws for empty places too, so a call uses five random numbers whatever the result; leaving
// early would shift each later roll of a seeded game.
bool Hot(int side) {
  GameState& g = Game();
  bool hot = false;
  for (int k = 1; k <= 5; ++k) {
    float r = league::RandomDraw();
    int slot = g.OnIce(k, side);
    if (ValidSlot(slot) && r * 3.0f + 1.0f < static_cast<float>(FightRating(side, slot))) hot = true;
  }
  return hot;
}

std::string CleanWin(const std::string& city, const std::string& taker) {
  // Eleven of the 113 rolls have a line of their own. The other 102, 8 among them, fall to the
  // plain "wins the faceoff".
  int w = D(113);
  switch (w) {
    case 1: return city + " " + Phrase(160, D(20));
    case 2: return city + " wins the draw cleanly";
    case 3: return city + " wins it cleanly";
    case 4: return city + " gets possession";
    case 5: return city + " " + Phrase(161, D(20));
    case 6: return city + " wins the draw";
    case 7: return taker + " " + Phrase(160, D(20));
    case 9: return taker + " controls the draw";
    case 10: return taker + " wins it cleanly";
    case 11: return taker + " wins it for " + city;
    case 12: return taker + " draws it back";
    default: return taker + " wins the faceoff";
  }
}

// Tells a contested draw: first a line for neither side, then one that gives the puck to the
// winner. It reads OtherSide, so the draw must already be decided.
void TiedUpDraw(const std::string& city, const std::string& taker) {
  GameState& g = Game();
  int t = D(5);
  AppendLine(t == 1 ? "tied up" : t == 2 ? "battling in the faceoff circle" : t == 3 ? "tied up in the faceoff circle"
             : t == 4 ? "still battling for possession" : "battling for possession",
             0);
  switch (D(8)) {
    case 1: AppendLine(city + " comes away with it"); break;
    case 2: AppendLine(city + " has it now"); break;
    case 3: AppendLine(city + " gets possession"); break;
    case 4: AppendLine(city + " gets the puck"); break;
    case 5: AppendLine(city + " wins it"); break;
    case 6: AppendLine(taker + " kicks it out"); break;
    // The loser's taker touches the puck first here, so the second line has to hand it back to the
    // winning city, or the text would contradict PuckSide.
    case 7:
      AppendLine(ShortName(g.OtherSide, g.FaceoffTakerSlot[g.OtherSide]) + " kicks it out", g.OtherSide);
      AppendLine("but " + city + " comes away with it");
      break;
    default: AppendLine(city + " wins the draw"); break;
  }
}

// Pads on the left, so "4:05" at width 5 becomes " 4:05". Text already as wide or wider keeps its
// first characters and loses the rest.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text.substr(0, width) : std::string(width - text.size(), ' ') + text;
}

// Lines 0..PlayTextLines of a text table. Most are empty by now: one pass
// over the lengths settles that before any line is cleared.
template <class Lines>
void ClearTextLines(Lines& lines) {
  static_assert(Lines::Low <= 0 && Lines::High == PlayTextLines);
  const auto first = lines.begin() + (0 - Lines::Low);
  std::size_t written = 0;
  // Counted, so that the scan unrolls.
  constexpr std::size_t kLines = PlayTextLines + 1;
#pragma GCC unroll 8
  for (std::size_t n = 0; n < kLines; ++n) written |= first[n].size();
  if (written != 0)
    for (auto line = first; line != lines.end(); ++line) line->clear();
}

// The per-line tables of the play text; with the text itself when asked.
void ClearPlayText(bool withText) {
  // Without the text, the lines and PlayTextCount both stay as they are; with it, both go
  // together, so the count always fits the lines left standing.
  GameState& g = Game();
  // Every per-line table spans lines 0..PlayTextLines: each is cleared whole.
  static_assert(decltype(g.PlayTextSide)::Low == 0 && decltype(g.PlayTextSide)::High == PlayTextLines);
  static_assert(decltype(g.PbpSideCodes)::Low == 0 && decltype(g.PbpSideCodes)::High == PlayTextLines);
  if (withText) ClearTextLines(g.PlayText);
  for (auto* table : {&g.PlayTextSide, &g.StepSound, &g.SlotFlagC, &g.SideValueB,
                      &g.FaceoffCueLines, &g.FaceoffCueSides})
    table->Fill(0);
  ClearTextLines(g.PbpSideCodes);
  // Sides 1 and 2 of every line, side 0 kept; the side varies fastest.
  using TableB = decltype(g.PlayerTableB);
  static_assert(TableB::Count1 == 3 && TableB::Count2 == PlayTextLines + 1);
  for (std::size_t i = 0; i < TableB::Count2; ++i)
    g.PlayerTableB.items[1 + TableB::Count1 * i] = g.PlayerTableB.items[2 + TableB::Count1 * i] = 0;
  if (withText) g.PlayTextCount = 0;
}

}  // namespace

// Position 2 takes the draw by default. A side with four skaters, or both sides at three, sends
// its better wing instead. A team whose game plan has FaceoffTaker 1 then overrides either choice
// with the best of positions 1 to 3.
void PickFaceoffTakers() {
  GameState& g = Game();
  g.FaceoffTakerPosition[1] = g.FaceoffTakerPosition[2] = 2;
  for (int s = 1; s <= 2; ++s) {
    if (g.SkatersOnIce[s] == 4 || (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3)) g.FaceoffTakerPosition[s] = WingTaker(s);
  }
  for (int s = 1; s <= 2; ++s) {
    int team = league::Program().GameTeam.at(static_cast<std::size_t>(s));
    if (league::GamePlans(team).FaceoffTaker != 1) continue;
    double best = 0;
    for (int k = 1; k <= 3; ++k) {
      int slot = g.OnIce(k, s);
      if (!ValidSlot(slot)) continue;
      const league::PlayerRecord& p = Player(s, slot);
      // The position flag only breaks near ties: a flag of 1 adds 0.1, so a 7 with it beats a 7
      // without it but still loses to an 8.
      double value = p.FaceoffRating + p.PositionFlags[2] / 10.0;
      // Strictly greater, so the lower position keeps a tie, and when nobody scores above 0 the
      // choice made in the first loop stands.
      if (value > best) {
        best = value;
        g.FaceoffTakerPosition[s] = k;
      }
    }
  }
}

// Decides the draw from start to finish: the takers' slots, a possible removal from the circle,
// the winning chances, the roll, the faceoff statistics, the narration and the flags for the play
// that follows. PickFaceoffTakers must have run, because the slots are looked up from the
// positions it chose.
void ResolveFaceoffDraw() {
  GameState& g = Game();
  const std::string& state = g.IceState;  // nothing the draw calls writes the ice state
  for (int s = 1; s <= 2; ++s) g.FaceoffTakerSlot[s] = g.OnIce(g.FaceoffTakerPosition[s], s);

  // All three dice are rolled before any condition is looked at, so a seeded game uses the same
  // number of rolls here whether or not a centre is removed.
  int side = D(2);
  int r = D(100);
  int q = D(50);
  int centre = g.OnIce(2, side);
  // Only at five against five, and only when the centre himself is the taker. Away from centre ice
  // the first roll decides, 8 in 100; at centre ice the second must also come up 1, which makes it
  // 8 in 5000.
  if (r <= 8 && g.SkatersOnIce[1] == 5 && g.SkatersOnIce[2] == 5 && ValidSlot(centre) &&
      g.FaceoffTakerSlot[side] == centre && (q == 1 || !WordStarts(state, "FACEOFF-CENTER"))) {
    AppendLine(ShortName(side, centre) + " is removed from the circle", 0);
    const int wing = WingTaker(side);
    g.FaceoffTakerSlot[side] = g.OnIce(wing, side);
    AppendLine(ShortName(side, g.FaceoffTakerSlot[side]) + " will take the draw", 0);
    AppendLine("..", 0);
    if (g.NoDisplay == 0) {
      // Each side has six markers in a row. For side 2 with wing 3, first is 6, and the captions
      // of markers 8 and 9 change places.
      const int first = (side - 1) * 6;
      Screen().SwapMarkerCaptions(first + 2, first + wing);
    }
  }

  double c[3] = {0, 0, 0};
  for (int s = 1; s <= 2; ++s) {
    int slot = g.FaceoffTakerSlot[s];
    int rating = ValidSlot(slot) ? Player(s, slot).FaceoffRating : 0;
    // A rating of 5 is worth 50 and each point moves it by 2.7: 8 gives 58.1, 2 gives 41.9. An
    // empty slot counts as rating 0 and gives 36.5.
    c[s] = (rating - 5) * 2.7 + 50;
  }
  const auto& control = league::Program().SideControl;
  for (int s = 1; s <= 2; ++s) {
    int o = Other(s);
    c[s] = c[s] - c[o] + 50;
    if (g.SkatersOnIce[s] > g.SkatersOnIce[o]) c[s] *= 1.05;
    if (g.SkatersOnIce[s] < g.SkatersOnIce[o]) c[s] *= 0.95;
    if (WordIs(control[s], "H") && WordIs(control[o], "C")) c[s] *= 1.1;
  }
  // Outside a defensive-zone faceoff this value stays, and DrawCallSide keeps what an earlier draw
  // left in it. RunFaceoff tests both, so it is the word COMPUTER that stops it from acting on the
  // old side.
  g.DrawCall = "COMPUTER";
  if (WordStarts(state, "FACEOFF-DEFENSE")) {
    // The side attacking in that zone: a draw in side 1's end belongs to side 2.
    g.DrawCallSide = SpotDigit(state) == 1 ? 2 : 1;
    int a = g.DrawCallSide;
    if (WordIs(control[a], "H")) {
      // A person's choice has a price: BALANCED adds 1 to the chance, while any other call takes
      // off 4.
      c[a] += WordIs(g.FaceoffCalls[a], "BALANCED") ? 1 : -4;
      g.DrawCall = g.FaceoffCalls[a];
    }
  }
  // The two chances need not add up to 100, so the die gets as many faces as their sum. With 55.5
  // and 50 the sum of 105.5 rounds to 106, and side 1 wins on 1 to 55. The lower limit of 1 keeps
  // the die valid should the sum fall to zero or below.
  int n = static_cast<int>(league::RoundHalfEven(c[1] + c[2]));
  int roll = D(std::max(n, 1));
  int winner = roll <= c[1] ? 1 : 2;
  // Set before the narration, which reads the winner and the loser from these two fields.
  g.PuckSide = winner;
  g.OtherSide = Other(winner);

  g.FaceoffsWon[winner] += 1;
  int won = g.FaceoffTakerSlot[winner];
  int lost = g.FaceoffTakerSlot[g.OtherSide];
  // Set 2 is the replay season and set 3 this game; both get the same entry, so that the two stay
  // in step.
  for (int set = 2; set <= 3; ++set) {
    if (ValidSlot(won)) AddCapped(Player(winner, won).SeasonStats[set].FaceoffsWon, 1);
    if (ValidSlot(lost)) AddCapped(Player(g.OtherSide, lost).SeasonStats[set].FaceoffsLost, 1);
  }
  NarrateFaceoff();

  // The last line the narration wrote, so this has to come after it.
  int line = std::clamp(g.PlayTextCount, 0, PlayTextLines);
  if ((WordIs(state, "FACEOFF-DEFENSE-1-2") && winner == 1) || (WordIs(state, "FACEOFF-DEFENSE-2-2") && winner == 2))
    g.PbpSideCodes[line] = "D";
  if ((WordIs(state, "FACEOFF-NEUTRAL-1-2") && winner == 1) || (WordIs(state, "FACEOFF-NEUTRAL-2-2") && winner == 2))
    g.PbpSideCodes[line] = "N";
  // The spot is kept apart because RunFaceoff overwrites IceState right after the draw and still
  // needs to know where it took place.
  g.FaceoffSpot = state;
  g.OffensiveZoneDraw = 0;
  // The winner took the draw in the other side's zone. The 999 replaces the 1 RunFaceoff stored
  // before calling here.
  if (((WordIs(state, "FACEOFF-DEFENSE-1-1") || WordIs(state, "FACEOFF-DEFENSE-1-2")) && winner == 2) ||
      ((WordIs(state, "FACEOFF-DEFENSE-2-1") || WordIs(state, "FACEOFF-DEFENSE-2-2")) && winner == 1)) {
    g.PlayFromFaceoff = 999;
    g.OffensiveZoneDraw = 1;
  }
}

// Writes the text of a draw already decided: optional scene-setting lines, then the win, then the
// cue marks for the line where the puck drops. Lines already there, such as the opener or a goalie
// change, stay in front.
void NarrateFaceoff() {
  GameState& g = Game();
  int w = g.PuckSide;
  std::string city = City(w);
  std::string taker = ShortName(w, g.FaceoffTakerSlot[w]);
  ClearPbpLines();
  AppendPbpLineOf({taker, " wins the faceoff for ", city});  // joined in the entry's kept buffer

  if (D(4) == 1) AppendLine(SpotText(), 0);
  int a3 = D(3);
  int a5 = D(5);
  int b3 = D(3);
  int b5 = D(5);
  // Both sides need more penalty minutes than a limit that grows with the period. In period 2 with
  // rolls of 3 and 5 the limit is 2 * 5 + 5 = 15, so 16 minutes are enough.
  bool chippy = g.PenaltyMinutes[1] > g.Period * (2 + a3) + a5 && g.PenaltyMinutes[2] > g.Period * (2 + b3) + b5;
  int c = D(3);
  int e = D(3);
  int f = D(3);
  if (chippy && (c == 1 || g.ClockSeconds == 1200) && std::abs(g.Goals[1] - g.Goals[2]) <= e && g.Period >= f &&
      g.Period <= 3) {
    // Side 2 is tested only when side 1 passed, so the random numbers used here are five or ten.
    if (Hot(1) && Hot(2)) {
      g.BadBlood = 1;
      g.AngryFaces = 1;
      g.TensionFlag = 1;
      int t = D(10);
      if (g.ClockSeconds == 1200)
        AppendLine(t == 1 ? "angry faces to start the period" : (t == 3 || t == 4) ? "chippy skaters take the ice"
                                                                                    : "tension on the ice to start the period");
      else
        AppendLine(t == 1 ? "angry faces for the faceoff" : (t == 3 || t == 4) ? "chippy skaters take the ice"
                                                                                : "tension on the ice");
    }
  }
  if (D(6) == 1) AppendLine(MatchupText(), 0);
  if (D(3) == 1) AppendLine(PuckDropText(), 0);
  // Opener and goalie lines count as text too, so this fallback speaks only when nothing at all
  // has been written yet.
  if (g.PlayTextCount == 0) {
    int t = D(10);
    AppendLine(t == 1 ? MatchupText() : t == 2 ? PuckDropText() : SpotText(), 0);
  }
  // The count now points at the last line before the winner is told, and that line gets the cue.
  int cue = std::clamp(g.PlayTextCount, 0, PlayTextLines);
  g.FaceoffCueLines[cue] = 1;
  g.FaceoffCueSides[cue] = w;

  if (D(10) <= 8)
    AppendLine(CleanWin(city, taker));
  else
    TiedUpDraw(city, taker);
  SetLastLineSide(w);
  AppendLine("..", w);

  bool cued = false;
  for (int i = 1; i <= std::min(g.PlayTextCount, PlayTextLines); ++i) cued = cued || g.FaceoffCueLines[i] == 1;
  if (!cued) {
    g.FaceoffCueLines[1] = 1;
    g.FaceoffCueSides[1] = w;
  }
  // One step fewer than the lines, held between 1 and 3: three lines give 2, seven give 3, a
  // single line gives 1.
  g.FaceoffCueSteps = std::clamp(g.PlayTextCount - 1, 1, 3);
}

// Appends the welcome, the two cities and, in a playoff game, where the series stands. The text
// must be cleared before the call, not after.
void WriteGameOpener() {
  const league::SetupRecord& setup = league::Settings().ProgramSetup;
  // The narrator reading the whole game on the screen opens it himself.
  if (setup.NarratorOn == 1 && setup.NarratorFullPbp == 1 && Game().NoDisplay == 0) return;
  std::string arena = league::TrimText(SideTeam(2).ArenaName.str());
  // A trimmed name shorter than five characters is treated as no arena name.
  if (arena.size() < 5) {
    AppendLine("welcome to tonight's game");
  } else {
    AppendLine("welcome to " + arena);
    AppendLine("for tonight's game");
  }
  const league::ProgramState& prog = league::Program();
  // Series and round index the bracket's tables below, so a number out of range turns the game
  // into an ordinary one for the opener.
  bool playoff = prog.PlayoffGame == "Y"sv && prog.PlayoffSeries >= 0 && prog.PlayoffSeries <= 15 &&
                 prog.PlayoffRound >= 0 && prog.PlayoffRound <= 5;
  int wa = 0, wb = 0, game = 0, need = 0, decider = 0;
  std::string cityA, cityB;
  if (playoff) {
    const league::PlayoffRecord& b = league::Playoffs().Bracket;
    wa = b.TeamAWins[prog.PlayoffSeries];
    wb = b.TeamBWins[prog.PlayoffSeries];
    auto cityOf = [](int team) {
      return league::IsTeamNumber(team) ? league::TrimText(league::Teams().LeagueTeams(team).City.str()) : std::string();
    };
    cityA = cityOf(b.TeamA[prog.PlayoffSeries]);
    cityB = cityOf(b.TeamB[prog.PlayoffSeries]);
    // At two wins to one this is game 4; with four wins needed, the deciding game is 2 * 4 - 1 =
    // 7.
    game = wa + wb + 1;
    need = b.WinsNeeded[prog.PlayoffRound];
    decider = 2 * need - 1;
    int d = D(10);
    std::string line = d <= 3 ? "for game " + Num(game) : d <= 6 ? "it's game " + Num(game) : "game " + Num(game);
    if (game == decider) line += "!";
    AppendLine(line);
  }
  AppendLine("between " + City(1) + " and " + " " + City(2));
  if (playoff) {
    if (prog.PlayoffRound == 4 && game == decider)
      AppendLine(D(10) <= 2 ? "the cup is on the line!" : "this one is for the championship!");
    bool leader = false;
    // A side one win from the series gets its own line: at 3-1 with four needed, the side with 3
    // leads into game 5. At 3-3 the game is the decider and neither is singled out.
    if (game < decider && wa != wb) {
      std::string l, o;
      if (wa == need - 1) {
        leader = true;
        l = cityA;
        o = cityB;
      } else if (wb == need - 1) {
        leader = true;
        l = cityB;
        o = cityA;
      }
      if (leader) {
        int d = D(10);
        AppendLine(d == 1 ? l + " can send " + o + " home" : d <= 4 ? l + " is one win from moving on"
                   : d <= 6 ? o + " is a loss away from elimination" : l + " can eliminate " + o);
      }
    }
    // The plain standing, for when no side was singled out: 2-1 reads as a lead, 3-3 as all tied.
    // Game 1 has no standing to tell.
    if (!leader && game > 1 && (wa == wb || game < decider)) {
      if (wa == wb)
        AppendLine("all tied at " + Num(wa));
      else if (wa > wb)
        AppendLine(cityA + " leads the series " + Num(wa) + "-" + Num(wb));
      else
        AppendLine(cityB + " leads the series " + Num(wb) + "-" + Num(wa));
    }
  }
  AppendLine("..");
}

// Runs a whole faceoff and leaves the game ready for the winner's first play: it clears the last
// play, writes the lines before the draw, has the draw resolved, then picks the shooter and the
// play call and logs the event. The order matters, since the draw reads IceState and the steps
// after it replace that state.
void RunFaceoff() {
  GameState& g = Game();
  g.PlayResultB.clear();
  g.ShooterSlot = 0;
  g.EngineWordA = 0;
  g.LingeringInjurySlot = 0;
  g.PuckDumpedIn = 0;
  g.BreakoutCallPending = 1;
  g.DelayedPenalty = 0;
  g.PlayStep = 0;
  g.PlayAfterFaceoff = 1;
  // The stoppage before the draw has had its incident check and the play box
  // its line change: only this draw's angry faces carry into the play.
  g.TensionFlag = 0;
  // The full clear takes the tables with the text: one pass, not two.
  if (WordIs(g.GameOver, "Y")) {
    // The finished game's text and its line count stay readable; only the tables beside them are
    // cleared, and no draw is taken.
    ClearPlayText(false);
    return;
  }
  ClearPlayText(true);
  // Only the very first draw finds period 1 with a full clock, 1200 seconds for a 20-minute
  // period.
  if (g.Period == 1 && g.ClockSeconds == league::Rules().PeriodMinutes * 60) WriteGameOpener();
  PickFaceoffTakers();
  g.CpuCallRequested = 0;
  g.PbpLineCount = 0;

  if (g.Period < league::Rules().RegulationPeriods && g.ClockSeconds < league::Rules().PeriodMinutes * 60) {
    for (int s = 1; s <= 2; ++s) {
      int goalie = g.OnIce(6, s);
      // Someone with time on the ice has been announced or started the game, so only a goalie at 0
      // is news.
      if (g.PlaySideTable[s] != 0 || !ValidSlot(goalie) || g.TimeOnIce(s, goalie) != 0) continue;
      AppendLine(ShortName(s, goalie) + " now in goal for " + City(s), s);
      g.GoalieChangeSpeech = City(s) + " goalie change , now in goal " + NumberClause(Player(s, goalie)) + " " +
                             FirstName(s, goalie) + " " + LastName(s, goalie) + " , ";
    }
  }
  g.PrevIceState = "FACEOFF";
  g.PlayStartIceState = g.IceState;
  // The play after the draw tells no breakout out of its own zone's faceoff.
  g.LastFaceoffState = g.IceState;
  g.ActorName.clear();
  g.ShooterSlot = 0;
  g.Assist1Slot = g.Assist2Slot = 0;
  // Must come before the draw, which may raise it to 999.
  g.PlayFromFaceoff = 1;

  ResolveFaceoffDraw();
  int winner = g.PuckSide;
  int loser = g.OtherSide;
  // Read from the kept spot, as IceState is about to change.
  int d = SpotDigit(g.FaceoffSpot);

  g.IceState = "DEFENSE-ZONE";
  const std::string& stopped = g.PlayResult;
  g.PlayFlagD =
      (g.PlaySideTable[loser] == 1 && g.FaceoffTable[loser] == 1 &&
       (WordIs(stopped, "GOAL") || WordIs(stopped, "SAVE") || WordIs(stopped, "MISS") || WordIs(stopped, "BLOCK")))
          ? 1
          : 0;
  PickShooter();
  PickAssistingPlayers();
  if (WordIs(g.PendingAction, "NONE") && g.NoDisplay == 0) BuildShooterCallList();
  // A person's called draw that worked: shooter and assists are picked again with DrawPlayWon set,
  // and the call list is rebuilt to match the new picks.
  if (winner == g.DrawCallSide && (WordIs(g.DrawCall, "DRAW FORWARD") || WordIs(g.DrawCall, "DRAW BACK"))) {
    g.DrawPlayWon = 1;
    PickShooter();
    PickAssistingPlayers();
    BuildShooterCallList();
    if (ValidSlot(g.ShooterSlot)) g.ActorName = league::TrimText(Player(winner, g.ShooterSlot).ShortName.str());
  }
  SetOffensivePositions();
  const auto& control = league::Program().SideControl;
  // The computer's choice is stored where a person's call already waits, so the next step reads
  // both from the same place.
  if (WordIs(control[winner], "C")) {
    ChooseBreakoutCall();
    g.FaceoffCalls[winner] = g.PlayCall;
  }
  g.PlayCall = g.FaceoffCalls[winner];
  g.PlayAttackSide = g.PuckSide;
  g.PlayDefendSide = g.OtherSide;

  EventLogRow& row = NextEventRow();
  // Zeroed before the clock text is formatted, so the row does not carry the seconds of the
  // previous play.
  g.PlaySeconds = 0;
  FormatPlayClock();
  row.Period = g.Period;
  row.Time = RightAligned(g.PlayClockText, 5);
  row.Team = Abbrev(winner);
  row.Kind = "Faceoff";
  JoinInto(row.Text, {"Win(", LastName(winner, g.FaceoffTakerSlot[winner]), ")"});
  // Strength is told from the winner's view: five against four is PP, four against five is PK,
  // equal numbers stay EV.
  row.Strength = "EV";
  if (g.SkatersOnIce[loser] < g.SkatersOnIce[winner]) row.Strength = "PP";
  if (g.SkatersOnIce[winner] < g.SkatersOnIce[loser]) row.Strength = "PK";

  CountAvailableSkaters();
  if (d == loser && g.SkatersOnIce[winner] < g.SkatersOnIce[loser] && WordIs(g.PlayCall, "CLEAR"))
    g.PlayCall = "BALANCED";
  BuildEventLogLine();
  AdjustPlayPotential();

  // The order of these tests is their rank: a pending action overrides the house rule, and an
  // internet game overrides both.
  if (WordIs(control[winner], "H") && league::Rules().NoComputerPlayCalls == 1) g.CpuCallRequested = 0;
  if (!WordIs(g.PendingAction, "NONE")) g.CpuCallRequested = 1;
  if (league::HostsInternetGame() || WordIs(league::Program().InternetClient, "Y"))
    g.CpuCallRequested = 0;
  g.PrevIceState = "FACEOFF";
  g.PlayStartIceState = g.IceState;

  // A stopped game leaves KeepPuckInZone as it was, since the reset is inside the call below.
  if (WordIs(g.GameOver, "Y") || WordIs(g.GameStopFlag, "Y")) return;
  DecideKeepPuckInZone(winner, loser);
}

// Gives the winner of a draw in the loser's zone a 20 in 100 chance to keep the puck there,
// provided he is not short of skaters and did not call CLEAR. The later tests can only take that
// chance away.
void DecideKeepPuckInZone(int winner, int loser) {
  GameState& g = Game();
  const auto& control = league::Program().SideControl;
  g.KeepPuckInZone = 0;
  if (WordStarts(g.FaceoffSpot, "FACEOFF-DEFENSE") && !WordIs(g.PlayCall, "CLEAR") &&
      SpotDigit(g.FaceoffSpot) == loser && g.SkatersOnIce[winner] >= g.SkatersOnIce[loser]) {
    if (D(100) <= 20) g.KeepPuckInZone = 1;
  }
  // Rolled even when it cannot matter, which keeps the dice in step. A person against the computer
  // loses the chance one time in ten, leaving 18 in 100.
  int humanRoll = D(10);
  if (WordIs(control[winner], "H") && WordIs(control[loser], "C") && humanRoll == 1) g.KeepPuckInZone = 0;
  int a = D(20);
  int b = D(40);
  // Holds down the length of busy games. In period 2 with a roll of 10, 140 plays make 70 a period
  // and cancel the hold; so does a total above 201 to 240, depending on the other roll. The lower
  // limit on the period avoids a division by zero.
  if (static_cast<double>(g.PlayCount) / std::max(g.Period, 1) >= 60 + a || g.PlayCount > 200 + b) g.KeepPuckInZone = 0;
}

}  // namespace engine
