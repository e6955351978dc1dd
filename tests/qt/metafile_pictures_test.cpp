// Windows metafiles on the desktop front-end: a WMF logo and a WMF player
// photo are drawn on the console's real widgets; a ".wmf" file that holds no
// metafile gives way to the generic picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/player_record.h"
#include "league/program_state.h"
#include "league/record_file.h"
#include "league/rules_file.h"
#include "season/console/console_window.h"
#include "season/console/leaders_file.h"
#include "season/season_state.h"
#include "season/season_windows.h"
#include "support/fake_game_runner.h"
#include "support/fixture.h"
#include "tools/leaguebuilder/league_builder.h"
#include "ui/dispatch.h"
#include "ui/qt/qt_host.h"

namespace {

namespace fs = std::filesystem;

// A placeable metafile of one filled rectangle over its whole frame, a
// quarter of an inch on each side per 360 units: header, a solid brush, a
// null pen, the rectangle, the end record.
void WriteMetafile(const fs::path& file, int width, int height, std::uint32_t bgr) {
  std::vector<std::uint16_t> records;
  auto record = [&](std::uint16_t function, std::vector<std::uint16_t> params) {
    const std::uint32_t words = 3 + static_cast<std::uint32_t>(params.size());
    records.push_back(static_cast<std::uint16_t>(words & 0xFFFF));
    records.push_back(static_cast<std::uint16_t>(words >> 16));
    records.push_back(function);
    records.insert(records.end(), params.begin(), params.end());
  };
  const auto w = static_cast<std::uint16_t>(width), h = static_cast<std::uint16_t>(height);
  record(0x020B, {0, 0});                                        // SetWindowOrg y, x
  record(0x020C, {h, w});                                        // SetWindowExt y, x
  record(0x02FC, {0, static_cast<std::uint16_t>(bgr & 0xFFFF),   // CreateBrushIndirect: solid
                  static_cast<std::uint16_t>(bgr >> 16), 0});
  record(0x012D, {0});                                           // SelectObject brush
  record(0x02FA, {5, 0, 0, 0, 0});                               // CreatePenIndirect: null pen
  record(0x012D, {1});                                           // SelectObject pen
  record(0x041B, {h, w, 0, 0});                                  // Rectangle bottom, right, top, left
  record(0x0000, {});                                            // EOF
  const std::uint32_t total = 9 + static_cast<std::uint32_t>(records.size());
  std::vector<std::uint16_t> words = {
      0xCDD7, 0x9AC6, 0, 0, 0, w, h, 1440, 0, 0,  // placeable: key, handle, box, units per inch, reserved
  };
  std::uint16_t sum = 0;
  for (std::uint16_t x : words) sum ^= x;
  words.push_back(sum);
  for (std::uint16_t x : {std::uint16_t(1), std::uint16_t(9), std::uint16_t(0x0300),
                          static_cast<std::uint16_t>(total & 0xFFFF), static_cast<std::uint16_t>(total >> 16),
                          std::uint16_t(2), std::uint16_t(8), std::uint16_t(0), std::uint16_t(0)})
    words.push_back(x);  // type, header words, version, size, objects, largest record, no parameters
  words.insert(words.end(), records.begin(), records.end());
  std::ofstream out(file, std::ios::binary);
  for (std::uint16_t x : words) {
    out.put(static_cast<char>(x & 0xFF));
    out.put(static_cast<char>(x >> 8));
  }
}

class MetafilePictures : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    tools::BuildLeague(leagueDir, tools::DemoLeagueOptions(testing_support::SourceDataFolder() / "era-averages.csv"));
  }
};

