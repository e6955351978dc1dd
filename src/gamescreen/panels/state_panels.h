// The game screen's own state for the panels and the coach tab.
#pragma once

namespace gamescreen {

struct PanelState {
  // The side the coach panel was filled for (0: none), and 1 while it is
  // being filled (its handlers store nothing then). The roster slots behind
  // the shadow lists' entries (0: "None").
  int CoachPanelSide = 0;
  int CoachPanelFilling = 0;
  int ShadowOpponentSlots[51] = {};
  int ShadowOwnSlots[51] = {};
};

}  // namespace gamescreen
