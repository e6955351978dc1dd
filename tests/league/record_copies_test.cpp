// The record copies (one memcpy per stretch unbroken in the object and the
// image) give the same bytes as walking the fields one by one, for every
// stored record type, whole and cut short.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "league/address_book_file.h"
#include "league/draft_file.h"
#include "league/era_file.h"
#include "league/game_plan.h"
#include "league/ice_display_file.h"
#include "league/player_record.h"
#include "league/playoff_file.h"
#include "league/record.h"
#include "league/record_book_file.h"
#include "league/rules_file.h"
#include "league/schedule_file.h"
#include "league/setup_file.h"
#include "league/team_file.h"
#include "league/ticker_file.h"
#include "postgame/box_file.h"
#include "postgame/game_film.h"
#include "postgame/leaders_top40.h"
#include "season/console/leaders_file.h"

using namespace league;

namespace {

std::vector<Byte> RandomImage(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<Byte> img(n);
  for (auto& b : img) b = static_cast<Byte>(gen() & 0xFF);
  return img;
}

template <class R>
void UnpackByFields(R& rec, const Byte* data, std::size_t size) {
  detail::UnpackLeaf leaf{data, size};
  detail::Walker<detail::UnpackLeaf> w{leaf};
  rec.Fields(w);
}

template <class R>
std::vector<Byte> PackByFields(const R& rec) {
  std::vector<Byte> out(PackedSize<R>());
  detail::PackLeaf leaf{out.data()};
  detail::Walker<detail::PackLeaf> w{leaf};
  const_cast<R&>(rec).Fields(w);
  return out;
}

template <class R>
void ExpectCopiesMatchFields(const char* name) {
  SCOPED_TRACE(name);
  const std::size_t n = PackedSize<R>();
  ASSERT_FALSE(detail::CopyRuns<R>().empty());
  const std::vector<Byte> image = RandomImage(n, static_cast<unsigned>(n));
  const std::vector<Byte> before = RandomImage(n, static_cast<unsigned>(n) + 1);

  auto copied = std::make_unique<R>();
  Unpack(*copied, image);
  EXPECT_EQ(PackByFields(*copied), image);
  auto walked = std::make_unique<R>();
  UnpackByFields(*walked, image.data(), image.size());
  EXPECT_EQ(Pack(*walked), image);
  std::vector<Byte> into(3, 0xEE);
  PackTo(*walked, (into.resize(n), into.data()));
  EXPECT_EQ(into, image);

  // A short image: every byte past its end reads as zero, over whatever the
  // record held before.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, n / 3, n - 1}) {
    SCOPED_TRACE(cut);
    UnpackByFields(*copied, before.data(), n);
    UnpackByFields(*walked, before.data(), n);
    Unpack(*copied, image.data(), cut);
    UnpackByFields(*walked, image.data(), cut);
    EXPECT_EQ(PackByFields(*copied), PackByFields(*walked));
  }
}

}  // namespace

TEST(RecordCopies, EveryRecordTypeMatchesItsFieldWalk) {
  ExpectCopiesMatchFields<AddressBookRecord>("AddressBookRecord");
  ExpectCopiesMatchFields<AddressBookTable>("AddressBookTable");
  ExpectCopiesMatchFields<DraftLogRecord>("DraftLogRecord");
  ExpectCopiesMatchFields<DraftLogTable>("DraftLogTable");
  ExpectCopiesMatchFields<DraftRegisterRecord>("DraftRegisterRecord");
  ExpectCopiesMatchFields<EraRecord>("EraRecord");
  ExpectCopiesMatchFields<GamePlan>("GamePlan");
  ExpectCopiesMatchFields<IceDisplayRecord>("IceDisplayRecord");
  ExpectCopiesMatchFields<StatLine>("StatLine");
  ExpectCopiesMatchFields<PlayerRecord>("PlayerRecord");
  ExpectCopiesMatchFields<PlayoffRecord>("PlayoffRecord");
  ExpectCopiesMatchFields<RecordBookRecord>("RecordBookRecord");
  ExpectCopiesMatchFields<RulesRecord>("RulesRecord");
  ExpectCopiesMatchFields<GameRecord>("GameRecord");
  ExpectCopiesMatchFields<SetupRecord>("SetupRecord");
  ExpectCopiesMatchFields<TeamStatTotals>("TeamStatTotals");
  ExpectCopiesMatchFields<TeamRecord>("TeamRecord");
  ExpectCopiesMatchFields<OldGamePlan>("OldGamePlan");
  ExpectCopiesMatchFields<TickerRecord>("TickerRecord");
  ExpectCopiesMatchFields<postgame::BoxPlayerLine>("BoxPlayerLine");
  ExpectCopiesMatchFields<postgame::BoxScoreHead>("BoxScoreHead");
  ExpectCopiesMatchFields<postgame::BoxScoreTail>("BoxScoreTail");
  ExpectCopiesMatchFields<postgame::BoxEventsRecord>("BoxEventsRecord");
  ExpectCopiesMatchFields<postgame::BoxTeamRecord>("BoxTeamRecord");
  ExpectCopiesMatchFields<postgame::FilmFrame>("postgame::FilmFrame");
  ExpectCopiesMatchFields<postgame::OldFilmFrame>("postgame::OldFilmFrame");
  ExpectCopiesMatchFields<postgame::LeadersRecord>("postgame::LeadersRecord");
  ExpectCopiesMatchFields<postgame::Top40Record>("Top40Record");
  ExpectCopiesMatchFields<season::LeadersRecord>("season::LeadersRecord");
}

// Each run is copied on its own: a copy that wrote past its length would be
// hidden in a record by the next run written over it, so every length up to
// past the inline sizes is checked between guard bytes.
TEST(RecordCopies, ARunCopiesExactlyItsLength) {
  const std::vector<Byte> source = RandomImage(48, 7);
  for (std::size_t n = 0; n <= 40; ++n) {
    SCOPED_TRACE(n);
    std::vector<Byte> target(n + 16, 0xEE);
    detail::CopyBytes(target.data() + 8, source.data() + 3, n);
    std::vector<Byte> expected(n + 16, 0xEE);
    std::copy_n(source.begin() + 3, n, expected.begin() + 8);
    EXPECT_EQ(target, expected);
  }
}