// The colour at the middle of an image control's shown picture.
QColor Middle(ui::qt::QtHost& host, const ui::Image& image) {
  auto* label = qobject_cast<QLabel*>(host.WidgetOf(image));
  if (!label || !label->isVisible()) return {};
  const QImage shot = label->grab().toImage();
  return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

TEST(MetafileReading, TheHostReadsAMetafileAndRefusesOneThatDoesNotDecode) {
  const fs::path folder = testing_support::MakeUniqueTempFolder("zzw");
  WriteMetafile(folder / "Red.wmf", 720, 1080, 0x0000FF);
  // A metafile's key, then nothing it needs.
  std::ofstream(folder / "Cut.wmf", std::ios::binary) << std::string("\xD7\xCD\xC6\x9A", 4) << std::string(40, '\0');
  std::ofstream(folder / "Text.wmf", std::ios::binary) << std::string(300, 'x');
  ui::qt::QtHost host;
  struct Case {
    const char* file;
    bool readable;
  };
  for (const Case& c : std::vector<Case>{{"Red.wmf", true}, {"Cut.wmf", false}, {"Text.wmf", false},
                                         {"Missing.wmf", false}})
    EXPECT_EQ(host.PictureReadable((folder / c.file).string()), c.readable) << c.file;
  std::error_code ec;
  fs::remove_all(folder, ec);
}

TEST_F(MetafilePictures, AMetafileLogoAndPhotoShowOnTheConsole) {
  ui::qt::QtHost host;
  testing_support::FakeGameRunner runner;
  auto& p = league::Program();
  for (const char* g : {"Generic Skater.bmp", "Generic Defenseman.bmp", "Generic Goalie.bmp"})
    fs::copy_file(testing_support::SourceDataFolder() / g, programDir / g);
  fs::create_directories(root / "logos");
  fs::create_directories(root / "photos");
  p.LogoFolder = (root / "logos").string() + "/";
  p.PhotoFolder = (root / "photos").string() + "/";
  fs::create_directories(programDir / league::DeveloperFolder);
  // The league logo pure blue, the points leader's photo pure red; the
  // goals leader's ".wmf" holds text.
  WriteMetafile(root / "logos" / "League.wmf", 1440, 1440, 0xFF0000);
  WriteMetafile(root / "photos" / "Face.wmf", 720, 1080, 0x0000FF);
  std::ofstream(root / "photos" / "Blot.wmf", std::ios::binary) << std::string(300, 'x');
  league::Rules().LeagueLogoFile = "League.wmf";
  {
    league::RecordFile players(leagueDir / league::PlayersFileName, league::PlayerRecordLength);
    for (const auto& [n, file] : std::vector<std::pair<int, const char*>>{{7, "Face.wmf"}, {5, "Blot.wmf"}}) {
      league::PlayerRecord pl = players.Get<league::PlayerRecord>(n);
      pl.PhotoFile = file;
      pl.PositionFlags[4] = 0;
      players.Put(n, pl);
    }
  }
  runner.duringGame = [] {
    season::LeadersRecord leaders = season::ReadLeaders();
    leaders.LeaderPlayer[season::LeadersRecord::At(1, 1)] = 7;
    leaders.LeaderPlayer[season::LeadersRecord::At(2, 1)] = 5;
    season::WriteLeaders(leaders);
  };
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  answer.start(50);
  season::QVAUTOPLAY& c = season::ConsoleWindow();
  ui::Dispatch([&] { c.Show(); });
  host.SyncAll();
  EXPECT_EQ(fs::path(c.LeagueLogoImage.Picture()).filename().string(), "League.wmf");
  EXPECT_EQ(Middle(host, c.LeagueLogoImage), QColor(0, 0, 255));

  ui::Dispatch([&] { c.PlayDayCommand[1].UserClick(); });
  for (int tick = 0; tick < 500 && season::Season().RunActive == "Y"; ++tick) ui::Dispatch([&] { c.Timer1_Timer(); });
  host.SyncAll();
  ASSERT_FALSE(runner.played.empty());
  EXPECT_EQ(fs::path(c.PointsLeaderImage.Picture()).filename().string(), "Face.wmf");
  EXPECT_EQ(Middle(host, c.PointsLeaderImage), QColor(255, 0, 0));
  EXPECT_EQ(fs::path(c.GoalsLeaderImage.Picture()).filename().string(), "Generic Skater.bmp");
  const QColor generic = Middle(host, c.GoalsLeaderImage);
  EXPECT_TRUE(generic.isValid());
  EXPECT_NE(generic, QColor(255, 0, 0));
  c.Hide();
  season::ResetSeasonWindows();
}

}  // namespace
