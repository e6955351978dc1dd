// Two copies of the program, each with its own data folder and the demo
// league, play an internet game over the loopback address as two people
// would: one hosts by its Internet menu and starts the day's first game,
// the other joins by typing the address, and each coaches its side by
// clicks on its game screen's widgets. Driven from here through the
// programs' test driver (ZZ_TEST_DRIVER); periods of one minute and no
// play-by-play pacing keep a game to seconds. The call stays for a second
// game; the joiner shoots from its shooter box; the host finishes a game
// alone, overtime and shootout included, when the joiner is gone; a call
// to a computer that does not host is refused.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "league/record.h"
#include "league/rules_file.h"
#include "league/setup_file.h"
#include "postgame/box_file.h"
#include "support/fixture.h"
#include "driven_program.h"

namespace {

namespace fs = std::filesystem;

// Far beyond a game's minute or two: only a hang reaches it.
constexpr qint64 kGuardMilliseconds = 240000;
// A whole game of long periods, on a busy machine.
constexpr qint64 kGameMilliseconds = 600000;
constexpr long kGreen = 65280;

bool PumpUntil(const std::function<bool()>& done, qint64 ms = kGuardMilliseconds) {
  return qt_tests::PumpUntil(done, ms);
}

template <class R>
void Rewrite(const fs::path& file, const std::function<void(R&)>& change) {
  std::vector<league::Byte> bytes = testing_support::ReadFileBytes(file);
  R record;
  league::Unpack(record, bytes.data(), bytes.size());
  change(record);
  const std::vector<league::Byte> packed = league::Pack(record);
  std::copy(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(std::min(packed.size(), bytes.size())),
            bytes.begin());
  testing_support::WriteFileBytes(file, bytes);
}

// One copy of the program and what it told.
class Copy : public qt_tests::DrivenProgram {
 public:
  Copy(std::string name, fs::path home) : name_(std::move(name)), home_(std::move(home)) {}

  void Start(int port) { DrivenProgram::Start(home_, {{"ZZ_TEST_PORT", QString::number(port)}}, false); }

  bool Click(const std::string& form, const std::string& control, int index = -1) {
    std::vector<std::string> f{"click", form, control};
    if (index >= 0) f.push_back(std::to_string(index));
    return Ok(f);
  }
  // The main window is up and its start-up is over: the splash montage,
  // during whose second window events run, has gone.
  bool StartedUp() {
    return Shows("QVMAINMENU") && Do({"get", "QVMAINMENU", "SplashPicture"}).starts_with("ok 0");
  }
  // The shown controls of a window by name ("NAME" or "NAME(INDEX)").
  std::map<std::string, std::string> Controls(const std::string& form) {
    std::map<std::string, std::string> out;
    const std::string r = Do({"controls", form});
    if (!r.starts_with("ok ")) return out;
    std::size_t at = 3;
    while (at < r.size()) {
      const std::size_t end = r.find(';', at), eq = r.find('=', at);
      if (end == std::string::npos || eq == std::string::npos || eq > end) break;
      out[r.substr(at, eq - at)] = r.substr(eq + 1, end - eq - 1);
      at = end + 1;
    }
    return out;
  }
  // Waits until the control is shown and takes clicks, then clicks it.
  bool ClickWhenReady(const std::string& form, const std::string& control, int index = -1) {
    std::vector<std::string> get{"get", form, control};
    if (index >= 0) get.push_back(std::to_string(index));
    if (!PumpUntil([&] { return Do(get).starts_with("ok 1 1"); }, 20000)) return false;
    return Click(form, control, index);
  }

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  fs::path home_;
};

class TwoProgramsTest : public ::testing::Test {
 protected:
  // The league's rules for the test's game, and the side the joiner coaches.
  virtual bool Overtime() const { return false; }
  virtual int JoinersSide() const { return 2; }
  virtual int PeriodMinutes() const { return 1; }
  virtual bool PregameLineups() const { return false; }
  // The joiner shows each play at a user's pace (the setup's own speed and
  // pause), not at once.
  virtual bool JoinerPaced() const { return false; }

  void SetUp() override {
    root = testing_support::MakeUniqueTempFolder("zz2p");
    for (const char* name : {"host", "join"}) {
      const fs::path home = root / name;
      const fs::path league = home / "Seasons" / "Demo League";
      QProcess maker;
      maker.start(ZZ_DEMO_LEAGUE_MAKER, {QString::fromStdString(league.string()), "--activate",
                                          QString::fromStdString((home / "program").string())});
      ASSERT_TRUE(maker.waitForFinished(60000));
      ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
      // A user who plays fast: no pauses, films or ceremonies; short periods.
      const bool lineups = PregameLineups();
      const bool paced = JoinerPaced() && std::string(name) == "join";
      Rewrite<league::SetupRecord>(home / "program" / league::kSetupFileName, [lineups, paced](league::SetupRecord& s) {
        s.PbpSpeed = paced ? 5 : 0;
        s.PbpPause = paced ? 1 : 0;
        s.DisplayShotVideo = 0;
        s.SoundOn = 0;
        s.NarratorOn = 0;
        s.DisplayPeriodRecaps = 0;
        s.DisplayPregameLineups = lineups ? 1 : 0;
        s.PenaltyGuysLeavingIce = 0;
        s.FightDisplay = 0;
        s.FaceoffDisplays = 0;
        s.TurnoverIcon = 0;
        s.GoalCelebration = 0;
        s.Anthems = 0;
      });
      const bool overtime = Overtime();
      const int minutes = PeriodMinutes();
      Rewrite<league::RulesRecord>(league / league::kRulesFileName, [overtime, minutes](league::RulesRecord& r) {
        r.PeriodMinutes = static_cast<league::Byte>(minutes);
        // Ties stand, unless the test plays overtime and the shootout:
        // then five minutes of it, three shooters a side.
        r.OvertimeLength = overtime ? 1 : 0;
        r.Shootout = overtime ? 1 : 0;
      });
      leagues[name] = league;
    }
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    port = probe.serverPort();
    probe.close();
    host = std::make_unique<Copy>("host", root / "host");
    join = std::make_unique<Copy>("join", root / "join");
    host->Start(port);
    join->Start(port);
  }
  void TearDown() override {
    host.reset();
    join.reset();
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(root, ec);
  }

