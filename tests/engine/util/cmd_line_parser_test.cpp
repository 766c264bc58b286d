/*
 * Checks how CmdLineParser turns a line, or a ready list of tokens, into typed option values and a
 * queue of errors. Options are declared first, with a kind and an argument count; parsing then
 * appends values to them and queues an error for what it cannot use. Values are read back by name
 * and index, while errors leave the queue as they are read or reported. Values and errors pile up
 * in a parser, so tests that try several lines build a fresh one for each.
 */
#include "engine/util/cmd_line_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace {

// Every queued error as its report text, oldest first; the list is emptied.
std::vector<std::string> Messages(CmdLineParser& parser)
{
    std::vector<std::string> messages;
    std::string message;
    // A successful call removes the error it returns, which is what ends the loop.
    while (parser.GetErrorMessage(message))
        messages.push_back(message);
    return messages;
}

class CmdLineParserTest : public ::testing::Test {
protected:
    CmdLineParserTest()
    {
        // The last number is how many tokens the option takes after its name.
        parser_.AddOption("size", CmdLineParser::OPTION_INT, 2);
        parser_.AddOption("name", CmdLineParser::OPTION_STRING, 1);
        parser_.AddOption("windowed", CmdLineParser::OPTION_FLAG, 0);
    }

    CmdLineParser parser_;
};

TEST_F(CmdLineParserTest, OptionsMayBeWrittenWithOrWithoutAPrefix)
{
    for (const char* line : {"-size 800 600", "/size 800 600", "--SIZE 800 600", "size 800 600", "  -size   800 600 "}) {
        SCOPED_TRACE(line);
        CmdLineParser parser;
        parser.AddOption("size", CmdLineParser::OPTION_INT, 2);
        EXPECT_TRUE(parser.Parse(line));
        EXPECT_EQ(parser.GetInt("size", -1, 0), 800);
        EXPECT_EQ(parser.GetInt("size", -1, 1), 600);
        // The two values sit at indexes 0 and 1; an index past them gives the caller's default.
        EXPECT_EQ(parser.GetInt("size", -1, 2), -1);
        EXPECT_TRUE(Messages(parser).empty());
    }
}

