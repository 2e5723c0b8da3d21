// Tests of platform services: settings state, the data folders and the guarded address opener.
#include "engine/services/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ModelTestWorld.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
 public:
  // A null value removes the variable, while "" leaves it set but empty. The data folder cases
  // need both states, so the two must not be merged.
  void Set(const char* name, const char* value) {
    Remember(name);
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Entries are undone newest first, so a name set twice ends with its oldest value. If X was
  // unset and became "a" and then "b", the saved entries are none and "a"; going backwards
  // restores "a" and then removes X.
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  // The old text is copied into a string because the pointer from getenv may stop being valid once
  // the environment changes. An empty optional records that the variable did not exist, which
  // differs from an empty value.
  void Remember(const char* name) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Only builds the path and creates nothing on disk. A set NIGHTDESK_TEST_TMP replaces the system
// temporary folder and the "nightdesk-tests" part, and "platform" is added in both cases.
std::string TempRoot() {
  const char* root = std::getenv("NIGHTDESK_TEST_TMP");
  const std::filesystem::path base = root ? root : std::filesystem::temp_directory_path() / "nightdesk-tests";
  return (base / "platform").string();
}

// One row of the precedence table. A null overridePath means no path is set on the Platform, and a
// null in the three environment fields means that variable is removed. The pointers are borrowed,
// so the strings behind them must outlive the test run.
struct DataDirCase {
  const char* name;
  const char* overridePath;
  const char* dataDirEnv;
  const char* xdg;
  const char* home;
  const char* expected;
};

class PlatformDataDir : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(PlatformDataDir, TheSaveFolderIsChosenInOrderOfPrecedence) {
  const DataDirCase& c = GetParam();
  ScopedEnv env;
  env.Set("NIGHTDESK_DATA_DIR", c.dataDirEnv);
  env.Set("XDG_DATA_HOME", c.xdg);
  env.Set("HOME", c.home);
  // Built after the environment is in place, so the result does not depend on whether the
  // variables are read on construction or on request.
  Platform platform;
  if (c.overridePath) platform.SetPersistentDataPath(c.overridePath);
  // Compared as paths rather than text, so a doubled separator between two parts makes no
  // difference.
  EXPECT_EQ(std::filesystem::path(platform.PersistentDataPath()), std::filesystem::path(c.expected));
}

// These strings sit at namespace scope because the cases below keep their c_str() pointers. Within
// one source file they are initialized from top to bottom, so kRoot must stay above the strings
// built from it.
const std::string kRoot = TempRoot();
const std::string kOverride = kRoot + "/override";
const std::string kEnv = kRoot + "/env";
const std::string kXdg = kRoot + "/xdg";
const std::string kHome = kRoot + "/home";
// The XDG and home folders are shared by many programs, so the expected path gets a "nightdesk"
// folder below them. The override and NIGHTDESK_DATA_DIR are expected back exactly as given.
const std::string kXdgResult = kRoot + "/xdg/nightdesk";
const std::string kHomeResult = kRoot + "/home/.local/share/nightdesk";

// The rows take away the strongest source step by step: option, NIGHTDESK_DATA_DIR, XDG_DATA_HOME,
// then HOME. Two rows cover values that are present but skipped: an empty NIGHTDESK_DATA_DIR falls
// through to XDG, and a relative XDG path falls through to HOME.
INSTANTIATE_TEST_SUITE_P(
    Sources, PlatformDataDir,
    ::testing::Values(DataDirCase{"option", kOverride.c_str(), kEnv.c_str(), kXdg.c_str(), kHome.c_str(),
                                  kOverride.c_str()},
                      DataDirCase{"env", nullptr, kEnv.c_str(), kXdg.c_str(), kHome.c_str(), kEnv.c_str()},
                      DataDirCase{"xdg", nullptr, nullptr, kXdg.c_str(), kHome.c_str(), kXdgResult.c_str()},
                      DataDirCase{"emptyEnv", nullptr, "", kXdg.c_str(), kHome.c_str(), kXdgResult.c_str()},
                      DataDirCase{"relativeXdg", nullptr, nullptr, "relative/xdg", kHome.c_str(),
                                  kHomeResult.c_str()},
                      DataDirCase{"home", nullptr, nullptr, nullptr, kHome.c_str(), kHomeResult.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Platform, TheSaveFolderIsCreatedWhenAskedFor) {
  const std::string dir = TempRoot() + "/created/deeper";
  // Clears what an earlier run left behind, as an existing folder would let the check below pass
  // without anything being created. Two levels are then missing, so parent folders must be created
  // too.
  std::filesystem::remove_all(TempRoot() + "/created");
  Platform platform;
  platform.SetPersistentDataPath(dir);
  // The path is requested before the disk is checked because the request is what should create the
  // folder.
  EXPECT_EQ(platform.PersistentDataPath(), dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(Platform, TheGameDataFolderComesFromTheEnvironmentOrTheBuild) {
  ScopedEnv env;
  // A value inherited from the shell running the tests would hide the built-in default.
  env.Set("NIGHTDESK_GAME_DATA", nullptr);
  Platform platform;
  EXPECT_EQ(platform.GameDataPath(), NIGHTDESK_GAME_DATA_DIR);
  env.Set("NIGHTDESK_GAME_DATA", "/opt/nightdesk/data");
  // The same Platform returns the new value after the variable changes, so the variable has to be
  // read on request and not cached by the first call.
  EXPECT_EQ(platform.GameDataPath(), "/opt/nightdesk/data");
  // The variable is still set here, which shows that an explicit path outranks it.
  platform.SetGameDataPath("/elsewhere");
  EXPECT_EQ(platform.GameDataPath(), "/elsewhere");
}

class PlatformOpenUrl : public enginetest::ModelTestWorld {
 protected:
  // Replaces the real opener with one that records the address and reports success, so running the
  // tests launches nothing and OpenUrl's result comes from its own checks.
  PlatformOpenUrl() {
    world.platform().SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  std::vector<std::string> opened;
};

TEST_F(PlatformOpenUrl, WebAddressesGoToTheOpenerAsOneUnchangedArgument) {
  // The addresses hold characters a shell would act on, such as &, $( ), quotes and backticks, and
  // one has an upper-case scheme. They must arrive character for character, with no escaping,
  // splitting or change of case.
  const std::vector<std::string> urls{"https://example.com", "http://example.com/a?b=c&d=e",
                                      "HTTPS://EXAMPLE.COM/$(reboot);rm'x'`y`", "https://example.com/#frag"};
  for (const std::string& url : urls) EXPECT_TRUE(world.platform().OpenUrl(url)) << url;
  // Comparing the whole list also proves one call per address, in the order of the requests.
  EXPECT_EQ(opened, urls);
}

class PlatformRefusedUrl : public PlatformOpenUrl, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlatformRefusedUrl, AnythingButAWebAddressIsRefusedAndLogged) {
  EXPECT_FALSE(world.platform().OpenUrl(GetParam()));
  EXPECT_TRUE(opened.empty());
  // A fatal check, because calling back() on an empty container is undefined.
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_EQ(world.log().Lines().back().level, LogLevel::Warning);
}

// The rows cover missing and foreign schemes, a missing host, a leading character before the
// scheme, and spaces or control characters. The last one passes a length of 18, which is 13 for
// the address, 1 for the null character and 4 for the rest; without it the string would end at the
// null and be an ordinary address.
INSTANTIATE_TEST_SUITE_P(Addresses, PlatformRefusedUrl,
                         ::testing::Values("", "example.com", "file:///etc/passwd", "javascript:alert(1)",
                                           "ftp://example.com", "http://", "https:///path", "-https://x.org",
                                           "https://a b.org", "https://x.org/\n--help", "https://x.org\t",
                                           " https://x.org", "mailto:someone@example.com",
                                           std::string("https://x.org\0evil", 18)));

TEST(Platform, FrameRatesBelowOneMeanAsFastAsTheFrontendLikes) {
  Platform platform;
  platform.SetTargetFrameRate(60);
  EXPECT_EQ(platform.TargetFrameRate(), 60);
  // Zero and negative rates are both stored as -1, so a reader has one value to test for "no
  // limit".
  platform.SetTargetFrameRate(0);
  EXPECT_EQ(platform.TargetFrameRate(), -1);
  platform.SetTargetFrameRate(-5);
  EXPECT_EQ(platform.TargetFrameRate(), -1);
}

TEST(Platform, QualityLevelsAreClampedToTheKnownLevels) {
  Platform platform;
  platform.SetQualityNames({"Low", "Medium", "High"});
  platform.SetQualityLevel(1);
  EXPECT_EQ(platform.QualityLevel(), 1);
  // Three names make 0 to 2 the valid levels, so 7 becomes 2 and -3 becomes 0.
  platform.SetQualityLevel(7);
  EXPECT_EQ(platform.QualityLevel(), 2);
  platform.SetQualityLevel(-3);
  EXPECT_EQ(platform.QualityLevel(), 0);
  platform.SetQualityLevel(2);
  // Shortening the list must clamp the stored level again: level 2 would point past a list of one
  // name, so it drops to 0.
  platform.SetQualityNames({"Only"});
  EXPECT_EQ(platform.QualityLevel(), 0);
}

TEST(Platform, AResolutionRequestBecomesTheScreenUntilTheFrontendReportsOtherwise) {
  Platform platform;
  platform.SetResolution(1920, 1080, true);
  EXPECT_EQ(platform.ScreenWidth(), 1920);
  EXPECT_EQ(platform.ScreenHeight(), 1080);
  EXPECT_TRUE(platform.FullScreen());
  EXPECT_EQ(platform.ResolutionRequests(), 1u);
  // A size reported by the frontend replaces the requested one but is not counted as a request, so
  // the counter stays at 1.
  platform.SetScreenSize(1600, 900);
  EXPECT_EQ(platform.ScreenWidth(), 1600);
  // A request with a zero side is dropped as a whole: neither the size nor the counter changes.
  platform.SetResolution(0, 1080, false);
  EXPECT_EQ(platform.ScreenWidth(), 1600);
  EXPECT_EQ(platform.ResolutionRequests(), 1u);
}

TEST(Platform, AudioPauseListenersHearChangesOnly) {
  Platform platform;
  std::vector<bool> heard;
  const int id = platform.AddAudioPauseListener([&](bool paused) { heard.push_back(paused); });
  platform.SetAudioPaused(true);
  // Repeats the current state, so it must add nothing to the heard list.
  platform.SetAudioPaused(true);
  platform.SetAudioPaused(false);
  platform.RemoveAudioPauseListener(id);
  // The state still changes after the removal. That is why AudioPaused() is true while the heard
  // list ends with false.
  platform.SetAudioPaused(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(platform.AudioPaused());
}

TEST(Platform, AListenerRemovedByAnotherDuringANotificationIsNotCalled) {
  Platform platform;
  int second = 0;
  int secondId = 0;
  // The lambda holds secondId by reference because the second listener does not have its id yet.
  // By the time of the notification the id is filled in, and the first listener removes the second
  // while the round is still under way.
  platform.AddAudioPauseListener([&](bool) { platform.RemoveAudioPauseListener(secondId); });
  secondId = platform.AddAudioPauseListener([&](bool) { ++second; });
  platform.SetAudioPaused(true);
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace engine