  // The host waits, the joiner calls 127.0.0.1, the host accepts and starts
  // the day's first game with the joiner coaching its side.
  void ConnectAndStart() {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    ASSERT_NO_FATAL_FAILURE(Host());
    ASSERT_NO_FATAL_FAILURE(Call());
    ASSERT_NO_FATAL_FAILURE(StartGame());
  }
  // Both programs up, as fast as a game can be shown.
  void StartUp() {
    for (Copy* c : {host.get(), join.get()}) {
      ASSERT_TRUE(PumpUntil([&] { return c->StartedUp(); }, 30000)) << c->Name();
      // The first start offers to install a season: not now.
      if (c->Shows("QVINSTALLFORM")) ASSERT_TRUE(c->Click("QVINSTALLFORM", "Command2"));
      // The play-by-play's pacing would make a game minutes long.
      if (c == host.get() || !JoinerPaced()) ASSERT_TRUE(c->Ok({"nopauses"}));
    }
    // The joiner's league as its program opened it.
    joinBefore = testing_support::FolderBytes(leagues["join"]);
  }
  // The host waits for a call.
  void Host() {
    ASSERT_TRUE(host->Ok({"menu", "QVMAINMENU", "Internet", "Host Game Session"}));
    ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVINTERNEThost"); }, 10000));
  }
  // The joiner calls and the host's user accepts.
  void Call() {
    ASSERT_TRUE(join->Ok({"menu", "QVMAINMENU", "Internet", "Join Game Session"}));
    ASSERT_TRUE(PumpUntil([&] { return join->Shows("QVINTERNETclient"); }, 10000));
    ASSERT_TRUE(join->Ok({"type", "QVINTERNETclient", "IPText", "-1", "127.0.0.1"}));
    ASSERT_TRUE(PumpUntil([&] { return join->Do({"get", "QVINTERNETclient", "IPText"}) == "ok 1 1 127.0.0.1"; }, 5000));
    ASSERT_TRUE(join->Click("QVINTERNETclient", "CONNECTCommand"));
    ASSERT_TRUE(host->ClickWhenReady("QVINTERNEThost", "ACCEPTCommand"));
    ASSERT_TRUE(PumpUntil(
        [&] { return join->Do({"get", "QVMAINMENU", "WinsockLabel"}) == "ok 1 1 Connected To Internet Opponent"; },
        10000));
    EXPECT_FALSE(join->Shows("QVINTERNETclient"));
    EXPECT_EQ(host->Do({"get", "QVMAINMENU", "WinsockLabel"}), "ok 1 1 Hosting Internet Game Session");
  }
  // The host's user plays a game of the day from the console (its row),
  // the joiner coaching its side.
  void StartGame(int row = 0) {
    if (!host->Shows("QVAUTOPLAY")) ASSERT_TRUE(host->Click("QVMAINMENU", "MainCommand", 0));
    ASSERT_TRUE(host->ClickWhenReady("QVAUTOPLAY", "GamePlayCommand", row)) << host->Do({"forms"});
    ASSERT_TRUE(host->ClickWhenReady("QVGAMEsetup", "SaveGameSetupCommand"));
    ASSERT_TRUE(host->ClickWhenReady("QVINTCHOOSETEAM", "TeamCommand", JoinersSide()));
    ASSERT_TRUE(PumpUntil([&] { return join->Shows("QvGamescreen"); }, 30000));
  }
  // The host's user plays the day's first game on his own, from the console.
  void StartHostsOwnGame() {
    ASSERT_TRUE(host->Click("QVMAINMENU", "MainCommand", 0));
    ASSERT_TRUE(host->ClickWhenReady("QVAUTOPLAY", "GamePlayCommand", 0)) << host->Do({"forms"});
    ASSERT_TRUE(host->ClickWhenReady("QVGAMEsetup", "SaveGameSetupCommand"));
  }
  // The rosters of his sides, shown one after the other before the first
  // faceoff: he reads them.
  void ReadHostsRosters() {
    for (int roster = 0; roster < 2 && host->Shows("QVROSTER"); ++roster) {
      ASSERT_TRUE(host->Click("QVROSTER", "OKCommand"));
      PumpUntil([&] { return !host->Shows("QVROSTER"); }, 3000);  // the next side's may follow
    }
  }
  // The host's user plays his game on to its end alone (its "Game Over"
  // after the one box he had); false when it did not end within ms.
  bool HostPlaysOnAlone(qint64 ms) {
    return PumpUntil(
        [&] {
          if (host->AllBoxes.size() == 1) Play(*host);
          AnswerGameOver(*host);
          return (host->AllBoxes.size() > 1 && host->Boxes.empty()) || !host->Running();
        },
        ms);
  }

