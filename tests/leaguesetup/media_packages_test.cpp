// The media packages through the main window's reinstall commands, with
// archives made here: a package unpacks flat into its folder; one with an
// entry that would leave it ("..", an absolute path, a drive letter) is
// refused whole, writes nothing, and is reported as a failure.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window/linked_windows.h"
#include "app/main_window/main_menu.h"
#include "app/main_window/outside_services.h"
#include "app/startup.h"
#include "league/program_state.h"
#include "support/fixture.h"
#include "support/test_host.h"

namespace {

namespace fs = std::filesystem;

void MakeZip(const fs::path& zipFile, const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* z = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, text] : entries) {
    // libzip reads the bytes at zip_close: the entries outlive it.
    zip_source_t* source = zip_source_buffer(z, text.data(), text.size(), 0);
    ASSERT_NE(source, nullptr);
    ASSERT_GE(zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

class MediaPackagesTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    league::ProgramState& p = league::Program();
    p.RinkFolder = (dataRoot / "Rinks").string() + "/";
    p.LogoFolder = (dataRoot / "TeamLogos").string() + "/";
    p.SoundFolder = (dataRoot / "Sounds").string() + "/";
    window = std::make_unique<app::QVMAINMENU>();
    app::InstallLeagueUtilityLinks(*window);
  }
  void TearDown() override {
    for (app::Link l : {app::Link::ReinstallRinks, app::Link::ReinstallLogos, app::Link::ReinstallSounds})
      app::SetLinkHandler(l, {});
    window.reset();
    ProgramTest::TearDown();
  }
  std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file()) out.push_back(fs::relative(it->path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
  }
  testing_support::TestHost host;
  std::unique_ptr<app::QVMAINMENU> window;
};

TEST_F(MediaPackagesTest, APackageUnpacksFlatIntoItsFolder) {
  MakeZip(programDir / "Rinks.zip", {{"rinks/Boston.jpg", "picture"}, {"rinks/old/Boston-h.jpg", "wide"}});
  for (int run = 0; run < 2; ++run) {  // twice gives the same folder
    host.messages.clear();
    app::RunLink(app::Link::ReinstallRinks);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Reinstall Complete!");
    EXPECT_EQ(host.messages[0].title, "Reinstall Complete!");
    EXPECT_EQ(FilesUnder(dataRoot / "Rinks"), (std::vector<std::string>{"Boston-h.jpg", "Boston.jpg"}));
    // The normal pointer again after the rinks.
    EXPECT_EQ(window->MousePointer(), ui::vbDefault);
  }
  std::ifstream in(dataRoot / "Rinks" / "Boston.jpg");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "picture");
}

TEST_F(MediaPackagesTest, AnEntryOutsideTheFolderRefusesThePackage) {
  const std::vector<std::string> unsafe = {"../escape.jpg", "logos/../../escape.jpg", "/tmp/escape.jpg",
                                           "C:/escape.jpg", "D:escape.jpg",           "..\\escape.jpg"};
  for (const std::string& name : unsafe) {
    fs::remove_all(dataRoot / "TeamLogos");
    MakeZip(programDir / "VevudaLogos.zip", {{"Good.jpg", "fine"}, {name, "bad"}});
    host.messages.clear();
    app::RunLink(app::Link::ReinstallLogos);
    ASSERT_EQ(host.messages.size(), 1u) << name;
    EXPECT_NE(host.messages[0].prompt, "Reinstall Complete!") << name;
    EXPECT_NE(host.messages[0].prompt.find("could not be unpacked"), std::string::npos) << name;
    EXPECT_TRUE(FilesUnder(dataRoot / "TeamLogos").empty()) << name;  // not even the good entry
    EXPECT_FALSE(fs::exists(dataRoot / "escape.jpg"));
    EXPECT_FALSE(fs::exists(root / "escape.jpg"));
    EXPECT_FALSE(fs::exists("/tmp/escape.jpg"));
  }
}

TEST_F(MediaPackagesTest, AMissingOrDamagedPackageIsReported) {
  app::RunLink(app::Link::ReinstallSounds);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("is not in the program folder"), std::string::npos);
  std::ofstream(programDir / "VevudaSoundPackage.zip") << "not a zip";
  host.messages.clear();
  app::RunLink(app::Link::ReinstallSounds);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].prompt.find("could not be unpacked"), std::string::npos);
}

TEST_F(MediaPackagesTest, AFailedLogoOrSoundUnpackingIsTriedOnceMoreARinkOneNot) {
  struct Restore {
    app::ZipUnpacker before = app::MediaUnpacker();
    ~Restore() { app::SetMediaUnpacker(before); }
  } restore;
  int runs = 0;
  app::SetMediaUnpacker([&](const fs::path&, const fs::path&) {
    ++runs;
    return false;
  });
  const struct {
    app::Link link;
    const char* package;
    int runs;
  } rows[] = {{app::Link::ReinstallLogos, "VevudaLogos.zip", 2},
              {app::Link::ReinstallSounds, "VevudaSoundPackage.zip", 2},
              {app::Link::ReinstallRinks, "Rinks.zip", 1}};
  for (const auto& row : rows) {
    std::ofstream(programDir / row.package) << "package";
    runs = 0;
    host.messages.clear();
    app::RunLink(row.link);
    EXPECT_EQ(runs, row.runs) << row.package;
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].prompt.find("could not be unpacked"), std::string::npos) << row.package;
  }
  // A second attempt that works is a reinstall like any other.
  runs = 0;
  app::SetMediaUnpacker([&](const fs::path&, const fs::path&) { return ++runs == 2; });
  host.messages.clear();
  app::RunLink(app::Link::ReinstallLogos);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].prompt, "Reinstall Complete!");
}

}  // namespace
