#include "ui/colour.h"

namespace ui {

long ResolveColour(long colour) {
  if ((colour & 0x80000000L) == 0) return colour & 0xFFFFFF;
  switch (colour & 0xFF) {
    case 0x05: return RGB(255, 255, 255);  // window background
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x0C: return RGB(171, 171, 171);  // application workspace
    case 0x0D: return RGB(0, 120, 215);    // highlight
    case 0x0E: return RGB(255, 255, 255);  // highlight text
    case 0x0F: return RGB(240, 240, 240);  // button face
    case 0x10: return RGB(160, 160, 160);  // button shadow
    case 0x12: return RGB(0, 0, 0);        // button text
    case 0x18: return RGB(255, 255, 225);  // tooltip background
    default: return RGB(240, 240, 240);
  }
}

}  // namespace ui