  // One look at a copy's game screen: a shot waiting for its click is
  // clicked; on this side's turn (green, the play box not covered) the
  // call is made by a click on the computer's call. False when the screen
  // is not shown.
  bool Play(Copy& c) {
    const std::map<std::string, std::string> f = c.Controls("QvGamescreen");
    if (std::getenv("ZZ_2P_TRACE")) {
      static std::map<std::string, QElapsedTimer> last;
      auto& t = last[c.Name()];
      if (!t.isValid() || t.elapsed() > 3000) {
        t.start();
        std::string all;
        for (const auto& [k, v] : f) all += k + "=" + v + "; ";
        fprintf(stderr, "[%s] forms: %s\n  %s\n", c.Name().c_str(), c.Do({"forms"}).c_str(), all.c_str());
      }
    }
    if (f.empty()) return false;
    // A penalty to this side's goalie asks who serves it (the screen waits
    // for the answer): the computer's choice stands.
    if (c.Shows("QvGoaliePenaltyServer")) {
      c.Click("QvGoaliePenaltyServer", "CancelCommand");
      return true;
    }
    if (f.count("ClickToShootCommand")) {
      c.Click("QvGamescreen", "ClickToShootCommand");
      return true;
    }
    const auto shape = f.find("ControlShape");
    // Outside internet play (after a drop) the shape is not shown.
    const bool ourTurn = shape == f.end() || std::stol(shape->second) == kGreen;
    if (!ourTurn || f.count("HidePicture")) return true;
    // The computer's shootout attempt is let go; the user's own is taken
    // by the shooter the list holds.
    if (f.count("PenaltyShootoutContinueCommand")) {
      c.Click("QvGamescreen", "PenaltyShootoutContinueCommand");
      return true;
    }
    if (f.count("ShootOutCommand")) {
      if (c.Click("QvGamescreen", "ShootOutCommand")) ++calls;
      return true;
    }
    // The joiner's shooter box: the joiner shoots by a click of its own.
    if (&c == join.get() && f.count("ShootCommand") && f.count("ShooterPlayCallPicture")) {
      if (!c.Click("QvGamescreen", "ShootCommand")) return true;
      ++calls;
      ++joinerShots;
      // The host takes the shot: the joiner's box is its own no longer.
      if (!PumpUntil([&] { return !OurBox(c.Controls("QvGamescreen")); }, 15000)) ++joinerShotsIgnored;
      return true;
    }
    if (c.Click("QvGamescreen", "CPUCommand")) ++calls;
    return true;
  }
  // The screen shows a box for this side's call (the light green, nothing over it).
  static bool OurBox(const std::map<std::string, std::string>& f) {
    const auto shape = f.find("ControlShape");
    return shape != f.end() && std::stol(shape->second) == kGreen && !f.count("HidePicture");
  }
  // Answers the boxes a game's end shows ("Game Over"); others are left
  // for the test to judge.
  void AnswerGameOver(Copy& c) {
    for (auto it = c.Boxes.begin(); it != c.Boxes.end();) {
      if (*it == "Game Over") {
        EXPECT_TRUE(c.Ok({"answer", "OK"}));
        it = c.Boxes.erase(it);
      } else {
        ++it;
      }
    }
  }
  // The box score a game's end shows is read and closed, as a user would.
  static void CloseBoxScore(Copy& c) {
    if (c.Shows("QVSTATREPORT")) EXPECT_TRUE(c.Click("QVSTATREPORT", "EXITCommand"));
  }
  // The lines of a box score text the game's posting decides: the line
  // score with the clubs' records, the winning goal and the goalie lines.
  static std::vector<std::string> PostedLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    bool lineScore = false;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line.erase(line.find_last_not_of(' ') + 1);
      if (line.ends_with("     F")) lineScore = true;
      if (line.empty()) lineScore = false;
      if (lineScore || line.starts_with("GWG: ") || line.starts_with("G ")) out.push_back(line);
    }
    return out;
  }
  // The game's play-by-play log as its box file stores it (records 3 and 4).
  static std::vector<std::string> BoxPbpLog(const fs::path& file) {
    const std::vector<league::Byte> bytes = testing_support::ReadFileBytes(file);
    constexpr std::size_t kRecord = postgame::BoxRecordLength;
    std::vector<std::string> out;
    if (bytes.size() <= 3 * kRecord) return out;
    auto sides = std::make_unique<postgame::BoxTeamRecord[]>(3);
    for (std::size_t s = 1; s <= 2; ++s)
      league::Unpack(sides[s], bytes.data() + (1 + s) * kRecord, std::min(kRecord, bytes.size() - (1 + s) * kRecord));
    for (int k = 1; k <= std::min<int>(sides[1].PbpTextLineCount, 2 * postgame::BoxPbpLinesPerSide); ++k) {
      const int s = k <= postgame::BoxPbpLinesPerSide ? 1 : 2;
      std::string line = sides[static_cast<std::size_t>(s)].PbpTextLinesStored[k - (s - 1) * postgame::BoxPbpLinesPerSide].str();
      line.erase(line.find_last_not_of(' ') + 1);
      out.push_back(line);
    }
    return out;
  }
  static fs::path OnlyBox(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".BOX") return e.path();
    return {};
  }
  static int Count(const fs::path& folder, const std::string& extension) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == extension) ++n;
    return n;
  }
  static std::size_t Bytes(const fs::path& file) {
    std::error_code ec;
    const auto n = fs::file_size(file, ec);
    return ec ? 0 : static_cast<std::size_t>(n);
  }
  // The joiner's league as it was: only the box and report text that the
  // end of a game shows (as on every computer) may be new.
  void ExpectJoinersLeagueUntouched() {
    auto after = testing_support::FolderBytes(leagues["join"]);
    after.erase("TempBox");
    after.erase("VZ.txt");
    EXPECT_EQ(after.size(), joinBefore.size());
    for (const auto& [name, bytes] : after) {
      const auto was = joinBefore.find(name);
      EXPECT_TRUE(was != joinBefore.end() && was->second == bytes) << name << " of the joiner's league was written";
    }
  }

  fs::path root;
  std::map<std::string, fs::path> leagues;
  std::map<std::string, std::string> joinBefore;
  int port = 0;
  std::unique_ptr<Copy> host, join;
  int calls = 0;
  int joinerShots = 0, joinerShotsIgnored = 0;
};

