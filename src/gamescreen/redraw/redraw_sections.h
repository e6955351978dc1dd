// The later sections of the game screen's redraw, each on its own: the
// power-play indicators and special-teams strip, the line-change prompts,
// the rink scroll and team colours, the shooter panel, the puck carrier and
// the penalty-shot presentation, the panel refresh and the end of the redraw
// (marker pictures, puck, colours, focus). Besides drawing, a shown redraw
// settles the puck carrier (a defenceman by the game's dice when none is on
// the ice) and the power-play shot count; values they repair are repaired
// in copies.
#pragma once

#include <string>

#include "league/player_record.h"

namespace gamescreen {

class QvGamescreen;

// The two sides of the special-teams strip, settled by the power-play
// indicators: the advantaged side (the puck side at even strength) and the
// other; Placed when the strip stands over the power-play panel.
struct StripSides {
  int Advantaged = 0, Other = 0;
  bool Placed = false;
};

// Faceoff empty-net panels, the power-play label with its shots, the strip's
// sides and its place.
StripSides ShowPowerPlayIndicators(QvGamescreen& f);
// The strip's two lines, the line-change and ice labels, the faceoff prompt,
// and every skater marker hidden for the rink view to show again.
void ShowSpecialTeamsAndPrompts(QvGamescreen& f, const StripSides& sides);
// The scoreboard's team labels and their twins on the cover panel in the
// game's team colours, and the borders around them.
void ColourTeamLabels(QvGamescreen& f);
// The rink picture scrolled to the play, the scoreboard's team colours and
// borders, the puck parked off the rink, the play-call controls repainted.
void ScrollRinkAndColourTeams(QvGamescreen& f);
// The rink view's pictures of the situation: the rushers' names, the
// shooter's photo and ratings of a penalty shot or a set-up shot.
void ShowSituationPictures(QvGamescreen& f);
// The shooter panel over the rink and, for a set-up shooter, his scoring
// labels and the defender covering him.
void ShowShooterPanel(QvGamescreen& f);
// The puck carrier (from the shooter, or a defenceman drawn in the back
// zones), the puck beside him on the upright rink, the penalty box, and the
// shooter of a shootout or penalty shot.
void ShowPuckCarrierAndShooter(QvGamescreen& f);
// The scoreboard repaint, the shooter panel's layout, the lineup and stat
// panels, the extra line and pair frames.
void RefreshPanelsAndFrames(QvGamescreen& f);
// The shootout marker, the empty-net advance command, the marker pictures,
// the puck, the marker colours and the play list's focus.
void FinishRedraw(QvGamescreen& f);

// --- Texts and places the sections compute.
// Int(goals x 100 / chances + 0.5), 0 without a chance.
int PowerPlayPercent(int goals, int chances);
// Int((short-handed - goals against) / short-handed x 100 + 0.5), 0 when never short.
int PenaltyKillPercent(int timesShortHanded, int goalsAgainst);
// "City Power Play:  21% (2nd/30) " and "City Penalty Kill:  80% (5th/30) ".
std::string SpecialTeamsLine(const std::string& city, bool powerPlay, int percent, int rank, int teams);
// The rink picture's top for the situation: 0, the bottom or the centre of
// the frame (frame and picture heights in twips).
long RinkScrollTop(const std::string& displayState, int puckSide, double frameHeight, double pictureHeight);
// A shooter panel row: GP, G, Ast, Pts, PIM, +/- and, with goals on shots, S%.
std::string ShooterStatRow(const league::StatLine& s);
// The shooter panel's name caption: "[number ]First Last[ position]".
std::string ShooterNameCaption(const league::PlayerRecord& p, const std::string& position, bool uniformNumbers);
// Whether the empty-net advance may be called at this situation.
bool EmptyNetAdvanceAllowed(const std::string& iceState, int puckSide);
// The shootout marker's caption on the horizontal rink by label style.
std::string ShootoutMarkerCaption(const league::PlayerRecord& p, int labelStyle);

}  // namespace gamescreen
