// The system services of the game window: the user's language, one running
// copy, and web addresses.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/win32/single_instance.h"
#include "platform/win32/system_language.h"
#include "platform/win32/web_address.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using testkit::ScopedEnv;

TEST(UserLanguage, FirstSetVariableNamesIt)
{
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    // The order of precedence is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and an empty string is
    // passed over like an unset one. The code is the part before the territory, in small letters:
    // "pt_BR:en" gives "pt" and "FR" gives "fr". "C" and "POSIX" name no language, so they give an
    // empty code.
    const Case cases[] = {
        {"pt_BR:en", "de_DE.UTF-8", nullptr, "fr_FR.UTF-8", "pt"},
        {"", "de_DE.UTF-8", "sv_SE", "fr_FR.UTF-8", "de"},
        {nullptr, nullptr, "sv_SE@euro", "fr_FR.UTF-8", "sv"},
        {nullptr, nullptr, nullptr, "FR", "fr"},
        {nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
        {":ja", nullptr, nullptr, "ko_KR", "ko"}, // an empty first entry counts as unset
    };
    for (const Case& c : cases) {
        // All four variables are controlled in every case, so the language of the machine running
        // the test cannot leak into the result.
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv all("LC_ALL", c.all);
        ScopedEnv messages("LC_MESSAGES", c.messages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(platform::UserLanguageCode(), c.code) << (c.lang ? c.lang : "-");
    }
}

TEST(InstanceLock, OneHolderAtATime)
{
    using platform::InstanceLock;
    testkit::TempDir dir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path().c_str());
    // Each character that is not kept becomes one underscore, so the colon and the space after it
    // give two in a row.
    EXPECT_EQ(InstanceLock::LockFilePath("My Game: Deluxe!"), dir.Path() + "/My_Game__Deluxe_.lock");

    InstanceLock::Outcome outcome = InstanceLock::Outcome::Failed;
    auto first = InstanceLock::Acquire("My Game: Deluxe!", &outcome);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(outcome, InstanceLock::Outcome::Acquired);
    // The second request comes from the same process, so the lock has to conflict there too. A
    // classic fcntl record lock would not do, since it is owned by the process and would be
    // granted again.
    EXPECT_EQ(InstanceLock::Acquire("My Game: Deluxe!", &outcome), nullptr);
    EXPECT_EQ(outcome, InstanceLock::Outcome::HeldElsewhere);
    EXPECT_NE(InstanceLock::Acquire("Another game", &outcome), nullptr);
    // Releasing the holder must free the lock, as the next line takes the same name again.
    first.reset();
    EXPECT_NE(InstanceLock::Acquire("My Game: Deluxe!", &outcome), nullptr);

    // A link planted where the lock file goes is not followed.
    ASSERT_TRUE(dir.WriteFile("target", "keep"));
    ASSERT_EQ(symlink(dir.Join("target").c_str(), dir.Join("linked.lock").c_str()), 0);
    std::string reason;
    EXPECT_EQ(InstanceLock::Acquire("linked", &outcome, &reason), nullptr);
    EXPECT_EQ(outcome, InstanceLock::Outcome::Failed);
    EXPECT_NE(reason.find("linked.lock"), std::string::npos);
    EXPECT_EQ(dir.ReadFile("target"), "keep");
}

TEST(InstanceLock, WithoutARuntimeFolderTheDataFolderHoldsIt)
{
    testkit::TempDir dir;
    // A relative runtime folder is ignored, and the lock file then goes to the data folder.
    ScopedEnv runtime("XDG_RUNTIME_DIR", "relative/run");
    ScopedEnv data("XDG_DATA_HOME", dir.Path().c_str());
    EXPECT_EQ(platform::InstanceLock::LockFilePath("game"), dir.Path() + "/game.lock");
}

TEST(WebAddress, OnlyHttpAndHttps)
{
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/games?id=3&x=y", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsWebAddress(c.address), c.accepted) << c.address;
    std::string reason;
    EXPECT_FALSE(platform::OpenWebAddress("file:///etc/passwd", &reason));
    EXPECT_EQ(reason, "not an http or https address");
}

// A stand-in opener on the search path writes down what it was given.
TEST(WebAddress, OpenerGetsTheAddressAsOneArgument)
{
    testkit::TempDir dir;
    const std::string record = dir.Join("args.txt");
    // The script records its argument count and then each argument, all followed by a bar. It
    // writes to a temporary name and renames it, so the waiting loop below cannot see a
    // half-written record.
    ASSERT_TRUE(dir.WriteFile("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record + ".tmp'\nmv '" +
                                                  record + ".tmp' '" + record + "'\n"));
    ASSERT_EQ(chmod(dir.Join("bin/xdg-open").c_str(), 0755), 0);
    // The script's folder comes first so that it is found before an installed xdg-open; the system
    // folders remain because the script needs mv.
    ScopedEnv path("PATH", (dir.Join("bin") + ":/usr/bin:/bin").c_str());

    // These characters would be split or expanded by a shell, so getting them back unchanged with
    // a count of 1 shows that none interpreted the address.
    const std::string address = "https://example.org/a;touch${IFS}pwned&b=$(id)'`x`";
    ASSERT_TRUE(platform::OpenWebAddress(address));
    // The record is written by another process, so the test polls for it, for about ten seconds at
    // most (1000 waits of 10 ms).
    for (int i = 0; i < 1000 && !dir.Exists("args.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(dir.ReadFile("args.txt"), "1|" + address + "|");
    EXPECT_FALSE(dir.Exists("pwned"));
}

TEST(WebAddress, MissingOpenerIsReported)
{
    testkit::TempDir dir;
    // The search path holds only an empty folder, so no opener can be found and the reason must
    // name the missing program.
    ScopedEnv path("PATH", dir.Path().c_str());
    std::string reason;
    EXPECT_FALSE(platform::OpenWebAddress("https://example.org", &reason));
    EXPECT_NE(reason.find("xdg-open"), std::string::npos);
}

} // namespace