TEST_F(TwoProgramsTest, AGameIsPlayedToItsEndByClicksOnBothScreens) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStart());
  const std::size_t scoresBefore = Bytes(leagues["host"] / "SCORES");
  // The game is over once the host's user has read "Game Over" (its screen
  // stays up with the final state until the user closes it) and the
  // joiner's screen has closed.
  bool joinOn = true;
  ASSERT_TRUE(PumpUntil([&] {
    if (host->AllBoxes.empty()) Play(*host);
    if (joinOn) joinOn = Play(*join);
    AnswerGameOver(*host);
    AnswerGameOver(*join);
    CloseBoxScore(*join);
    return (!host->AllBoxes.empty() && host->Boxes.empty() && !joinOn) || !host->Running() || !join->Running();
  })) << "the game did not end; host boxes: " << testing::PrintToString(host->AllBoxes)
        << ", joiner boxes: " << testing::PrintToString(join->AllBoxes) << ", host shows " << host->Do({"forms"})
        << ", joiner shows " << join->Do({"forms"});
  EXPECT_TRUE(host->Running());
  EXPECT_TRUE(join->Running());
  EXPECT_GT(calls, 10);
  EXPECT_EQ(joinerShotsIgnored, 0) << "of " << joinerShots << " shots from the joiner's shooter box";
  // The host's user is told the game is over; the joiner sees its box
  // score; neither saw anything else.
  EXPECT_EQ(host->AllBoxes, std::vector<std::string>{"Game Over"});
  EXPECT_TRUE(join->AllBoxes.empty()) << join->AllBoxes.front();
  // Posted once on the host; no saved game of it is left to resume.
  EXPECT_EQ(Count(leagues["host"], ".BOX"), 1);
  EXPECT_GT(Bytes(leagues["host"] / "SCORES"), scoresBefore);
  EXPECT_EQ(Count(leagues["host"], ".HAL"), 0);
  EXPECT_EQ(Count(leagues["join"], ".HAL"), 0);
  ExpectJoinersLeagueUntouched();
  // The joiner's box is the host's: the same records, decisions and winning goal.
  const std::vector<std::string> hostBox = PostedLines(leagues["host"] / "VZ.txt");
  ASSERT_GE(hostBox.size(), 5u);
  EXPECT_EQ(PostedLines(leagues["join"] / "VZ.txt"), hostBox);
  // So is the play-by-play log its box stores, every play headed by its
  // period, clock, team, zone and strength.
  const std::vector<std::string> hostLog = BoxPbpLog(OnlyBox(leagues["host"]));
  ASSERT_GE(hostLog.size(), 10u);
  EXPECT_EQ(BoxPbpLog(leagues["join"] / "TempBox"), hostLog);
  // The joiner is back in its own program: its menus are there again.
  EXPECT_EQ(join->Do({"get", "QVMAINMENU", "WinsockLabel"}).substr(0, 6), "ok 1 1");

  // The call stays for another game. The host's user closes the finished game's screen and starts the day's
  // next game for the same opponent, who is ready for it.
  ASSERT_TRUE(host->Ok({"close", "QvGamescreen"}));
  ASSERT_TRUE(PumpUntil([&] { return !host->Shows("QvGamescreen"); }, 10000));
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVSTATREPORT"); }, 10000));
  CloseBoxScore(*host);
  ASSERT_NO_FATAL_FAILURE(StartGame(1));
  EXPECT_EQ(host->AllBoxes, std::vector<std::string>{"Game Over"});
  EXPECT_TRUE(join->AllBoxes.empty()) << join->AllBoxes.front();
  // Both coach it: a call of each goes through.
  const int before = calls;
  ASSERT_TRUE(PumpUntil([&] {
    Play(*host);
    Play(*join);
    return calls >= before + 4 || !host->Running() || !join->Running();
  }));
  EXPECT_TRUE(host->Running() && join->Running());
}

// The host's user plays a game of his own while he waits for a call; the
// call comes in the middle of it and he accepts it over the game screen.
// That game stays his: nothing of it goes to the joiner, who waits with
// nothing on its screen, and it is played to its end and posted once. Then
// the two play a game together on the call.
TEST_F(TwoProgramsTest, ACallAcceptedDuringTheHostsOwnGameWaitsForItsEnd) {
  ASSERT_NO_FATAL_FAILURE(StartUp());
  ASSERT_NO_FATAL_FAILURE(Host());
  // Before any call: the day's first game is the host's alone.
  ASSERT_NO_FATAL_FAILURE(StartHostsOwnGame());
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QvGamescreen"); }, 30000));
  EXPECT_FALSE(host->Shows("QVINTCHOOSETEAM"));
  // The rosters of his sides come up before the first faceoff.
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVROSTER"); }, 20000));
  ASSERT_NO_FATAL_FAILURE(ReadHostsRosters());
  EXPECT_FALSE(host->Shows("QVROSTER"));
  ASSERT_TRUE(PumpUntil([&] {
    Play(*host);
    return calls >= 3 || !host->Running();
  }));
  ASSERT_NO_FATAL_FAILURE(Call());
  const std::size_t scoresBefore = Bytes(leagues["host"] / "SCORES");
  // Played on to its end by the host's user alone.
  ASSERT_TRUE(PumpUntil(
      [&] {
        if (host->AllBoxes.empty()) Play(*host);
        AnswerGameOver(*host);
        return (!host->AllBoxes.empty() && host->Boxes.empty()) || !host->Running() || !join->Running() ||
               !join->AllBoxes.empty();
      },
      kGameMilliseconds))
      << "the host's own game did not end; host boxes: " << testing::PrintToString(host->AllBoxes)
      << ", the host shows " << host->Do({"controls", "QvGamescreen"});
  ASSERT_TRUE(host->Running() && join->Running());
  EXPECT_EQ(host->AllBoxes, std::vector<std::string>{"Game Over"});
  EXPECT_TRUE(join->AllBoxes.empty()) << join->AllBoxes.front();
  EXPECT_FALSE(join->Shows("QvGamescreen"));
  EXPECT_EQ(join->Do({"get", "QVMAINMENU", "WinsockLabel"}), "ok 1 1 Connected To Internet Opponent");
  EXPECT_EQ(host->Do({"get", "QVMAINMENU", "WinsockLabel"}), "ok 1 1 Hosting Internet Game Session");
  EXPECT_EQ(Count(leagues["host"], ".BOX"), 1);
  EXPECT_GT(Bytes(leagues["host"] / "SCORES"), scoresBefore);
  EXPECT_EQ(Count(leagues["host"], ".HAL"), 0);

  // The host's user closes his game and starts the day's next one for the
  // caller, who is ready for it; both coach it to its end.
  ASSERT_TRUE(host->Ok({"close", "QvGamescreen"}));
  ASSERT_TRUE(PumpUntil([&] { return !host->Shows("QvGamescreen"); }, 10000));
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVSTATREPORT"); }, 10000));
  CloseBoxScore(*host);
  ASSERT_NO_FATAL_FAILURE(StartGame(1));
  bool joinOn = true;
  const int before = calls;
  ASSERT_TRUE(PumpUntil(
      [&] {
        if (host->AllBoxes.size() == 1) Play(*host);
        if (joinOn) joinOn = Play(*join);
        AnswerGameOver(*host);
        CloseBoxScore(*join);
        return (host->AllBoxes.size() > 1 && host->Boxes.empty() && !joinOn) || !host->Running() ||
               !join->Running();
      },
      kGameMilliseconds))
      << "the game on the call did not end; host boxes: " << testing::PrintToString(host->AllBoxes)
      << ", joiner boxes: " << testing::PrintToString(join->AllBoxes);
  ASSERT_TRUE(host->Running() && join->Running());
  EXPECT_GT(calls, before + 2);
  EXPECT_EQ(host->AllBoxes, (std::vector<std::string>{"Game Over", "Game Over"}));
  EXPECT_TRUE(join->AllBoxes.empty()) << join->AllBoxes.front();
  EXPECT_EQ(Count(leagues["host"], ".BOX"), 2);
  EXPECT_EQ(Count(leagues["host"], ".HAL"), 0);
  ExpectJoinersLeagueUntouched();
  const std::vector<std::string> hostBox = PostedLines(leagues["host"] / "VZ.txt");
  ASSERT_GE(hostBox.size(), 5u);
  EXPECT_EQ(PostedLines(leagues["join"] / "VZ.txt"), hostBox);
}

