/*
 * Checks a set of texts read from a comma-separated line, where "door.png" is the default and
 * "door_open.png[open]" the text for type "open". Get looks a type up without regard to case and,
 * if asked to, falls back to the default. A %BASE% marker in an entry stands for the default and
 * is filled in on lookup. A second default or a repeated type is refused with a logged warning.
 */
#include "engine/num/string_set.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace {

TEST(StringSet, TypesGiveTheirTextAndTheRestTheDefault)
{
    struct Case {
        std::string text, type;
        // With false an unknown type, and the empty type too, gives an empty text even though a
        // default exists.
        bool useDefault;
        std::string expected;
    };
    // With the default "lamp", "%BASE%_on" gives "lamp_on"; without a default the marker vanishes
    // and "_on" is left.
    const Case cases[] = {
        {"door.png, door_open.png[open]", "open", true, "door_open.png"},
        {"door.png, door_open.png[open]", "OPEN", false, "door_open.png"},
        {"door.png, door_open.png[open]", "closed", true, "door.png"},
        {"door.png, door_open.png[open]", "closed", false, ""},
        {"door.png, door_open.png[open]", "", true, "door.png"},
        {"door.png, door_open.png[open]", "", false, ""},
        {"door_open.png[Open]", "open", false, "door_open.png"},
        {"lamp, %BASE%_on[lit], x%BASE%y[odd]", "lit", true, "lamp_on"},
        {"lamp, %BASE%_on[lit], x%BASE%y[odd]", "odd", true, "xlampy"},
        // Only the first marker stands for the default.
        {"lamp, %BASE%_%BASE%[two]", "two", true, "lamp_%BASE%"},
        {"lamp, %BASE%[same]", "same", false, "lamp"},
        {"%BASE%_on[lit], pre%BASE%[pre]", "lit", true, "_on"},
        {"%BASE%_on[lit], pre%BASE%[pre]", "pre", true, "pre"},
        // A bracket in first place gives no type: the entry is the default.
        {"[x]", "x", true, "[x]"},
        {"a[]", "", true, "a"},
        {" a ,\tb[t] ", "t", true, "b"},
        {"", "t", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.type);
        const num::StringSet set(c.text);
        EXPECT_EQ(set.Get(c.type, c.useDefault), c.expected);
    }
}

TEST(StringSet, TheDefaultFollowsLaterChanges)
{
    num::StringSet set("%BASE%_on[lit]");
    EXPECT_EQ(set.Get("lit", true), "_on");
    set.AddEntry("lamp");
    EXPECT_EQ(set.Get("lit", true), "lamp_on") << "entries are built from the default when asked";
}

TEST(StringSet, SecondDefaultsAndTypesAreRefusedWithAWarning)
{
    // Has to exist before the set, whose constructor already logs the warnings.
    testkit::LogCapture log;
    // "b" comes second after the default "a", and "T" is the same type as "t", so both lose to the
    // earlier entry.
    const num::StringSet set("a, b, x[t], y[T]");
    EXPECT_EQ(set.GetDefault(), "a");
    EXPECT_EQ(set.Get("t", false), "x");
    EXPECT_TRUE(log.Contains("Warning!! String set already has default 'a', ignoring new default 'b' !!",
                             util::MSG_WARNING))
        << log.All();
    EXPECT_TRUE(log.Contains("Warning!! String set already has type for 'y[T]', ignoring!!", util::MSG_WARNING));
}

TEST(StringSet, ParseClearsOrAddsAndEmptyTracksContent)
{
    num::StringSet set;
    EXPECT_TRUE(set.IsEmpty());
    set.Parse("x[t]", false);
    EXPECT_FALSE(set.IsEmpty());
    // With false the new entries join the old ones, so "t" from the first Parse is still found.
    set.Parse("a, y[u]", false);
    EXPECT_EQ(set.Get("t", false), "x");
    EXPECT_EQ(set.Get("u", false), "y");
    set.Parse("b", true);
    // The old "t" is gone, so the lookup falls back to the new default.
    EXPECT_EQ(set.Get("t", true), "b");
    EXPECT_EQ(set.Get("u", false), "");
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.GetDefault(), "");
    // Pieces that are blank once trimmed add nothing, not even an empty default.
    set.Parse(" , ", true);
    EXPECT_TRUE(set.IsEmpty());
}

} // namespace
