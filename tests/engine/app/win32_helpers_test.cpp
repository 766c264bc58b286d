// The save folder, the version test, message boxes, the desktop wallpaper
// and the services this system lacks.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/app/win32_helpers.h"
#include "engine/util/log.h"
#include "platform/win32/cursor_file.h"
#include "tests/engine/app/app_test_kit.h"

namespace {

using apptest::AppTest;

// The cases lie on both sides of 5.1. 4.10 has a minor number above 1 and still gives false, while
// 6.0 and 10.0 have a minor of 0 and give true, so the major number has to be compared first and
// the minor counts just when the major is 5.
TEST(LargeCursorVariants, FromVersionFivePointOneOn)
{
    struct Case {
        uint32_t major, minor;
        bool large;
    };
    const Case cases[] = {{4, 10, false}, {5, 0, false}, {5, 1, true}, {5, 2, true},
                          {6, 0, true},   {6, 1, true},  {6, 2, true}, {10, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(UseLargeCursorVariants({c.major, c.minor}), c.large) << c.major << "." << c.minor;
    EXPECT_TRUE(UseLargeCursorVariants()) << "the fixed record is 10.0";
}

TEST_F(AppTest, SaveFolderBelowTheCompanyFolder)
{
    // The company folder hangs below XDG_DATA_HOME, so this variable decides where every path of
    // the test ends up, until the second guard further down replaces its value.
    testkit::ScopedEnv data("XDG_DATA_HOME", dir_.Join("home/player/share").c_str());
    const std::string company = dir_.Join("home/player/share/Quillfen/");
    EXPECT_EQ(CreateSaveFolder(""), company) << "missing parents are made";
    EXPECT_EQ(CreateSaveFolder("Studio/Game One"), company + "Studio/Game One/");
    // Backslashes count as separators, and those at either end are dropped, so the result is the
    // same folder as in the line before, with a single slash at its end.
    EXPECT_EQ(CreateSaveFolder("\\Studio\\Game One\\"), company + "Studio/Game One/");
    EXPECT_TRUE(dir_.Exists("home/player/share/Quillfen/Studio/Game One"));

    testkit::LogCapture capture;
    // Seen from Quillfen, the two steps up would lead to share/escape, outside the company folder.
    // The call answers with an empty string, makes nothing there, and logs the path as the caller
    // gave it.
    EXPECT_EQ(CreateSaveFolder("Studio/../../escape"), "");
    EXPECT_FALSE(dir_.Exists("home/player/share/escape"));
    EXPECT_TRUE(capture.Contains("Unable to create path for savegame: Studio/../../escape", util::MSG_FATAL));

    // A file where a folder should be.
    ASSERT_TRUE(dir_.WriteFile("home/player/share/Quillfen/Blocked", "x"));
    // The folders are made level by level, and the first level already fails. The message
    // therefore ends at Blocked/ and does not mention Saves.
    EXPECT_EQ(CreateSaveFolder("Blocked/Saves"), "");
    EXPECT_TRUE(capture.Contains("Unable to create path for savegame: " + company + "Blocked/", util::MSG_FATAL));

    // No data folder at all: the company folder's parent is missing.
    ASSERT_TRUE(dir_.WriteFile("plain_file", "x"));
    // A folder cannot be made below a regular file, so here the company folder itself fails, which
    // has a message of its own naming CreateDirectory.
    testkit::ScopedEnv blocked("XDG_DATA_HOME", dir_.Join("plain_file/share").c_str());
    EXPECT_EQ(CreateSaveFolder("Game"), "");
    EXPECT_TRUE(capture.Contains("Unable to create path for savegame using CreateDirectory : " +
                                     dir_.Join("plain_file/share/Quillfen/"),
                                 util::MSG_FATAL));
}

TEST_F(AppTest, UserDataFolderFailureShowsTheSaveGameBox)
{
    apptest::TestHandler& handler = MakeHandler();
    // This first call proves that the folder can be made in the fixture's environment. The empty
    // answer below then comes from the changed variable, and shows that the earlier path is not
    // simply handed out again.
    EXPECT_EQ(handler.GetUserDataFolder(), dir_.Join("data/Quillfen/"));
    ASSERT_TRUE(dir_.WriteFile("plain_file", "x"));
    testkit::ScopedEnv blocked("XDG_DATA_HOME", dir_.Join("plain_file").c_str());
    EXPECT_EQ(handler.GetUserDataFolder(), "");
    EXPECT_EQ(journal_.back(), "box Savegame Error") << "the built-in caption without a language text";
}

// The picture is copied under its own name into the user's folder and the
// copy goes to the desktop's settings (a stand-in settings program here);
// without a desktop session the copy stays, and the failure is logged.
TEST_F(AppTest, TheWallpaperIsACopyInTheUserFolder)
{
    ASSERT_TRUE(dir_.WriteFile("game/bonus/w01.png", "picture bytes"));
    ASSERT_TRUE(dir_.WriteFile("user/profiles.dat", "")); // the user folder exists
    // The script answers three subcommands: writable prints true, get prints the file "value", and
    // set stores its fourth argument there. In "set SCHEMA KEY VALUE" the fourth argument is the
    // value, so the test can read back what was set.
    ASSERT_TRUE(dir_.WriteFile("bin/gsettings", "#!/bin/sh\n"
                                                "case \"$1\" in writable) echo true ;; get) cat '" +
                                                    dir_.Join("value") + "' ;; set) printf '%s' \"$4\" > '" +
                                                    dir_.Join("value") + "' ;; esac\n"));
    // Without the execute permission the script could not be started through PATH.
    ASSERT_EQ(chmod(dir_.Join("bin/gsettings").c_str(), 0755), 0);
    // The test's bin folder comes first so that its gsettings is found before an installed one.
    // The system folders stay in the list because the script itself calls cat.
    testkit::ScopedEnv path("PATH", (dir_.Join("bin") + ":/usr/bin:/bin").c_str());
    testkit::WorkingFolder inGame(dir_.Join("game"));
    const std::string user = dir_.Join("user/");
    const std::string copy = dir_.Join("user/wallpapers/w01.png");

    testkit::LogCapture capture;
    std::string shown = "unchanged";
    {
        // The guard has a block of its own so that it ends before the second half sets an address.
        // The failed call must leave "shown" alone, yet the copy is already made by then.
        testkit::ScopedEnv noSession("DBUS_SESSION_BUS_ADDRESS", nullptr);
        EXPECT_FALSE(SetDesktopWallpaper("bonus/w01.png", user, shown));
    }
    EXPECT_EQ(shown, "unchanged");
    EXPECT_EQ(dir_.ReadFile("user/wallpapers/w01.png"), "picture bytes");
    EXPECT_EQ(capture.Count("set wallpaper error: Fail to get active desktop", util::MSG_WARNING), 1);

    testkit::ScopedEnv session("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    EXPECT_TRUE(SetDesktopWallpaper("bonus/w01.png", user, shown)) << capture.All();
    EXPECT_EQ(shown, copy);
    // The single quotes belong to the value handed to gsettings. The script writes it with printf
    // '%s', adding no newline, so the file must match exactly.
    EXPECT_EQ(dir_.ReadFile("value"), "'file://" + copy + "'");
}

TEST(MissingServices, WallpaperAndCursorFilesSayWhy)
{
    testkit::LogCapture capture;
    std::string shown = "unchanged";
    EXPECT_FALSE(SetDesktopWallpaper("images/wallpaper.jpg", "folder/", shown));
    EXPECT_EQ(shown, "unchanged");
    EXPECT_EQ(capture.Count("set wallpaper error: Fail to set wallpaper", util::MSG_WARNING), 1);

    EXPECT_EQ(LoadCursorFile("cursors/none.cur"), nullptr);
    EXPECT_TRUE(capture.Contains("Unable to load the cursor cursors/none.cur: cannot be opened", util::MSG_ERROR));

    // Without a display the box's caption and text go to the log as one error line, and the false
    // result tells the caller that nobody saw the box.
    EXPECT_FALSE(ShowMessageBox(u"Caption", u"Text")) << "no display here";
    EXPECT_TRUE(capture.Contains("Caption: Text", util::MSG_ERROR));
}

} // namespace