// The call taken during the host's own game is lost (the joiner's program
// ends): the host's user is told, and his game goes on to its end.
TEST_F(TwoProgramsTest, ACallLostDuringTheHostsOwnGameLeavesItPlayable) {
  ASSERT_NO_FATAL_FAILURE(StartUp());
  ASSERT_NO_FATAL_FAILURE(Host());
  ASSERT_NO_FATAL_FAILURE(StartHostsOwnGame());
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVROSTER"); }, 30000));
  ASSERT_NO_FATAL_FAILURE(ReadHostsRosters());
  ASSERT_NO_FATAL_FAILURE(Call());
  ASSERT_TRUE(PumpUntil([&] {
    Play(*host);
    return calls >= 3 || !host->Running();
  }));
  join->Kill();
  ASSERT_TRUE(PumpUntil([&] { return !host->Boxes.empty(); }, 30000));
  EXPECT_NE(host->Boxes.front().find("The internet connection was lost"), std::string::npos) << host->Boxes.front();
  EXPECT_EQ(host->Boxes.front().find("Finish the game"), std::string::npos) << host->Boxes.front();
  ASSERT_TRUE(host->Ok({"answer", "OK"}));
  host->Boxes.pop_front();
  ASSERT_TRUE(HostPlaysOnAlone(kGameMilliseconds))
      << "the host's own game did not end; the host shows " << host->Do({"controls", "QvGamescreen"});
  ASSERT_TRUE(host->Running());
  EXPECT_EQ(host->AllBoxes.back(), "Game Over");
  EXPECT_EQ(host->AllBoxes.size(), 2u);
  EXPECT_EQ(Count(leagues["host"], ".BOX"), 1);
  EXPECT_EQ(Count(leagues["host"], ".HAL"), 0);
}

// With the pre-game line-ups shown, both programs show the panel in the
// middle of the game screen's inside, in the call's first game and in the
// next one, the host's own game before them included.
class TwoProgramsLineupTest : public TwoProgramsTest {
 protected:
  bool PregameLineups() const override { return true; }
  // The panel's middle stands at the middle of the game screen's inside,
  // in the window's units (to a twip's rounding) and as drawn (to a pixel's).
  static void ExpectPanelCentred(Copy& c, const std::string& game) {
    ASSERT_TRUE(PumpUntil([&] { return c.Do({"get", "QvGamescreen", "StartingLineupPicture"}).starts_with("ok 1"); },
                          30000))
        << c.Name() << ", " << game << ": no line-up panel; it shows " << c.Do({"forms"});
    const std::string r = c.Do({"place", "QvGamescreen", "StartingLineupPicture"});
    double v[12] = {};
    ASSERT_EQ(std::sscanf(r.c_str(), "ok %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3],
                          &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]),
              12)
        << r;
    const std::string where = c.Name() + ", " + game + ": " + r;
    EXPECT_NEAR(v[0] + v[2] / 2, v[4] / 2, 2) << where;
    EXPECT_NEAR(v[1] + v[3] / 2, v[5] / 2, 2) << where;
    EXPECT_NEAR(v[6] + v[8] / 2, v[10] / 2, 1.5) << where;
    EXPECT_NEAR(v[7] + v[9] / 2, v[11] / 2, 1.5) << where;
  }
  // A game on the call, coached from both screens to its end.
  void PlayToTheEnd(std::size_t hostBoxes) {
    bool joinOn = true;
    ASSERT_TRUE(PumpUntil(
        [&] {
          if (host->AllBoxes.size() < hostBoxes) Play(*host);
          if (joinOn) joinOn = Play(*join);
          AnswerGameOver(*host);
          AnswerGameOver(*join);
          CloseBoxScore(*join);
          return (host->AllBoxes.size() >= hostBoxes && host->Boxes.empty() && !joinOn) || !host->Running() ||
                 !join->Running();
        },
        kGameMilliseconds))
        << "the game did not end; host boxes: " << testing::PrintToString(host->AllBoxes);
    ASSERT_TRUE(host->Running() && join->Running());
  }
  void NextGame(int row) {
    ASSERT_TRUE(host->Ok({"close", "QvGamescreen"}));
    ASSERT_TRUE(PumpUntil([&] { return !host->Shows("QvGamescreen"); }, 10000));
    ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVSTATREPORT"); }, 10000));
    CloseBoxScore(*host);
    ASSERT_NO_FATAL_FAILURE(StartGame(row));
  }
};

TEST_F(TwoProgramsLineupTest, ThePreGameLineUpPanelStandsInTheMiddleInEveryGame) {
  ASSERT_NO_FATAL_FAILURE(StartUp());
  ASSERT_NO_FATAL_FAILURE(Host());
  // The host's own game before any call.
  ASSERT_TRUE(host->Click("QVMAINMENU", "MainCommand", 0));
  ASSERT_TRUE(host->ClickWhenReady("QVAUTOPLAY", "GamePlayCommand", 0)) << host->Do({"forms"});
  ASSERT_TRUE(host->ClickWhenReady("QVGAMEsetup", "SaveGameSetupCommand"));
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QvGamescreen"); }, 30000));
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVROSTER"); }, 20000));
  for (int roster = 0; roster < 2 && host->Shows("QVROSTER"); ++roster) {
    ASSERT_TRUE(host->Click("QVROSTER", "OKCommand"));
    PumpUntil([&] { return !host->Shows("QVROSTER"); }, 3000);
  }
  ASSERT_NO_FATAL_FAILURE(ExpectPanelCentred(*host, "the host's own game"));
  ASSERT_TRUE(PumpUntil(
      [&] {
        if (host->AllBoxes.empty()) Play(*host);
        AnswerGameOver(*host);
        return (!host->AllBoxes.empty() && host->Boxes.empty()) || !host->Running();
      },
      kGameMilliseconds));
  ASSERT_NO_FATAL_FAILURE(Call());
  for (int game = 1; game <= 2; ++game) {
    ASSERT_NO_FATAL_FAILURE(NextGame(game));
    const std::string name = "game " + std::to_string(game) + " on the call";
    ASSERT_NO_FATAL_FAILURE(ExpectPanelCentred(*host, name));
    ASSERT_NO_FATAL_FAILURE(ExpectPanelCentred(*join, name));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(static_cast<std::size_t>(game) + 1));
  }
}

