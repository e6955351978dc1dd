#include "postgame/box_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "league/folder_listing.h"
#include "league/halted_game.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "postgame/large_record.h"
#include "ui/host.h"

using namespace std::string_view_literals;

namespace postgame {

namespace {

void PutText(std::vector<Byte>& out, const std::string& text) {
  auto n = static_cast<Integer>(std::min<std::size_t>(text.size(), 32767));
  const Byte* p = reinterpret_cast<const Byte*>(&n);
  out.insert(out.end(), p, p + 2);
  out.insert(out.end(), text.begin(), text.begin() + n);
}

std::string TakeText(const std::vector<Byte>& image, std::size_t& pos) {
  Integer n = 0;
  if (pos + 2 <= image.size()) std::memcpy(&n, image.data() + pos, 2);
  pos += 2;
  std::string text;
  for (int i = 0; i < n && pos < image.size(); ++i, ++pos) text += static_cast<char>(image[pos]);
  return text;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

void PackBoxScoreInto(const BoxScoreRecord& rec, std::vector<Byte>& out) {
  const std::size_t head = league::PackedSize<BoxScoreHead>(), tail = league::PackedSize<BoxScoreTail>();
  std::size_t texts = 0;
  for (int side = 1; side <= 2; ++side) texts += 2 + std::min<std::size_t>(rec.SideControl[side].size(), 32767);
  out.clear();
  out.reserve(head + texts + tail);
  out.resize(head);
  league::PackTo(rec.Head, out.data());
  PutText(out, rec.SideControl[1]);
  PutText(out, rec.SideControl[2]);
  out.resize(head + texts + tail);
  league::PackTo(rec.Tail, out.data() + head + texts);
}

void UnpackBoxScore(BoxScoreRecord& rec, const std::vector<Byte>& image) {
  league::Unpack(rec.Head, image);
  std::size_t pos = league::PackedSize<BoxScoreHead>();
  rec.SideControl[1] = TakeText(image, pos);
  rec.SideControl[2] = TakeText(image, pos);
  if (pos < image.size())
    league::Unpack(rec.Tail, image.data() + pos, image.size() - pos);
  else
    league::Unpack(rec.Tail, image.data(), 0);
}

bool IsPlayedGameBoxName(const std::string& name) {
  if (name.size() < 8) return false;
  const std::string upper = league::UpperCase(name);
  return upper.starts_with("BOX") && upper.ends_with(".BOX") && AllDigits(std::string_view(upper).substr(3, upper.size() - 7));
}

bool IsBoxFileName(const std::string& name) {
  if (name == "BOX-EX.box"sv || name == "TempBox"sv || name == "Temp.box"sv) return true;
  if (name.size() > 7 && name.starts_with("BOX") && name.ends_with(".BOX"))
    return AllDigits(std::string_view(name).substr(3, name.size() - 7));
  const std::string hal = league::HaltedGameExtension;
  if (name.size() > hal.size() && name.ends_with(hal)) {
    // Without a folder mark the label stays one file of the league folder.
    return league::FileNameSafe(name) == name;
  }
  return false;
}

void WriteBoxFile(const std::string& name, const BoxFile& box) {
  const std::filesystem::path path = league::LeagueFile(name);
  // Kept from box to box: the score record runs to tens of kilobytes.
  thread_local std::vector<Byte> image;
  PackBoxScoreInto(box.Score, image);
  if (image.size() > BoxRecordLength) image.resize(BoxRecordLength);  // side-control texts past the record
  // A posting's listing answers for the folder; otherwise the disk does.
  bool present = false;
  std::error_code ec;
  if (!league::ListedFile(path, present)) present = std::filesystem::exists(path, ec) || ec;
  if (league::HoldsWritesFor(path) || present) {
    league::RecordFile file(path, BoxRecordLength);
    file.PutBytes(1, image.data(), image.size());
    PutLargeRecord(file, 2, box.Events);
    PutLargeRecord(file, 3, box.Sides[1]);
    PutLargeRecord(file, 4, box.Sides[2]);
    return;
  }
  // A new box (every posted game's) is saved whole, as the four records in
  // place would leave it: within a posting it goes to a file of its own,
  // not copied into the journal and then in place again. The records after
  // the score are packed in place, each gap up to the next record zeros;
  // the file ends with the last record's image.
  const std::size_t events = league::PackedSize<BoxEventsRecord>(), side = league::PackedSize<BoxTeamRecord>();
  if (events > BoxRecordLength || side > BoxRecordLength)
    throw std::logic_error("record image longer than its slot");
  thread_local std::vector<Byte> whole;
  whole.resize(3 * BoxRecordLength + side);
  Byte* const at = whole.data();
  std::copy(image.begin(), image.end(), at);
  std::fill(at + image.size(), at + BoxRecordLength, Byte{0});
  league::PackTo(box.Events, at + BoxRecordLength);
  std::fill(at + BoxRecordLength + events, at + 2 * BoxRecordLength, Byte{0});
  league::PackTo(box.Sides[1], at + 2 * BoxRecordLength);
  std::fill(at + 2 * BoxRecordLength + side, at + 3 * BoxRecordLength, Byte{0});
  league::PackTo(box.Sides[2], at + 3 * BoxRecordLength);
  league::WriteFileAtomically(path, whole.data(), whole.size());
}

std::optional<BoxFile> ReadBoxFile(const std::string& name, std::string& error, bool quick, bool quickLoad) {
  error.clear();
  const bool posted = IsPlayedGameBoxName(name) && (quickLoad || name.front() == 'B');
  if (!IsBoxFileName(name) && !posted) {
    error = BoxNameRefused;
    return std::nullopt;
  }
  std::filesystem::path path = league::LeagueFile(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "box file missing";
    return std::nullopt;
  }
  std::optional<BoxFile> box(std::in_place);
  league::RecordFile file(path, BoxRecordLength);
  std::vector<Byte> image(BoxRecordLength);
  file.GetBytes(1, image.data(), image.size());
  UnpackBoxScore(box->Score, image);
  file.Get(2, box->Events);
  if (!quick) {
    file.Get(3, box->Sides[1]);
    file.Get(4, box->Sides[2]);
  }
  return box;
}

bool BoxNameGuardOpen(const std::string& name, bool quickLoad) {
  return league::Program().InternetGame == "Y"sv || quickLoad || name.starts_with('B');
}

std::optional<BoxFile> LoadBoxFile(const std::string& name, std::string& error, bool quick, bool quickLoad) {
  std::optional<BoxFile> box;
  if (BoxNameGuardOpen(name, quickLoad)) {
    box = ReadBoxFile(name, error, quick, quickLoad || league::Program().InternetGame == "Y"sv);
  } else {
    error = BoxNameRefused;
  }
  if (!box && error == BoxNameRefused) ui::Beep();
  return box;
}

}  // namespace postgame
