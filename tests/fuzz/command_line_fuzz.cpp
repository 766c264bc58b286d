// Arbitrary bytes as a command line: once split at zero bytes into the
// tokens of an argv, once as the one text the program receives. Parsing
// against the game's options must end, report what it queued, and answer
// GetInt with a stored value or the default.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/util/cmd_line_parser.h"
#include "engine/util/log.h"

namespace {

void Declare(CmdLineParser& parser)
{
    parser.AddOption("size", CmdLineParser::OPTION_INT, 2);
    parser.AddOption("name", CmdLineParser::OPTION_STRING, 1);
    parser.AddOption("windowed", CmdLineParser::OPTION_FLAG, 0);
    parser.AddOption("many", CmdLineParser::OPTION_STRING, 3);
    parser.AddOption("huge", CmdLineParser::OPTION_INT, 0x7FFFFFFF);
}

void Check(CmdLineParser& parser, bool ok)
{
    const CmdLineParser::CmdLineInfo* size = parser.GetOption("SIZE");
    if (!size || size->kind != CmdLineParser::OPTION_INT || size->ints.size() % 2 != 0)
        std::abort();
    for (int32_t i = -1; i <= static_cast<int32_t>(size->ints.size()); ++i) {
        const int32_t value = parser.GetInt("size", -7, i);
        const bool stored = i >= 0 && i < static_cast<int32_t>(size->ints.size());
        if (stored ? value != size->ints[static_cast<size_t>(i)] : value != -7)
            std::abort();
    }
    if (!parser.GetOption("huge")->ints.empty() || parser.GetOption("many")->strings.size() % 3 != 0)
        std::abort();
    // Parsing succeeds exactly when nothing was queued.
    if (parser.ReportErrors() == ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> argv;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || text[i] == '\0') {
            if (i > start)
                argv.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    CmdLineParser tokens;
    Declare(tokens);
    Check(tokens, tokens.ProcessTokens(argv));

    CmdLineParser line;
    Declare(line);
    Check(line, line.Parse(text));
    return 0;
}
