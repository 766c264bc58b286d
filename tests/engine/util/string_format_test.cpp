/*
 * Checks printf-style formatting, digit grouping and hours-minutes-seconds text against exact
 * expected strings. The table-driven tests name the failing row through SCOPED_TRACE. The locale
 * test relies on process-wide state, the C locale and the LOCPATH variable, which a scoped helper
 * changes for the length of that one test. It first shows with plain snprintf that the comma is in
 * force, since a dot from Format would otherwise prove nothing.
 */
#include "engine/util/string_format.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <climits>
#include <cstdint>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

TEST(StringFormat, FormatsLikePrintf)
{
    EXPECT_EQ(util::Format("%s=%d", "lives", 3), "lives=3");
    // 2.25 is exact in binary, so one decimal is a tie, which goes to the even digit: "2.2", then
    // padded to five characters.
    EXPECT_EQ(util::Format("%.3d|%5.1f|%x", 7, 2.25, 255), "007|  2.2|ff");
    EXPECT_EQ(util::Format("%s", ""), "");
    EXPECT_EQ(util::Format(nullptr), "");
}

TEST(StringFormat, LongOutputIsCutAtTheLimitOnAWholeCharacter)
{
    const std::string ascii(5000, 'x');
    EXPECT_EQ(util::Format("%s", ascii.c_str()), std::string(util::kFormatLimit, 'x'));

    // The euro sign would take bytes 4094 to 4096: it is left out whole.
    const std::string split = std::string(util::kFormatLimit - 1, 'x') + "\xE2\x82\xAC";
    EXPECT_EQ(util::Format("%s", split.c_str()), std::string(util::kFormatLimit - 1, 'x'));
    // Here the three bytes of the euro sign end exactly at the limit, so it is kept and only
    // "tail" is lost.
    const std::string fits = std::string(util::kFormatLimit - 3, 'x') + "\xE2\x82\xAC" + "tail";
    EXPECT_EQ(util::Format("%s", fits.c_str()), std::string(util::kFormatLimit - 3, 'x') + "\xE2\x82\xAC");
}

// Switches the process to a German locale, which writes ',' as the decimal
// point. When the machine lacks it, the locale is compiled into a private
// folder; without localedef the check is skipped.
class GermanLocale {
public:
    GermanLocale()
    {
        // setlocale returns null and leaves the locale as it was when the name is not installed.
        if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
            return;
        const std::string target = folder_.Join("de_DE.UTF-8");
        const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
        pid_t pid;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
            return;
        int status;
        // The wait lets localedef finish writing before setlocale reads the folder. The status is
        // not looked at: a failed build shows up as Active() returning false.
        waitpid(pid, &status, 0);
        const char* previous = std::getenv("LOCPATH");
        if (previous)
            previousPath_ = previous;
        // Kept apart from the saved text so that an unset variable and an empty one can be told
        // apart.
        hadPath_ = previous != nullptr;
        // glibc looks in LOCPATH for a folder named after the locale, which is why the target
        // above is called "de_DE.UTF-8".
        setenv("LOCPATH", folder_.Path().c_str(), 1);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, "C");
        if (hadPath_)
            setenv("LOCPATH", previousPath_.c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    // Asks the locale in force instead of keeping a flag, so it is right for every way out of the
    // constructor. The std::string operand makes this compare characters, not pointers.
    bool Active() const { return std::localeconv()->decimal_point == std::string(","); }

private:
    testkit::TempDir folder_;
    std::string previousPath_;
    bool hadPath_ = false;
};

TEST(StringFormat, DecimalPointIsADotUnderAGermanLocale)
{
    GermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no German locale on this machine";

    char native[32];
    std::snprintf(native, sizeof native, "%.2f", 1.5);
    ASSERT_STREQ(native, "1,50");

    EXPECT_EQ(util::Format("%.2f", 1.5), "1.50");
    EXPECT_EQ(util::Format("%g|%e", -0.25, 1000.0), "-0.25|1.000000e+03");
    // The caller's locale is back once Format returns.
    std::snprintf(native, sizeof native, "%.1f", 2.5);
    EXPECT_STREQ(native, "2,5");
}

TEST(StringFormat, IntegersWithAndWithoutGrouping)
{
    struct Case {
        int32_t value;
        bool grouped;
        const char* expected;
    };
    // INT_MIN has no positive counterpart in 32 bits, so its row catches a plain negation before
    // the digits are written.
    const Case cases[] = {
        {0, false, "0"},
        {1234, false, "1234"},
        {-1234, false, "-1234"},
        {0, true, "0"},
        {123, true, "123"},
        {1000, true, "1,000"},
        {1234, true, "1,234"},
        {-1000000, true, "-1,000,000"},
        {INT_MIN, true, "-2,147,483,648"},
        {INT_MAX, true, "2,147,483,647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(util::IntToString(c.value, c.grouped), c.expected);
    }
}

TEST(StringFormat, GroupedIntWithOtherSeparatorsAndSizes)
{
    struct Case {
        int64_t value;
        char separator;
        int32_t groupSize;
        const char* expected;
    };
    // Groups are counted from the right, so size 2 leaves the odd digit in front: "1 23 45 67".
    // The minus sign is not counted as a digit and gets no separator after it. A zero separator or
    // a group size below one turns grouping off.
    const Case cases[] = {
        {1234567, '.', 3, "1.234.567"},
        {4293918720, ',', 3, "4,293,918,720"}, // an unsigned 32-bit byte count
        {INT64_MIN, ',', 3, "-9,223,372,036,854,775,808"},
        {1234567, ' ', 2, "1 23 45 67"},
        {-12, '\'', 1, "-1'2"},
        {1234567, '\0', 3, "1234567"},
        {1234567, ',', 0, "1234567"},
        {1234567, ',', -2, "1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(util::FormatGroupedInt(c.value, c.separator, c.groupSize), c.expected);
    }
}

TEST(StringFormat, TimeAsHoursMinutesSeconds)
{
    struct Case {
        int32_t seconds;
        const char* expected;
    };
    // Hours are neither padded nor wrapped at a day: 90000 is 25 * 3600, giving "25:00:00".
    const Case cases[] = {
        {0, "0:00:00"},
        {59, "0:00:59"},
        {60, "0:01:00"},
        {3599, "0:59:59"},
        {3725, "1:02:05"},
        {90000, "25:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(util::FormatTime(c.seconds), c.expected);
    }
}

} // namespace
