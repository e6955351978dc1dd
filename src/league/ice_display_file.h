// Saved ice displays: marker positions of both sides' players for a zone and
// a manpower situation, kept in "QvDisplay" of the program folder and shared
// by all leagues.
#pragma once

#include "league/record.h"

namespace league {

struct IceDisplayRecord {
  Byte DisplayInUse = 0;           // 1 = holds a display; other values = deleted
  FixedString<20> DisplayZone;     // "OFFENSE", "NEUTRAL" or "DEFENSE"
  FixedString<3> DisplayManpower;  // "5-5", "5-4", "5-3", "4-5", "3-5"
  Byte DisplayPuckCarrier = 0;     // the editor's puck-carrier choice 1..5
  Byte DisplayUsage = 0;
  Byte DisplayShotQuality = 0;
  Byte DisplayForecheckers = 0;
  Arr<Double, 1, 6> AttackX;
  Arr<Double, 1, 6> AttackY;
  Arr<Byte, 1, 6> DisplayFlags;
  Arr<Double, 1, 6> DefendX;
  Arr<Double, 1, 6> DefendY;
  Byte LastSaved = 0;  // 1 = the display the editor saved last

  template <class V>
  void Fields(V& v) {
    v(DisplayInUse);
    v(DisplayZone);
    v(DisplayManpower);
    v(DisplayPuckCarrier);
    v(DisplayUsage);
    v(DisplayShotQuality);
    v(DisplayForecheckers);
    v(AttackX);
    v(AttackY);
    v(DisplayFlags);
    v(DefendX);
    v(DefendY);
    v(LastSaved);
  }
};

constexpr std::size_t kIceDisplayRecordLength = 300;
constexpr int kMaxIceDisplays = 10000;
inline constexpr const char* kIceDisplayFileName = "QvDisplay";

struct IceDisplayTable {
  Arr<IceDisplayRecord, 0, kMaxIceDisplays> IceDisplays;  // entry 0 not used
  Integer IceDisplaysCount = 0;
};

IceDisplayTable& SavedIceDisplays();
void ResetIceDisplays();

// Reads "QvDisplay" of the current (program) folder into IceDisplays; a
// tail shorter than one record image is not counted.
void LoadIceDisplays();
// Rewrites "QvDisplay" with the displays in use, zone by zone (OFFENSE,
// NEUTRAL, DEFENSE) and by puck-carrier choice 1..5, then those of any
// other zone in table order, and reloads it. Displays not in use, and those
// of the three zones with another carrier, are dropped.
void SortIceDisplays();

}  // namespace league