TEST_F(CmdLineParserTest, EachKindStoresItsValues)
{
    EXPECT_TRUE(parser_.Parse("-name \"my save\" -windowed -size 800 600 -size 1024 768 -name 'b'"));
    const CmdLineParser::CmdLineInfo* name = parser_.GetOption("NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->strings, (std::vector<std::string>{"my save", "b"}));
    EXPECT_TRUE(parser_.GetOption("windowed")->flag);
    // A repeated option appends to its values, so the second -size lands at indexes 2 and 3.
    EXPECT_EQ(parser_.GetOption("size")->ints, (std::vector<int32_t>{800, 600, 1024, 768}));
    EXPECT_EQ(parser_.GetInt("size", -1, 1), 600);
    EXPECT_EQ(parser_.GetInt("size", -1, 3), 768);
    EXPECT_EQ(parser_.GetInt("size", -1, -1), -1);
    EXPECT_EQ(parser_.GetInt("name", -1, 0), -1) << "not an integer option";
    EXPECT_EQ(parser_.GetInt("missing", 5, 0), 5);
    EXPECT_EQ(parser_.GetOption("missing"), nullptr);
}

TEST_F(CmdLineParserTest, DeclarationsKeepTheFirstAndIgnoreUnknownKinds)
{
    // Names ignore case, so this declares size again and is dropped; size stays an integer option.
    parser_.AddOption("SIZE", CmdLineParser::OPTION_STRING, 1);
    parser_.AddOption("odd", 3, 0);
    parser_.AddOption("none", CmdLineParser::OPTION_INT, -4);
    EXPECT_EQ(parser_.GetOption("size")->kind, CmdLineParser::OPTION_INT);
    EXPECT_EQ(parser_.GetOption("odd"), nullptr);
    // The count of -4 acts as 0: -none takes no tokens, and -size is read as an option rather than
    // as its argument.
    EXPECT_TRUE(parser_.Parse("-none -size 1 2"));
    EXPECT_EQ(parser_.GetInt("size", -1, 1), 2);
}

TEST_F(CmdLineParserTest, ErrorsAreQueuedWithTheirTokens)
{
    struct Case {
        std::string line;
        bool ok;
        std::vector<std::string> messages;
        std::vector<int32_t> sizes;
    };
    // Positions count tokens from 0. With a value missing, -size stores nothing, and 800 is then
    // judged as a token of its own. A value that is no integer is reported but still stores 0, so
    // later values keep their index: "1,000 -5" gives 0 and -5. A fraction is cut off without an
    // error, 1.5 to 1. Unrecognized tokens are quoted as written, invalid arguments as they are
    // after their outer quotes are stripped.
    const Case cases[] = {
        {"-size 800",
         false,
         {"Not enough arguments '-size' at position 0", "Unrecognized parameter '800' at position 1"},
         {}},
        {"-size 800 abc", false, {"Invalid argument 'abc'"}, {800, 0}},
        {"-size 1,000 -5", false, {"Invalid argument '1,000'"}, {0, -5}},
        {"-size 1.5 \"640\"", true, {}, {1, 640}},
        {"   ", false, {"No command line arguments"}, {}},
        {"", false, {"No command line arguments"}, {}},
        {"-bogus -windowed x", false,
         {"Unrecognized parameter '-bogus' at position 0", "Unrecognized parameter 'x' at position 2"}, {}},
        {"- / --", false,
         {"Unrecognized parameter '-' at position 0", "Unrecognized parameter '/' at position 1",
          "Unrecognized parameter '--' at position 2"},
         {}},
        // Two quotes are too short to strip: they are the argument itself.
        {"-name \"\"", true, {}, {}},
        {"-size 4 '\"x y\"'", false, {"Invalid argument '\"x y\"'"}, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CmdLineParser parser;
        parser.AddOption("size", CmdLineParser::OPTION_INT, 2);
        parser.AddOption("name", CmdLineParser::OPTION_STRING, 1);
        parser.AddOption("windowed", CmdLineParser::OPTION_FLAG, 0);
        EXPECT_EQ(parser.Parse(c.line), c.ok);
        EXPECT_EQ(parser.GetOption("size")->ints, c.sizes);
        EXPECT_EQ(Messages(parser), c.messages);
    }
}

TEST_F(CmdLineParserTest, AnEmptyArgumentStopsProcessing)
{
    // A blank argument, unlike a bad integer, ends the pass: the valid -windowed behind it is not
    // reached.
    EXPECT_FALSE(parser_.ProcessTokens({"-name", "  ", "-windowed"}));
    EXPECT_FALSE(parser_.GetOption("windowed")->flag);
    EXPECT_EQ(Messages(parser_), (std::vector<std::string>{"Invalid argument '  ' at position 1"}));
}

TEST_F(CmdLineParserTest, TheErrorListHandsOutItsOldestFirst)
{
    parser_.AddError(7, "", -1);
    parser_.AddError(CmdLineParser::ERROR_UNRECOGNIZED, "x", 3);
    int32_t code = 0, position = 0;
    // Filled beforehand to show that an error without text overwrites it.
    std::string text = "stale";
    ASSERT_TRUE(parser_.PopError(code, text, position));
    EXPECT_EQ(code, 7);
    EXPECT_EQ(text, "");
    EXPECT_EQ(position, -1);
    std::string message;
    ASSERT_TRUE(parser_.GetErrorMessage(message));
    EXPECT_EQ(message, "Unrecognized parameter 'x' at position 3");
    EXPECT_FALSE(parser_.PopError(code, text, position));
    EXPECT_FALSE(parser_.GetErrorMessage(message));

    parser_.AddError(9, "", -1);
    EXPECT_EQ(Messages(parser_), (std::vector<std::string>{"Unknown error"}));
}

TEST_F(CmdLineParserTest, ReportsEveryErrorUnderOneHeading)
{
    testkit::LogCapture log;
    EXPECT_FALSE(parser_.ReportErrors());
    EXPECT_TRUE(log.Lines().empty());

    // The tokens are -size at 0, 800 at 1, abc at 2 and -x at 3. The bad integer does not stop the
    // pass, so two errors are queued.
    EXPECT_FALSE(parser_.Parse("-size 800 abc -x"));
    EXPECT_TRUE(parser_.ReportErrors());
    ASSERT_EQ(log.Lines().size(), 3u) << log.All();
    EXPECT_TRUE(log.Contains("Invalid command line parameters!!", util::MSG_WARNING));
    EXPECT_NE(log.Lines()[1].text.find("  * Invalid argument 'abc'"), std::string::npos) << log.All();
    EXPECT_NE(log.Lines()[2].text.find("  * Unrecognized parameter '-x' at position 3"), std::string::npos);
    EXPECT_EQ(log.Count("", util::MSG_WARNING), 3);
    EXPECT_FALSE(parser_.ReportErrors()) << "reported errors leave the list";
}

TEST(CmdLineParserStrip, PrefixesAndQuotes)
{
    struct Case {
        const char* token;
        bool argument;
        const char* expected;
    };
    // The flag tells an argument from an option name. A name loses leading blanks and one prefix,
    // provided something is left: "--" without both dashes would be empty, so one dash goes, and
    // "---x" keeps its third. An argument keeps its dash and loses a matching pair of quotes
    // around at least one character.
    const Case cases[] = {
        {"/size", false, "size"}, {"--size", false, "size"}, {"-size", false, "size"}, {" \t-x", false, "x"},
        {"/", false, "/"},        {"--", false, "-"},        {"-", false, "-"},         {"---x", false, "-x"},
        {"'a'", true, "a"},       {"\"a b\"", true, "a b"},  {"\"\"", true, "\"\""},    {"'a\"", true, "'a\""},
        {"-x", true, "-x"},       {"  '7'", true, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CmdLineParser::StripToken(c.token, c.argument), c.expected) << c.token;
}

} // namespace
