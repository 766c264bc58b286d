// arctool: builds and inspects the game's .arc archives and language files.
#include <cstdio>
#include <string>

#include "engine/util/log.h"
#include "tools/arctool/commands.h"

namespace {

void PrintLogEntry(int32_t, const char* text, void*) { std::fputs(text, stderr); }

int Usage()
{
    std::fputs("usage: arctool pack <folder> <out.arc>\n"
               "       arctool list <archive.arc>\n"
               "       arctool extract <archive.arc> <out folder> [entry]\n"
               "       arctool lang <in.txt> <out.bin>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The engine reports through its log; here it goes straight to stderr.
    util::Log& log = util::Log::Instance();
    log.queueWhileClosed = false;
    log.AddListener(&PrintLogEntry, nullptr);

    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "pack" && argc == 4)
        return arctool::Pack(argv[2], argv[3]);
    if (command == "list" && argc == 3)
        return arctool::List(argv[2]);
    if (command == "extract" && (argc == 4 || argc == 5))
        return arctool::Extract(argv[2], argv[3], argc == 5 ? argv[4] : "");
    if (command == "lang" && argc == 4)
        return arctool::Lang(argv[2], argv[3]);
    return Usage();
}
