/*
 * Checks how parameters are put into texts found by key, with a small in-memory table as the text
 * source. The fixture installs that table through process-wide state before each test and takes it
 * out afterwards. Numbered and sequential filling leave a missing key untouched, while the
 * single-parameter form also fills placeholders in the key itself.
 */
#include "engine/util/string_params.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// An absent key gives empty text, so only HasKey tells it apart from a key whose text is empty.
class MapTextSource : public util::TextSource {
public:
    std::u16string Text(const std::string& key) const override
    {
        const auto it = texts.find(key);
        return it == texts.end() ? std::u16string() : it->second;
    }
    bool HasKey(const std::string& key) const override { return texts.count(key) != 0; }

    std::map<std::string, std::u16string> texts;
};

class StringParams : public ::testing::Test {
protected:
    void SetUp() override
    {
        table_.texts = {
            {"FOUND", u"Found %PARAM1% of %PARAM2%"},
            {"SECOND_ONLY", u"Only %PARAM2%"},
            {"TWICE", u"%PARAM1% and %PARAM1%"},
            {"PAIR", u"%PARAM% and %PARAM%"},
            {"GREETING", u"Hello %PARAM%!"},
            {"KEY", u"key"},
            {"COIN", u"coin \u00E9"},
        };
        util::SetTextSource(&table_);
    }
    // Runs before the fixture's members are destroyed, so the source is cleared while table_ still
    // exists.
    void TearDown() override { util::SetTextSource(nullptr); }

    MapTextSource table_;
};

TEST_F(StringParams, NumberedParameters)
{
    struct Case {
        std::string key;
        std::vector<std::string> params;
        std::u16string expected;
    };
    // The position in the list picks the placeholder: the first entry fills %PARAM1%. A parameter
    // without a placeholder is passed over and the next one still counts, as SECOND_ONLY shows.
    // Just the first occurrence is filled, so TWICE keeps its second %PARAM1%.
    const Case cases[] = {
        {"FOUND", {"3", "10"}, u"Found 3 of 10"},
        {"FOUND", {"3"}, u"Found 3 of %PARAM2%"},
        // The first empty parameter ends the substitution.
        {"FOUND", {"", "10"}, u"Found %PARAM1% of %PARAM2%"},
        // A parameter that is a key gives its text.
        {"FOUND", {"KEY", "COIN"}, u"Found key of coin \u00E9"},
        {"SECOND_ONLY", {"1", "2"}, u"Only 2"},
        {"TWICE", {"x"}, u"x and %PARAM1%"},
        // A missing key gives the key, with nothing replaced.
        {"MISSING_%PARAM1%", {"x"}, u"MISSING_%PARAM1%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(util::GetTextNumbered(c.key, c.params), c.expected);
    }
}

TEST_F(StringParams, SequentialParameters)
{
    struct Case {
        std::string key;
        std::vector<std::string> params;
        std::u16string expected;
    };
    // Each parameter takes the first %PARAM% still left, so list order is text order. An empty one
    // ends the filling even when others follow, and a surplus one, like "b" for GREETING, is
    // dropped.
    const Case cases[] = {
        {"PAIR", {"a", "b"}, u"a and b"},
        {"PAIR", {"a"}, u"a and %PARAM%"},
        {"PAIR", {"", "b"}, u"%PARAM% and %PARAM%"},
        // Parameters are used literally, never looked up.
        {"PAIR", {"KEY", "\xC3\xA9"}, u"KEY and \u00E9"},
        {"GREETING", {"a", "b"}, u"Hello a!"},
        {"NO_%PARAM%", {"x"}, u"NO_%PARAM%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(util::GetTextParams(c.key, c.params), c.expected);
    }
}

TEST_F(StringParams, SingleParameterAlsoFillsAMissingKey)
{
    EXPECT_EQ(util::GetTextParam("GREETING", "Ann"), u"Hello Ann!");
    EXPECT_EQ(util::GetTextParam("NO_%PARAM%", "x"), u"NO_x");
    EXPECT_EQ(util::GetTextParam("KEY", "x"), u"key");
}

TEST_F(StringParams, ChooseTextKey)
{
    // An empty key is returned as it is, without trying the fallback. The fallback is not looked
    // up: "FALLBACK" is not in the table either. With an empty fallback the missing key itself
    // comes back.
    EXPECT_EQ(util::ChooseTextKey("", "FALLBACK"), "");
    EXPECT_EQ(util::ChooseTextKey("KEY", "FALLBACK"), "KEY");
    EXPECT_EQ(util::ChooseTextKey("MISSING", "FALLBACK"), "FALLBACK");
    EXPECT_EQ(util::ChooseTextKey("MISSING", ""), "MISSING");
}

TEST(StringParamsWithoutTable, EveryKeyIsMissing)
{
    // Set here as well, so the result does not depend on which tests ran earlier.
    util::SetTextSource(nullptr);
    EXPECT_EQ(util::GetTextNumbered("FOUND", {"3"}), u"FOUND");
    EXPECT_EQ(util::GetTextParam("NO_%PARAM%", "x"), u"NO_x");
    EXPECT_EQ(util::ChooseTextKey("KEY", "FALLBACK"), "FALLBACK");
}

} // namespace
