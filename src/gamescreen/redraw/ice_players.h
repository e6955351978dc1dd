// The players on the rink (RefreshIcePlayers, redraw.h) and the caption of
// one marker.
#pragma once

#include <string>

namespace gamescreen {

// A marker's caption. Upright rink: the name within 14 characters, then the
// position word ("XA" for a pulled goalie's place) and the uniform number as
// they fit; across: by the label option (rating by the situation, initials,
// number, position, name). The home side's pending faceoff lineup is masked.
std::string IceMarkerCaption(int side, int position, int slot);

}  // namespace gamescreen
