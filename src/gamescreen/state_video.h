// The game screen's own state for video steps, animation, sound and the announcer.
#pragma once

namespace gamescreen {

struct VideoState {};

}  // namespace gamescreen