// The joiner's shooter box ("... has the puck MID-RANGE"): a click on
// "1-Shoot" sends the shot, and the host takes it at once. Long periods
// give the joiner such a box early; the test ends with its first shot. A
// game can pass without one: then the day's next game is played, as the
// call stays for it.
class TwoProgramsShotTest : public TwoProgramsTest {
 protected:
  int PeriodMinutes() const override { return 20; }
  static std::vector<std::string> Others(const std::vector<std::string>& boxes) {
    std::vector<std::string> out;
    for (const std::string& b : boxes)
      if (b != "Game Over") out.push_back(b);
    return out;
  }
};

TEST_F(TwoProgramsShotTest, TheJoinerShootsFromItsShooterBoxByAClick) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStart());
  for (int game = 0; joinerShots == 0; ++game) {
    ASSERT_LT(game, 3) << "three games without a shooter box for the joiner";
    if (game > 0) {
      // The finished game's screens are closed as a user would, and the
      // host starts the day's next game.
      ASSERT_TRUE(PumpUntil([&] {
        AnswerGameOver(*host);
        CloseBoxScore(*join);
        return !join->Shows("QvGamescreen") || !join->Running();
      }, 30000));
      ASSERT_TRUE(host->Ok({"close", "QvGamescreen"}));
      ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVSTATREPORT"); }, 10000));
      CloseBoxScore(*host);
      CloseBoxScore(*join);
      ASSERT_NO_FATAL_FAILURE(StartGame(game));
    }
    const std::size_t overBefore = host->AllBoxes.size() - Others(host->AllBoxes).size();
    ASSERT_TRUE(PumpUntil([&] {
      Play(*host);
      Play(*join);
      const std::size_t over = host->AllBoxes.size() - Others(host->AllBoxes).size();
      return joinerShots >= 1 || over > overBefore || !host->Running() || !join->Running();
    }, kGameMilliseconds)) << "the game did not end";
    ASSERT_TRUE(host->Running() && join->Running());
  }
  EXPECT_EQ(joinerShotsIgnored, 0);
  // The shot was the host's play: the game goes on with both (unless it
  // was the game's last play).
  const int before = calls;
  const std::size_t boxesBefore = host->AllBoxes.size();
  ASSERT_TRUE(PumpUntil([&] {
    Play(*host);
    Play(*join);
    return calls >= before + 2 || host->AllBoxes.size() > boxesBefore || !host->Running() || !join->Running();
  }));
  EXPECT_TRUE(host->Running() && join->Running());
  EXPECT_EQ(Others(host->AllBoxes), std::vector<std::string>{});
  EXPECT_EQ(Others(join->AllBoxes), std::vector<std::string>{});
}

// The joiner coaches the visitors and leaves at once, on its call of the
// opening faceoff; the host's user finishes the game with the computer
// coaching the visitors, overtime and the shootout included. The user's
// boxes are his own (no turn light, nothing over them): only he clicks.
class TwoProgramsFinishTest : public TwoProgramsTest {
 protected:
  bool Overtime() const override { return true; }
  int JoinersSide() const override { return 1; }
};

TEST_F(TwoProgramsFinishTest, TheHostFinishesTheGameAloneWhenTheJoinerIsGone) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStart());
  ASSERT_TRUE(PumpUntil([&] { return OurBox(join->Controls("QvGamescreen")); }, 30000));
  join->Kill();
  ASSERT_TRUE(PumpUntil([&] { return !host->Boxes.empty(); }, 30000));
  EXPECT_NE(host->Boxes.front().find("The other computer closed the connection."), std::string::npos)
      << host->Boxes.front();
  EXPECT_NE(host->Boxes.front().find("Finish the game on this computer?"), std::string::npos) << host->Boxes.front();
  ASSERT_TRUE(host->Ok({"answer", "Yes"}));
  host->Boxes.pop_front();
  // The computer coaches the side that left; the host's user its own.
  ASSERT_TRUE(HostPlaysOnAlone(120000))
      << "the game did not end; the host shows " << host->Do({"controls", "QvGamescreen"});
  ASSERT_TRUE(host->Running());
  EXPECT_EQ(host->AllBoxes.size(), 2u) << host->AllBoxes.back();
  EXPECT_EQ(host->AllBoxes.back(), "Game Over");
  EXPECT_EQ(Count(leagues["host"], ".BOX"), 1);
  EXPECT_EQ(Count(leagues["host"], ".HAL"), 0);
  ExpectJoinersLeagueUntouched();
}

TEST_F(TwoProgramsTest, TheJoinerIsToldWhenTheHostIsGone) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStart());
  ASSERT_TRUE(PumpUntil([&] {
    Play(*host);
    Play(*join);
    return calls >= 4;
  }));
  host->Kill();
  ASSERT_TRUE(PumpUntil([&] { return !join->Boxes.empty(); }, 30000));
  EXPECT_NE(join->Boxes.front().find("The internet connection was lost"), std::string::npos) << join->Boxes.front();
  EXPECT_EQ(join->Boxes.front().find("Finish the game"), std::string::npos);
  ASSERT_TRUE(join->Ok({"answer", "OK"}));
  // Its screen closes and its menus come back; nothing was posted anywhere.
  ASSERT_TRUE(PumpUntil([&] { return !join->Shows("QvGamescreen"); }, 20000));
  ASSERT_TRUE(PumpUntil([&] { return join->Do({"get", "QVMAINMENU", "WinsockLabel"}) == "ok 1 1 "; }, 10000));
  EXPECT_EQ(Count(leagues["host"], ".BOX"), 0);
  EXPECT_EQ(Bytes(leagues["host"] / "SCORES"), 0u);
  ExpectJoinersLeagueUntouched();
}

