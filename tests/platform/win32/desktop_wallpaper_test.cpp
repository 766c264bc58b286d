// The desktop's wallpaper through the desktop's background settings: the
// picture's address made safe, no desktop or no settings program reported
// as such, and a stand-in settings program on the search path that
// records its arguments, keeps (or forgets, or refuses) what it is given.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/win32/desktop_wallpaper.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::WallpaperResult;
using testkit::ScopedEnv;

// Letters, digits and the characters / . _ - ~ stay as they are in these cases. Other bytes become
// % and two upper-case hex digits.
TEST(DesktopWallpaper, TheAddressEncodesEveryByteButPlainPathCharacters)
{
    struct Case {
        const char* path;
        const char* address;
    };
    // Encoding goes byte by byte, not by character: the two UTF-8 bytes of an accented e give
    // %C3%A9, and a newline gives %0A. The single quote becomes %27, which lets an address stand
    // between single quotes in a settings value.
    const Case cases[] = {
        {"/home/ann/w01_16x9.png", "file:///home/ann/w01_16x9.png"},
        {"/a b/it's.png", "file:///a%20b/it%27s.png"},
        {"/x/$(id)`y`;z\\'\n.png", "file:///x/%24%28id%29%60y%60%3Bz%5C%27%0A.png"},
        {"/\xC3\xA9t\xC3\xA9~-.png", "file:///%C3%A9t%C3%A9~-.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FileAddress(c.path), c.address) << c.path;
}

// Puts a shell script named gsettings first on the search path and steers it through files in a
// state directory. The order of the members matters: path_ is initialised from dir_, so dir_ has
// to be declared before it.
class StandInDesktop : public ::testing::Test {
protected:
    StandInDesktop()
    {
        // The path is pasted between single quotes into the script, so it must not contain one
        // itself.
        const std::string state = dir_.Join("state");
        // Brings the state directory into being, because the script's >> creates a file but not
        // its directory.
        EXPECT_TRUE(dir_.WriteFile("state/keep", ""));
        // Each call is logged as its argument count and then the arguments, each ended by |, so a
        // value split in two would show. For set, $3 is the key and $4 the value. With the forget
        // file present, set stores nothing and still exits with 0; get prints '' when nothing is
        // stored.
        EXPECT_TRUE(dir_.WriteFile("bin/gsettings", "#!/bin/sh\n"
                                                    "state='" + state + "'\n"
                                                    "printf '%s|' \"$#\" \"$@\" >> \"$state/calls\"\n"
                                                    "printf '\\n' >> \"$state/calls\"\n"
                                                    "case \"$1\" in\n"
                                                    "writable) if [ -f \"$state/writable-$3\" ]; then echo true; "
                                                    "else echo false; fi ;;\n"
                                                    "set) [ -f \"$state/refuse\" ] && exit 1\n"
                                                    "  [ -f \"$state/forget\" ] ||"
                                                    " printf '%s' \"$4\" > \"$state/$3\" ;;\n"
                                                    "get) cat \"$state/$3\" 2>/dev/null || echo \"''\" ;;\n"
                                                    "*) exit 1 ;;\n"
                                                    "esac\n"));
        // Without the execute bit the search along PATH would not run the script.
        EXPECT_EQ(chmod(dir_.Join("bin/gsettings").c_str(), 0755), 0);
    }
    // The script tests only whether the file exists, so its content is empty.
    void Flag(const std::string& name) { EXPECT_TRUE(dir_.WriteFile("state/" + name, "")); }
    // Gives an empty string when the script has not been run.
    std::string Calls() { return dir_.Exists("state/calls") ? dir_.ReadFile("state/calls") : ""; }

    testkit::TempDir dir_;
    ScopedEnv path_{"PATH", (dir_.Join("bin") + ":/usr/bin:/bin").c_str()};
    // A non-empty address passes for a desktop session, and nothing has to listen there, since the
    // script never opens it.
    ScopedEnv bus_{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere"};
};

TEST_F(StandInDesktop, ThePictureBecomesBothBackgroundsAsOneQuotedArgument)
{
    Flag("writable-picture-uri");
    Flag("writable-picture-uri-dark");
    // The space, the quote and the $(...) would each do harm if the path went through a shell: the
    // last would create a file named pwned.
    const std::string picture = dir_.Join("my pics/it's $(touch pwned).png");
    std::string reason;
    EXPECT_EQ(platform::SetDesktopWallpaperFile(picture, &reason), WallpaperResult::kSet) << reason;
    const std::string value = "'" + platform::FileAddress(picture) + "'";
    // Both keys are asked about before the first set, and one get reads the value back at the end.
    // The count of 4 on the set lines shows that the value arrived as a single argument.
    EXPECT_EQ(Calls(), "3|writable|org.gnome.desktop.background|picture-uri|\n"
                       "3|writable|org.gnome.desktop.background|picture-uri-dark|\n"
                       "4|set|org.gnome.desktop.background|picture-uri|" + value + "|\n"
                       "4|set|org.gnome.desktop.background|picture-uri-dark|" + value + "|\n"
                       "3|get|org.gnome.desktop.background|picture-uri|\n");
    EXPECT_FALSE(dir_.Exists("pwned"));
    EXPECT_FALSE(dir_.Exists("bin/pwned"));
}

TEST_F(StandInDesktop, EveryFailureIsReportedNeverASuccess)
{
    struct Case {
        const char* what;
        const char* flags; // state files, separated by ","
        const char* bus;   // the session bus address
        bool program;      // the settings program is on the search path
        WallpaperResult result;
    };
    // No row stores a value, since set is either not reached, refused or forgotten. In the last
    // row get therefore answers '', which differs from the address written and gives kNotApplied.
    const Case cases[] = {
        {"no desktop session", "writable-picture-uri", "", true, WallpaperResult::kNoDesktop},
        {"no settings program", "writable-picture-uri", "unix:path=/nowhere", false, WallpaperResult::kNoDesktop},
        {"no background setting", "", "unix:path=/nowhere", true, WallpaperResult::kNoDesktop},
        {"the setting refuses it", "writable-picture-uri,refuse", "unix:path=/nowhere", true, WallpaperResult::kNotSet},
        // A settings store that keeps nothing: the write seems to work.
        {"the setting forgets it", "writable-picture-uri,forget", "unix:path=/nowhere", true,
         WallpaperResult::kNotApplied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one directory, so the flags of the row before are removed first. A file
        // that is not there makes remove fail, which does not matter.
        for (const char* flag : {"writable-picture-uri", "refuse", "forget"})
            std::remove(dir_.Join(std::string("state/") + flag).c_str());
        std::string flags = c.flags;
        for (size_t start = 0; start < flags.size();) {
            // Without a further comma find returns npos, which min cuts to the length. For
            // "writable-picture-uri,refuse" the pieces are 0 to 20 and 21 to 27, and then start is
            // 28 and the loop ends.
            const size_t end = std::min(flags.find(',', start), flags.size());
            Flag(flags.substr(start, end - start));
            start = end + 1;
        }
        ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", c.bus);
        // Without the program, the search path is the state directory, which exists but holds no
        // gsettings.
        ScopedEnv path("PATH", c.program ? (dir_.Join("bin") + ":/usr/bin:/bin").c_str() : dir_.Join("state").c_str());
        std::string reason;
        EXPECT_EQ(platform::SetDesktopWallpaperFile(dir_.Join("w.png"), &reason), c.result);
        EXPECT_FALSE(reason.empty());
    }
    std::string reason;
    // The flags of the last row are still set, so a path that got as far as the script would end
    // as kNotApplied. kNotSet shows that the relative path itself is turned down.
    EXPECT_EQ(platform::SetDesktopWallpaperFile("relative/w.png", &reason), WallpaperResult::kNotSet);
}

} // namespace
