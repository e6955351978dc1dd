/*
 * Turns a position number into a bare file name with static lifetime.
 */
#include "league/stock_pictures.h"

namespace league {

const char* GenericPictureName(int element) {
  return element == 5 ? "Generic Goalie.bmp" : element == 4 ? "Generic Defenseman.bmp" : "Generic Skater.bmp";
}

}  // namespace league
