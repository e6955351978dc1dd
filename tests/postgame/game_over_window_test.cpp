/*
 * Drives the window that follows a posted game, with a fake mailer, a fake zipper and a test host
 * that collects messages. SetUp posts the fixture's game and saves an address book before it makes
 * the window; a test then opens it and presses buttons by calling their click handlers. The report
 * commands rewrite VZ.txt, and the box score mail sends whatever that file holds at the time, so
 * the order of commands matters. Whether a mail command was already used is kept in Mailed(),
 * outside the window, and so outlasts it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "league/address_book_file.h"
#include "league/setup_file.h"
#include "platform/mail.h"
#include "postgame/box_file.h"
#include "postgame/game_over_window.h"
#include "postgame/game_reports.h"
#include "postgame/post_game.h"
#include "postgame/three_stars.h"
#include "posting_fixture.h"
#include "reports/pipeline/report_state.h"
#include "reports/pipeline/report_viewer.h"
#include "support/test_host.h"

using namespace postgame;
using posting_test::PostingTest;

namespace {

// Keeps the messages in the order they were sent. With fail set it throws before recording, so
// sent holds only mail that went through.
struct FakeMailer : platform::Mailer {
  std::vector<platform::MailMessage> sent;
  bool fail = false;
  void Send(const platform::MailMessage& m) override {
    if (fail) throw platform::MailError("no mail client");
    sent.push_back(m);
  }
};

// Notes which file was to be packed and leaves a small dummy at the archive's path, so that a file
// exists there afterwards.
struct FakeZipper : platform::Zipper {
  std::vector<std::filesystem::path> zipped;
  void ZipOneFile(const std::filesystem::path& zip, const std::filesystem::path& file) override {
    zipped.push_back(file);
    std::ofstream(zip) << "zip";
  }
};

// The window works through global links and services that point back into this fixture, so SetUp
// and TearDown must install and remove them in pairs.
class GameOverTest : public PostingTest {
 protected:
  testing_support::TestHost host;
  FakeMailer mailer;
  FakeZipper zipper;
  std::unique_ptr<QVGAMEDONE> window;
  int reportsShown = 0, gameModeEnded = 0;

  void SetUp() override {
    PostingTest::SetUp();
    platform::SetMailer(&mailer);
    platform::SetZipper(&zipper);
    GameOverLinks().ShowReport = [this] { ++reportsShown; };
    GameOverLinks().GameModeEnded = [this] { ++gameModeEnded; };
    // The hook returns a reference, so the window fills the same table that the report viewer uses
    // and the tests inspect.
    GameOverLinks().ReportLines = []() -> std::vector<std::string>& { return reports::Reports().ReportLines; };
    reports::Reports() = reports::ReportState{};
    SelectThreeStars();
    PostFinishedGame();
    // Members 1 and 4 can get the box score mail, and only member 4 the statistician's. Members 2
    // and 3 carry the report flag but fail on the length of name or address.
    auto& book = league::AddressBooks().AddressBook[1];
    AddMember(book, 1, "Member One", "one@example.org", 1, 0);
    AddMember(book, 2, "Al", "two@example.org", 1, 0);       // name too short
    AddMember(book, 3, "Member Three", "a@b.c", 1, 0);       // address too short
    AddMember(book, 4, "Member Four", "four@example.org", 1, 1);
    league::SaveAddressBook();
    window = std::make_unique<QVGAMEDONE>();
  }
  // The window goes first, while the services and hooks it may use still exist. The global
  // pointers and the hooks that captured this fixture are then cleared, or they would dangle into
  // the next test.
  void TearDown() override {
    window.reset();
    platform::SetMailer(nullptr);
    platform::SetZipper(nullptr);
    GameOverLinks() = GameOverHooks{};
    PostingTest::TearDown();
  }
  // Fills entry k of the book, overwriting what was there. The two flags are separate: reports
  // selects the box score mail, statistician the game file.
  static void AddMember(league::AddressBookRecord& b, int k, const std::string& name, const std::string& mail,
                        int reports, int statistician) {
    b.MemberInUse[k] = 1;
    b.MemberName[k] = name;
    b.MemberEmail[k] = mail;
    b.AutoReport[k] = static_cast<league::Byte>(reports);
    b.LeagueStatistician[k] = static_cast<league::Byte>(statistician);
  }
  // Loads before activating, as a window is shown. Photos and mail buttons are judged at
  // activation, which is why some tests call Activate a second time.
  void Open() {
    window->Load();
    window->Activate();
  }
};

TEST_F(GameOverTest, ShowsScoreStarsAndLeavesGameModeOnOk) {
  league::PlayerRecord& star = teams::Slots().GamePlayers(2, skater(2, 1));
  // A name of one character is replaced by last name, underscore, first name and .jpg. The
  // replacement happens after the picture is chosen, so the matching photo appears only at the
  // next activation.
  star.PhotoFile = "x";  // not a usable photo name
  star.LastName = "Brannock";
  star.FirstName = "Tey";
  league::Program().ProgramFolder = std::string(ZZ_SOURCE_DIR) + "/data";  // the shipped pictures
  league::Program().PhotoFolder = (root / "photos").string();
  std::filesystem::create_directories(root / "photos");
  std::ofstream(root / "photos" / "Brannock_Tey.jpg") << testing_support::PictureBytes(64);
  int notReady = 0, twoFolders = 0;
  GameOverLinks().OpponentNotReady = [&] { ++notReady; };
  // Counts the call and answers true. A count still at 0 after OK shows that the question was
  // never put for a league game.
  GameOverLinks().ExhibitionFromTwoFolders = [&] { return ++twoFolders > 0; };
  // Zeroed here so that the 1 checked after opening must come from the window.
  league::Program().GameEndWordA = 0;
  Open();
  EXPECT_EQ(league::Program().GameEndWordA, 1);
  EXPECT_EQ(window->TeamLabel[2].Caption(), " Eastmarch");
  EXPECT_EQ(window->PointsLabel[2].Caption(), "  3");
  EXPECT_EQ(window->StarLabel[1].Caption(), "Brannock");
  // The folder was set without a closing slash; the window adds it in the program state itself.
  EXPECT_EQ(league::Program().PhotoFolder, (root / "photos").string() + "/");
  // This activation: the generic skater, and the default name in the record.
  EXPECT_EQ(window->StarPicture[1].Picture(), std::string(ZZ_SOURCE_DIR) + "/data/Generic Skater.bmp");
  EXPECT_TRUE(window->StarPicture[1].Visible());
  EXPECT_EQ(league::Trim(star.PhotoFile.str()), "Brannock_Tey.jpg");
  // The next activation judges the new name and finds its photo.
  window->Activate();
  EXPECT_EQ(window->StarPicture[1].Picture(), (root / "photos" / "Brannock_Tey.jpg").string());
  // The hook runs once for each activation, two so far, and once more when OK is pressed, which
  // makes three.
  EXPECT_EQ(notReady, 2);
  EXPECT_TRUE(window->SendBoxScoreCommand.Enabled());
  window->Command1_Click();
  EXPECT_EQ(notReady, 3);
  EXPECT_EQ(twoFolders, 0);  // a league game: no second league to leave
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(gameModeEnded, 1);
}

// The shootout winner's label shows the deciding goal; the goals stay as
// they were. Without a shootout held the labels show the goals.
TEST_F(GameOverTest, AShootoutWinnerShowsTheDecidingGoal) {
  auto& g = engine::Game();
  // A shootout counts as held from round 2 on. In the first row 3-3 with a 2-1 shootout gives 4
  // and 3; in the third row the same 2-1 at round 1 is disregarded and both labels stay at 3.
  const struct {
    int goals1, goals2, round, so1, so2;
    const char *label1, *label2;
  } cases[] = {{3, 3, 2, 2, 1, "  4", "  3"}, {3, 3, 2, 1, 2, "  3", "  4"}, {3, 3, 1, 2, 1, "  3", "  3"},
               {2, 3, 1, 0, 0, "  2", "  3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.so1) + "-" + std::to_string(c.so2) + " round " + std::to_string(c.round));
    g.Goals[1] = c.goals1, g.Goals[2] = c.goals2;
    g.ShootoutRound = c.round;
    g.ShootoutGoals[1] = c.so1, g.ShootoutGoals[2] = c.so2;
    // A new window for each row, so no caption can be left over from the row before.
    window = std::make_unique<QVGAMEDONE>();
    Open();
    EXPECT_EQ(window->PointsLabel[1].Caption(), c.label1);
    EXPECT_EQ(window->PointsLabel[2].Caption(), c.label2);
    EXPECT_EQ(g.Goals[1], c.goals1);
  }
}

// A member gets mail with an address of more than six characters and a name
// of more than two, both trimmed, and the flag of the mail asked for.
// The event log and the play-by-play as report files: their headings, the
// fixed columns of an event line, and the report table emptied first.
TEST_F(GameOverTest, SummaryAndPlayByPlayReportFiles) {
  // Opened in binary so that the carriage returns stay in the text and the line ends can be
  // compared exactly.
  auto read = [&] {
    std::ifstream in(leagueDir / "VZ.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  engine::GameState& g = engine::Game();
  // Plays are kept from entry 1, and PlayCount says how many of them are written.
  g.ScoringPlayText.assign(351, {});
  // The entry holds the club before the situation, but the written line turns them round: VIS, PP
  // here becomes PP VIS in the file.
  g.ScoringPlayText[1] = {1, "12:34", "VIS", "PP", "GOAL      ", std::string(60, 'x'), ""};
  g.ScoringPlayText[2] = {10, "00:05", "HOM", "EV", "Shot      ", std::string(60, 'y'), ""};
  g.PlayCount = 2;
  reports::Reports().ReportLines[3] = "an earlier report";
  WriteScoringSummaryText();
  EXPECT_EQ(league::Program().ReportKind, "SUMMARY");
  EXPECT_EQ(reports::Reports().ReportLines[3], "");
  // The width adds up as 15 characters up to the event, 10 for the event, a space, 60 of text and
  // a closing space, 87 in all. The period is not padded, so the line of period 10 is one
  // character longer.
  const std::string first = "1 12:34 PP VIS GOAL       " + std::string(60, 'x') + " ";
  ASSERT_EQ(first.size(), 87u);
  EXPECT_EQ(read(), "P  Time St     Event\r\n" + first + "\r\n10 00:05 EV HOM Shot       " + std::string(60, 'y') +
                        " \r\n");
  // Both plays are still in the table; with the count at 0 only the heading is written.
  g.PlayCount = 0;
  WriteScoringSummaryText();
  EXPECT_EQ(read(), "P  Time St     Event\r\n");

  postgame::TeamOfSide(1).Abbrev = "AB";
  postgame::TeamOfSide(2).Abbrev = "CD";
  // Unlike the scoring plays, these lines start at entry 0. Of the 1001 entries, just the two
  // filled ones reach the file with BoxTeamWord at 2.
  engine::ShownGame().PbpTextLines.assign(1001, "");
  engine::ShownGame().PbpTextLines[0] = "first line";
  engine::ShownGame().PbpTextLines[1] = "second line";
  engine::ShownGame().BoxTeamWord = 2;
  reports::Reports().ReportLines[3] = "an earlier report";
  WritePlayByPlayText();
  EXPECT_EQ(league::Program().ReportKind, "PLAYBYPLAY");
  EXPECT_EQ(reports::Reports().ReportLines[3], "");
  const std::string text = read();
  EXPECT_EQ(text, "Per  Time Team Zone  AB-CD   Play\r\nfirst line\r\nsecond line\r\n");
  EXPECT_EQ(text.find("Play"), 29u);  // column 30
}

TEST_F(GameOverTest, MailRecipientsAtTheirBounds) {
  league::AddressBookRecord& book = league::AddressBooks().AddressBook[1];
  // Empties the book first, so that none of the members from SetUp can appear in the lists.
  book = league::AddressBookRecord{};
  AddMember(book, 1, "Bea", "bea@example.org", 1, 0);  // 3 characters: taken
  AddMember(book, 2, " Al ", "al@example.org", 1, 1);  // 2 characters trimmed
  AddMember(book, 3, "Member Three", "ab@c.de", 1, 0);  // 7 characters: taken
  AddMember(book, 4, "Member Four", " ab@c.d ", 1, 1);  // 6 characters trimmed
  AddMember(book, 5, "Member Five", "five@example.org", 0, 1);
  AddMember(book, 6, "Member Six", "six@example.org", 1, 0);
  // The entry keeps a good name, address and flag, so only the in-use mark can shut it out.
  book.MemberInUse[6] = 0;
  // False asks for the report flag and true for the statistician's. Members 2 and 4 carry both
  // flags, so their absence from both lists is due to length alone. The addresses come in the
  // order of the book.
  EXPECT_EQ(QualifyingAddresses(false), (std::vector<std::string>{"bea@example.org", "ab@c.de"}));
  EXPECT_EQ(QualifyingAddresses(true), (std::vector<std::string>{"five@example.org"}));
}

TEST_F(GameOverTest, PhotoNamesThatAreNotUsedAsTheyStand) {
  league::PlayerRecord& star = teams::Slots().GamePlayers(2, skater(2, 1));
  star.LastName = "Brannock";
  star.FirstName = "Tey";
  league::Program().PhotoFolder = (root / "photos").string() + "/";
  std::filesystem::create_directories(root / "photos");
  // A leading space or 0 makes a name unusable while a leading 1 does not, and a slash does while
  // a backslash or two dots do not. The ending may be .jpg or .JPEG, but .png is turned down.
  struct Case {
    std::string field;
    bool usable;
  } cases[] = {
      {"ab.jpg", true},   {"a.jpg", false},   // 6 characters, and 5
      {"0star.jpg", false}, {" star.jpg", false}, {"1star.JPEG", true},
      {"star.png", false}, {"st/ar.jpg", false}, {"O..Brannock.jpg", true}, {"Tey\\star.jpg", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    star.PhotoFile = c.field;
    window = std::make_unique<QVGAMEDONE>();
    Open();
    // Trimmed on the right only, so that a leading space kept by mistake would show in the
    // comparison.
    EXPECT_EQ(league::RTrim(star.PhotoFile.str()), c.usable ? c.field : "Brannock_Tey.jpg");
  }
  // A folder that already ends in a slash gets no second one, even after a window was opened for
  // each case.
  EXPECT_EQ(league::Program().PhotoFolder, (root / "photos").string() + "/");
}

// A star's photo is shown when its file holds at least 20 bytes; a shorter
// one gives the generic silhouette.
TEST_F(GameOverTest, StarPhotoNeedsTwentyBytes) {
  league::PlayerRecord& star = teams::Slots().GamePlayers(2, skater(2, 1));
  league::Program().ProgramFolder = std::string(ZZ_SOURCE_DIR) + "/data";  // the shipped pictures
  league::Program().PhotoFolder = (root / "photos").string() + "/";
  std::filesystem::create_directories(root / "photos");
  // Both names are usable, so the size alone decides. The two letters plus 17 zero bytes make the
  // 19 that fail, and plus 18 the 20 that pass.
  for (const std::size_t size : {std::size_t{19}, std::size_t{20}}) {
    SCOPED_TRACE(size);
    const std::string name = "star" + std::to_string(size) + ".bmp";
    std::ofstream(root / "photos" / name, std::ios::binary) << "BM" << std::string(size - 2, '\0');
    star.PhotoFile = name;
    window = std::make_unique<QVGAMEDONE>();
    Open();
    EXPECT_EQ(window->StarPicture[1].Picture(), size >= 20 ? (root / "photos" / name).string()
                                                           : std::string(ZZ_SOURCE_DIR) + "/data/Generic Skater.bmp");
  }
}

// Both ways out must end the game in progress and leave game mode, or closing the window would
// keep the program in the finished game.
TEST_F(GameOverTest, ClosingByTheTitleBarDoesWhatOkDoes) {
  Open();
  window->UserClose();
  EXPECT_EQ(league::Program().GameInProgress, "N");
  EXPECT_EQ(gameModeEnded, 1);
}

TEST_F(GameOverTest, ExhibitionHasNoMailOptions) {
  // The address book still holds members who qualify, so it is the game type that disables the
  // mail options.
  league::Program().GameType = "E";
  Open();
  EXPECT_FALSE(window->EmailFrame.Enabled());
  EXPECT_FALSE(window->SendBoxScoreCommand.Enabled());
}

TEST_F(GameOverTest, BoxCommandStoresThisGamesBoxText) {
  Open();
  // Shows the summary first, so that the box command has to replace both the report kind and the
  // report file. Each command shows its report once, which makes the two counted below.
  window->Command3_Click();  // the summary goes to the report file first
  window->Command2_Click();
  EXPECT_EQ(league::Program().ReportKind, "BOX");
  // The command stores its box under a name of its own, and the program now points there instead
  // of at the posted BOX1.BOX.
  EXPECT_EQ(league::Program().BoxFileName, "BOX-EX.box");
  EXPECT_EQ(reportsShown, 2);
  std::string error;
  auto box = ReadBoxFile("BOX-EX.box", error);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Score.Head.BoxText[1].str().substr(0, 15), " October 5 2005");
}

// The posting names the box it stored, and a box report opened after it
// reads that file, whatever teams the program holds.
TEST_F(GameOverTest, TheBoxJustPostedIsTheBoxTheViewerReads) {
  EXPECT_EQ(league::Program().BoxFileName, "BOX1.BOX");
  league::Settings().ProgramSetup.ReportFontSize = 12;
  reports::Reports() = reports::ReportState{};
  league::Program().ReportKind = "BOX";
  // With the program's teams zeroed, the clubs the viewer shows can only come from the stored box.
  league::Program().GameTeam = {0, 0, 0};
  reports::QVSTATREPORT viewer;
  viewer.Show();
  ASSERT_TRUE(viewer.Box.has_value()) << viewer.BoxError;
  EXPECT_EQ(viewer.Box->Score.Head.Goals[1], 2);
  EXPECT_EQ(viewer.Box->Score.Head.Goals[2], 3);
  EXPECT_EQ(viewer.BoxTeam[1], visitors);
  EXPECT_EQ(viewer.BoxTeam[2], home);
}

TEST_F(GameOverTest, BoxScoreMailSendsTheReportFileAsItStands) {
  Open();
  window->Command3_Click();  // "Summary" rewrites the report file: the summary is mailed
  std::ifstream in(leagueDir / "VZ.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // What the viewer read last: its count is its own and stays.
  reports::ReportState& r = reports::Reports();
  // A stale line and count are planted: the mail must overwrite the line with the file's first one
  // but leave the count at 1.
  r.ReportLines[1] = "an earlier report";
  r.ReportLineCount = 1;
  window->SendBoxScoreCommand_Click();
  ASSERT_EQ(mailer.sent.size(), 1u);
  EXPECT_EQ(mailer.sent[0].Recipients, (std::vector<std::string>{"one@example.org", "four@example.org"}));
  EXPECT_EQ(mailer.sent[0].Subject, "Port Merrow 2 Eastmarch 3");
  // In the body a line break stands before each line instead of after it, and twelve spaces close
  // it. A file of A and B, each ended by a break, becomes break, A, break, B, then the spaces.
  EXPECT_EQ(mailer.sent[0].Body, "\r\n" + text.substr(0, text.size() - 2) + std::string(12, ' '));
  // The file's lines went into ReportLines from entry 1, and the body is them.
  ASSERT_TRUE(text.ends_with("\r\n"));
  std::string fromTable;
  int lines = 0;
  // Walks the file line by line, stepping over the two characters of each break. The search always
  // finds one because the text was just seen to end in a break.
  for (std::size_t at = 0, end; at < text.size(); at = end + 2) {
    end = text.find("\r\n", at);
    ++lines;
    EXPECT_EQ(r.ReportLines[lines], text.substr(at, end - at)) << lines;
    fromTable += "\r\n" + r.ReportLines[lines];
  }
  ASSERT_GT(lines, 1);
  EXPECT_EQ(mailer.sent[0].Body, fromTable + std::string(12, ' '));
  // Entry 0 stays unused, and the entry after the last line is empty, so nothing older trails the
  // mailed text.
  EXPECT_EQ(r.ReportLines[0], "");
  EXPECT_EQ(r.ReportLines[lines + 1], "");
  EXPECT_EQ(r.ReportLineCount, 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(window->SendBoxScoreCommand.Enabled());
}

TEST_F(GameOverTest, EachMailCommandOncePerRunWhateverComesOfIt) {
  // A report file of 10000 lines is sent; of 10001 it is an error.
  for (int lines : {10000, 10001}) {
    SCOPED_TRACE(lines);
    // The marks outlive the window. Without this reset the second pass would start with the mail
    // already used and its button disabled.
    Mailed() = {};
    mailer.sent.clear();
    {
      std::ofstream out(leagueDir / "VZ.txt", std::ios::binary);
      for (int k = 0; k < lines; ++k) out << "line\r\n";
    }
    window = std::make_unique<QVGAMEDONE>();
    Open();
    // Cleared after opening, so whatever the table holds below was put there by the mail command.
    reports::Reports() = reports::ReportState{};
    window->SendBoxScoreCommand_Click();
    EXPECT_EQ(mailer.sent.size(), lines == 10000 ? 1u : 0u);
    // The mark is set in both passes, also when the report is too long and nothing is sent, so a
    // failed try is not repeated in the same run.
    EXPECT_EQ(Mailed().BoxScoreMailed, 1);
    EXPECT_FALSE(window->SendBoxScoreCommand.Enabled());
    // The table holds its 10000 lines and no more, whatever the file.
    const reports::ReportState& r = reports::Reports();
    // 10000 lines and the unused entry 0. The line too many must not enlarge the table.
    ASSERT_EQ(r.ReportLines.size(), 10001u);
    EXPECT_EQ(r.ReportLines[1], "line");
    EXPECT_EQ(r.ReportLines[10000], "line");
    EXPECT_EQ(r.ReportLines[0], "");
    EXPECT_EQ(r.ReportLineCount, 0);
  }
  // Only the second pass, with 10001 lines, fails, and its message is the last one shown.
  EXPECT_EQ(host.messages.back().prompt, "Unable to send boxscore!");
  EXPECT_EQ(host.messages.back().title, "Unable to send boxscore!");
  // A shorter report viewed after the mail shows only its own lines.
  {
    std::ofstream out(leagueDir / "VZ.txt", std::ios::binary);
    out << "first\r\nsecond\r\n";
  }
  league::Program().ReportKind = "DATABASE";
  reports::QVSTATREPORT viewer;
  viewer.Show();
  // The mail left the table full of lines. The viewer must clear it to the end, not just overwrite
  // the first two entries, or old lines would follow the short report.
  EXPECT_EQ(reports::Reports().ReportLineCount, 2);
  EXPECT_EQ(reports::Reports().ReportLines[2], "second");
  EXPECT_EQ(reports::Reports().ReportLines[3], "");
  EXPECT_EQ(reports::Reports().ReportLines[10000], "");
}

TEST_F(GameOverTest, FailedMailDisablesTheButtonForTheRun) {
  mailer.fail = true;
  Open();
  window->SendBoxScoreCommand_Click();
  EXPECT_EQ(host.messages.back().prompt, "Unable to send boxscore!");
  EXPECT_FALSE(window->SendBoxScoreCommand.Enabled());
  EXPECT_EQ(Mailed().BoxScoreMailed, 1);
  window = std::make_unique<QVGAMEDONE>();  // a later game of the same run
  Open();
  EXPECT_FALSE(window->SendBoxScoreCommand.Enabled());
  // Each mail command has its own mark, so the failed box score mail leaves the statistician's
  // button usable.
  EXPECT_TRUE(window->StatisticianCommand.Enabled());
}

// With no one to write to, the box score command does nothing and says nothing, while the
// statistician's command explains what is needed. Both buttons stay enabled after the click and
// are disabled only when the window is next activated.
TEST_F(GameOverTest, NobodyToMailLeavesTheButtonUntilTheNextActivation) {
  auto& book = league::AddressBooks().AddressBook[1];
  for (int k = 1; k <= 4; ++k) book.MemberInUse[k] = 0;
  league::SaveAddressBook();
  Open();
  window->SendBoxScoreCommand_Click();
  EXPECT_TRUE(mailer.sent.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(window->SendBoxScoreCommand.Enabled());
  window->StatisticianCommand_Click();
  EXPECT_EQ(host.messages.back().prompt, "You must specify a statistician in your league address book!");
  EXPECT_TRUE(window->StatisticianCommand.Enabled());
  window->Activate();
  EXPECT_FALSE(window->SendBoxScoreCommand.Enabled());
  EXPECT_FALSE(window->StatisticianCommand.Enabled());
}

TEST_F(GameOverTest, StatisticianGetsTheZippedGameFileNamedByTheLabel) {
  Open();
  window->StatisticianCommand_Click();
  ASSERT_EQ(mailer.sent.size(), 1u);
  EXPECT_EQ(mailer.sent[0].Recipients, (std::vector<std::string>{"four@example.org"}));
  // The game label serves twice: with a suffix as the subject, and with .QVX added as the name of
  // the file to be packed.
  EXPECT_EQ(mailer.sent[0].Subject, "Port Merrow 2 Eastmarch 3 .QVX game file");
  ASSERT_EQ(zipper.zipped.size(), 1u);
  EXPECT_EQ(zipper.zipped[0].parent_path(), leagueDir);
  EXPECT_EQ(zipper.zipped[0].filename().string(), "Port Merrow 2 Eastmarch 3.QVX");
  // The game file is four box records long, without a partial record at the end.
  EXPECT_EQ(std::filesystem::file_size(zipper.zipped[0]), 4 * BoxRecordLength);
  EXPECT_FALSE(window->StatisticianCommand.Enabled());
}

// A label that is no plain file name (a city holding a folder mark) is an
// error of the command: nothing is written or sent.
TEST_F(GameOverTest, AGameLabelThatIsNoFileNameCannotBeSent) {
  // The city goes into the label and the label into the file name, so these marks would turn the
  // name into a path to another folder.
  league::Teams().LeagueTeams[visitors].City = "..\\Port/Merrow";
  Open();
  window->StatisticianCommand_Click();
  EXPECT_TRUE(mailer.sent.empty());
  EXPECT_TRUE(zipper.zipped.empty());
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().prompt, "Unable to send boxscore!");
  // The failed try still uses up the command, as with the box score mail.
  EXPECT_FALSE(window->StatisticianCommand.Enabled());
  // Looks through the league folder for any file with the game file's ending, since a file written
  // before the error would be left there.
  for (const auto& entry : std::filesystem::directory_iterator(leagueDir))
    EXPECT_NE(entry.path().extension().string(), ".QVX") << entry.path();
}

TEST_F(GameOverTest, StarPhotoFromThePhotoFolder) {
  league::PlayerRecord& star = teams::Slots().GamePlayers(2, skater(2, 1));
  // The name is usable as it stands, so the photo appears at the first activation, without the
  // second one that a replaced name needs.
  star.PhotoFile = "star1.jpg";
  league::Program().PhotoFolder = (root / "photos").string();
  std::filesystem::create_directories(root / "photos");
  std::ofstream(root / "photos" / "star1.jpg") << testing_support::PictureBytes(64);
  Open();
  EXPECT_TRUE(window->StarPicture[1].Visible());
  EXPECT_EQ(window->StarPicture[1].Picture(), (root / "photos" / "star1.jpg").string());
}

}  // namespace

