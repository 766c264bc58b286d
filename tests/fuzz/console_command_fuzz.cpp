// Arbitrary bytes as developer console lines, one per newline, through the
// command table's Execute with developer mode allowed (no application, so
// every command runs). Outside a game state the commands must do nothing
// harmful; a line counts as handled exactly when it is a colon, a name of
// the table and optionally a blank and an argument; the table keeps its
// fifteen commands.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/util/log.h"
#include "engine/num/hash_string.h"
#include "hom/actions/core/action_debug.h"
#include "hom/startup/hom_console.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace {

constexpr const char* kCommands[] = {"action", "game",     "room",   "item",  "story", "video", "stream", "dialog",
                                     "chapter", "debug",   "tutorial", "notify", "logic", "music", "sound"};

// The table knows names by their hash without regard to case (up to a
// zero byte), so a name with a command's hash is that command.
bool IsCommand(const std::string& name)
{
    for (const char* command : kCommands)
        if (num::HashString(name.c_str(), true) == num::HashString(command, true))
            return true;
    return false;
}

// What Execute must answer, read without its code.
bool Expected(const std::string& line)
{
    if (line.empty() || line[0] != ':')
        return false;
    const size_t blank = line.find(' ');
    const std::string name = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    return !name.empty() && IsCommand(name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static hom::HOMSysOpt policy;
    static hom::HOMConsole console;
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (console.Execute(line) != Expected(line))
            std::abort();
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    for (const char* command : kCommands)
        if (!console.FindCommand(command))
            std::abort();
    hom::SetActionDebugging(false);
    return 0;
}