// A call to a computer that does not host is refused: the joiner's window
// says the host could not be reached and lets it call again; no connection
// was lost.
TEST_F(TwoProgramsTest, ACallToAComputerThatDoesNotHostIsRefused) {
  ASSERT_TRUE(PumpUntil([&] { return join->Shows("QVMAINMENU"); }, 30000));
  if (join->Shows("QVINSTALLFORM")) ASSERT_TRUE(join->Click("QVINSTALLFORM", "Command2"));
  ASSERT_TRUE(join->Ok({"menu", "QVMAINMENU", "Internet", "Join Game Session"}));
  ASSERT_TRUE(PumpUntil([&] { return join->Shows("QVINTERNETclient"); }, 10000));
  ASSERT_TRUE(join->Ok({"type", "QVINTERNETclient", "IPText", "-1", "127.0.0.1"}));
  ASSERT_TRUE(PumpUntil([&] { return join->Do({"get", "QVINTERNETclient", "IPText"}) == "ok 1 1 127.0.0.1"; }, 5000));
  ASSERT_TRUE(join->Click("QVINTERNETclient", "CONNECTCommand"));
  EXPECT_TRUE(PumpUntil(
      [&] {
        return join->Do({"get", "QVINTERNETclient", "MESSAGELABEL"}) ==
               "ok 1 1 The host computer could not be reached: Connection refused.";
      },
      20000))
      << join->Do({"get", "QVINTERNETclient", "MESSAGELABEL"});
  EXPECT_EQ(join->Do({"get", "QVINTERNETclient", "CONNECTCommand"}).substr(0, 6), "ok 1 1");
  EXPECT_TRUE(join->AllBoxes.empty()) << join->AllBoxes.front();
}

// The host's program went away and was started again: the joiner calls it
// anew from a fresh address box, and only the host's Accept connects them.
TEST_F(TwoProgramsTest, TheJoinerCallsAHostStartedAgain) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStart());
  ASSERT_TRUE(PumpUntil([&] {
    Play(*host);
    Play(*join);
    return calls >= 2;
  }));
  host->Kill();
  ASSERT_TRUE(PumpUntil([&] { return !join->Boxes.empty(); }, 30000));
  ASSERT_TRUE(join->Ok({"answer", "OK"}));
  join->Boxes.pop_front();
  ASSERT_TRUE(PumpUntil([&] { return !join->Shows("QvGamescreen"); }, 20000));

  host = std::make_unique<Copy>("host", root / "host");
  host->Start(port);
  ASSERT_TRUE(PumpUntil([&] { return host->StartedUp(); }, 30000));
  ASSERT_TRUE(host->Ok({"nopauses"}));
  ASSERT_TRUE(host->Ok({"menu", "QVMAINMENU", "Internet", "Host Game Session"}));
  ASSERT_TRUE(PumpUntil([&] { return host->Shows("QVINTERNEThost"); }, 10000));
  ASSERT_TRUE(join->Ok({"menu", "QVMAINMENU", "Internet", "Join Game Session"}));
  ASSERT_TRUE(PumpUntil([&] { return join->Shows("QVINTERNETclient"); }, 10000));
  EXPECT_EQ(join->Do({"get", "QVINTERNETclient", "IPText"}), "ok 1 1 ");
  ASSERT_TRUE(join->Ok({"type", "QVINTERNETclient", "IPText", "-1", "127.0.0.1"}));
  ASSERT_TRUE(PumpUntil([&] { return join->Do({"get", "QVINTERNETclient", "IPText"}) == "ok 1 1 127.0.0.1"; }, 5000));
  ASSERT_TRUE(join->Click("QVINTERNETclient", "CONNECTCommand"));
  // Not accepted yet: the joiner waits, it has not been answered.
  ASSERT_TRUE(PumpUntil([&] { return host->Do({"get", "QVINTERNEThost", "ACCEPTCommand"}).starts_with("ok 1 1"); }, 20000));
  EXPECT_EQ(join->Do({"get", "QVMAINMENU", "WinsockLabel"}), "ok 1 1 ");
  EXPECT_TRUE(join->Shows("QVINTERNETclient"));
  ASSERT_TRUE(host->Click("QVINTERNEThost", "ACCEPTCommand"));
  ASSERT_TRUE(PumpUntil(
      [&] { return join->Do({"get", "QVMAINMENU", "WinsockLabel"}) == "ok 1 1 Connected To Internet Opponent"; },
      10000));
  EXPECT_TRUE(host->AllBoxes.empty()) << host->AllBoxes.front();
}

// The joiner's screen follows the host's: whenever the joiner has a call to
// make, both show the same scoreboard (period, clock, score, shots) and the
// same play-by-play panel of the play before (its header, its lines and
// its result word). Up to a dozen calls, or the game's end.
TEST_F(TwoProgramsTest, TheJoinersClockAndPlayByPlayAreTheHosts) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStart());
  auto shared = [](const std::string& name) {
    for (const char* p : {"PeriodLabel", "ClockLabel", "TeamLabel(", "ShotsLabel(", "PbpHeader", "ExtraPbpHeader",
                          "PbpLabel(", "PbpStatLabel"})
      if (name == p || (std::string(p).ends_with("(") && name.starts_with(p))) return true;
    return false;
  };
  int looks = 0, withResult = 0;
  ASSERT_TRUE(PumpUntil([&] {
    Play(*host);
    const std::map<std::string, std::string> j = join->Controls("QvGamescreen");
    if (OurBox(j)) {
      // The host waits for this call: its screen stands as the joiner's.
      const std::map<std::string, std::string> h = host->Controls("QvGamescreen");
      ++looks;
      std::map<std::string, std::string> hostShows, joinerShows;
      for (const auto& [k, v] : h)
        if (shared(k)) hostShows[k] = v;
      for (const auto& [k, v] : j)
        if (shared(k)) joinerShows[k] = v;
      EXPECT_EQ(joinerShows, hostShows) << "at the joiner's call " << looks;
      EXPECT_TRUE(hostShows.count("ClockLabel") && hostShows.count("PbpHeader"));
      withResult += hostShows.count("PbpStatLabel") ? 1 : 0;
    }
    Play(*join);
    return looks >= 12 || !host->Running() || !join->Running() || !host->AllBoxes.empty();
  }));
  EXPECT_GE(looks, 3) << "the joiner had few calls to make";
  EXPECT_GT(withResult, 0) << "no play with a result word was seen";
  EXPECT_TRUE(host->Running() && join->Running());
}

