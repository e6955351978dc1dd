#include "league/ice_display_file.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "league/program_state.h"
#include "league/record_file.h"

namespace league {

IceDisplayTable& SavedIceDisplays() {
  static IceDisplayTable s;
  return s;
}

void ResetIceDisplays() {
  IceDisplayTable& t = SavedIceDisplays();
  t.IceDisplays.Fill(IceDisplayRecord{});
  t.IceDisplaysCount = 0;
}

void LoadIceDisplays() {
  IceDisplayTable& t = SavedIceDisplays();
  RecordFile file(ProgramFile(kIceDisplayFileName), kIceDisplayRecordLength);
  // Int(length / 300 + 0.9): the last record may be written short, so a
  // tail of 30 bytes or more counts as one more record (read as zeros past
  // the end). The table holds at most kMaxIceDisplays.
  const std::uint64_t length = file.Length();
  long count = static_cast<long>((length + kIceDisplayRecordLength * 9 / 10) / kIceDisplayRecordLength);
  count = std::min<long>(count, kMaxIceDisplays);
  for (long i = 1; i <= count; ++i) file.Get(i, t.IceDisplays[static_cast<int>(i)]);
  file.Close();
  for (long i = count + 1; i <= kMaxIceDisplays; ++i) t.IceDisplays[static_cast<int>(i)] = IceDisplayRecord{};
  t.IceDisplaysCount = static_cast<Integer>(count);
}

void SortIceDisplays() {
  IceDisplayTable& t = SavedIceDisplays();
  int count = std::clamp<int>(t.IceDisplaysCount, 0, kMaxIceDisplays);
  {
    // A new file replaces the old one only once it is complete.
    FileRewrite rewrite(ProgramFile(kIceDisplayFileName), kIceDisplayRecordLength);
    long n = 0;
    // By zone and carrier; deleted entries and a listed zone's carriers
    // outside 1..5 are dropped.
    const char* const zones[] = {"OFFENSE", "NEUTRAL", "DEFENSE"};
    for (const char* zone : zones) {
      for (int carrier = 1; carrier <= 5; ++carrier) {
        for (int i = 1; i <= count; ++i) {
          const IceDisplayRecord& d = t.IceDisplays[i];
          if (d.DisplayInUse == 1 && Trim(d.DisplayZone.str()) == zone && d.DisplayPuckCarrier == carrier)
            rewrite.File().Put(++n, d);
        }
      }
    }
    // Displays of any other zone ("SHOOTER" among them) are kept after
    // them, in table order: a save or a delete must not lose them.
    for (int i = 1; i <= count; ++i) {
      const IceDisplayRecord& d = t.IceDisplays[i];
      const std::string zone = Trim(d.DisplayZone.str());
      if (d.DisplayInUse == 1 && std::find(std::begin(zones), std::end(zones), zone) == std::end(zones))
        rewrite.File().Put(++n, d);
    }
    rewrite.Commit();
  }
  LoadIceDisplays();
}

}  // namespace league