// The host's user zooms to the end of the game (Options > Zoom > End 3rd
// Period) on his first call, while the joiner shows plays at a user's pace:
// the host plays the game ahead without waiting for the joiner to show each
// play, the joiner's scoreboard follows the shots and the score as they go, and both
// reach "Game Over" with the same final score, well before the joiner
// could have shown the game's plays one by one.
class TwoProgramsZoomTest : public TwoProgramsTest {
 protected:
  int PeriodMinutes() const override { return 3; }
  bool JoinerPaced() const override { return true; }
};

TEST_F(TwoProgramsZoomTest, TheHostZoomsToTheEndAndTheJoinerFollows) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndStart());
  ASSERT_TRUE(PumpUntil([&] { return OurBox(host->Controls("QvGamescreen")); }, 60000)) << host->Do({"forms"});
  const std::map<std::string, std::string> before = join->Controls("QvGamescreen");
  ASSERT_TRUE(host->Ok({"menu", "QvGamescreen", "Options", "Zoom", "End 3rd Period"}));
  // The score the joiner's scoreboard shows ("City N"), side by side.
  auto goals = [](const std::map<std::string, std::string>& f, int side) {
    const auto it = f.find("TeamLabel(" + std::to_string(side) + ")");
    if (it == f.end()) return -1;
    std::string t = it->second;
    t.erase(t.find_last_not_of(' ') + 1);
    const std::size_t blank = t.find_last_of(' ');
    return blank == std::string::npos ? -1 : std::atoi(t.c_str() + blank + 1);
  };
  // The shots of both sides the joiner's scoreboard shows ("Shots: N").
  auto shots = [](const std::map<std::string, std::string>& f) {
    int n = 0;
    for (int side = 1; side <= 2; ++side) {
      const auto it = f.find("ShotsLabel(" + std::to_string(side) + ")");
      if (it == f.end() || !it->second.starts_with("Shots: ")) return -1;
      n += std::atoi(it->second.c_str() + 7);
    }
    return n;
  };
  std::vector<std::pair<int, int>> seen{{goals(before, 1), goals(before, 2)}};
  std::vector<int> shotsSeen{shots(before)};
  // Far less than the joiner takes to show the plays of three periods at its pace.
  constexpr qint64 kZoomMilliseconds = 90000;
  bool joinOn = true;
  const bool ended = PumpUntil(
      [&] {
        const std::map<std::string, std::string> j = join->Controls("QvGamescreen");
        if (j.empty()) {
          joinOn = false;
        } else {
          const std::pair<int, int> now{goals(j, 1), goals(j, 2)};
          if (now.first >= 0 && now.second >= 0 && now != seen.back()) seen.push_back(now);
          if (const int n = shots(j); n >= 0 && n != shotsSeen.back()) shotsSeen.push_back(n);
        }
        AnswerGameOver(*host);
        AnswerGameOver(*join);
        CloseBoxScore(*join);
        return (!host->AllBoxes.empty() && host->Boxes.empty() && !joinOn) || !host->Running() || !join->Running();
      },
      kZoomMilliseconds);
  ASSERT_TRUE(ended) << "the zoomed game did not end on both; host boxes " << testing::PrintToString(host->AllBoxes)
                     << ", host shows " << host->Do({"forms"}) << ", joiner shows " << join->Do({"forms"});
  EXPECT_TRUE(host->Running() && join->Running());
  EXPECT_EQ(host->AllBoxes, std::vector<std::string>{"Game Over"});
  EXPECT_TRUE(join->AllBoxes.empty()) << join->AllBoxes.front();
  // Both boxes give the same game: its line score and final, its decisions.
  const std::vector<std::string> hostBox = PostedLines(leagues["host"] / "VZ.txt");
  ASSERT_GE(hostBox.size(), 5u);
  EXPECT_EQ(PostedLines(leagues["join"] / "VZ.txt"), hostBox);
  EXPECT_EQ(BoxPbpLog(leagues["join"] / "TempBox"), BoxPbpLog(OnlyBox(leagues["host"])));
  // The joiner's scoreboard went goal by goal: each score it showed one
  // goal more than the one before, up to the final the box gives.
  postgame::BoxFile box;
  {
    const std::vector<league::Byte> bytes = testing_support::ReadFileBytes(OnlyBox(leagues["host"]));
    ASSERT_GE(bytes.size(), postgame::BoxRecordLength);
    postgame::UnpackBoxScore(box.Score, {bytes.begin(), bytes.begin() + postgame::BoxRecordLength});
  }
  const int finalGoals[3] = {0, box.Score.Head.Goals[1], box.Score.Head.Goals[2]};
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), std::make_pair(finalGoals[1], finalGoals[2])) << testing::PrintToString(seen);
  for (std::size_t k = 1; k < seen.size(); ++k) {
    EXPECT_GE(seen[k].first, seen[k - 1].first) << testing::PrintToString(seen);
    EXPECT_GE(seen[k].second, seen[k - 1].second) << testing::PrintToString(seen);
  }
  // Its shots rose play by play as the host played ahead, not all at once
  // at the end.
  EXPECT_GE(shotsSeen.size(), 5u) << "the joiner's shots: " << testing::PrintToString(shotsSeen);
  for (std::size_t k = 1; k < shotsSeen.size(); ++k) EXPECT_GT(shotsSeen[k], shotsSeen[k - 1]);
  const int scored = finalGoals[1] + finalGoals[2] - seen.front().first - seen.front().second;
  if (scored >= 2)
    EXPECT_GE(static_cast<int>(seen.size()), 3) << "the scoreboard jumped to the end: " << testing::PrintToString(seen);
}

}  // namespace
