#pragma once
// What the targets that read a file, write it and read it again check: the
// writer's text must read back, and after two rounds the text must no
// longer change. A failed check prints both texts and aborts, which the
// fuzzer reports as a finding.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/script/write_lua.h"
#include "engine/util/memory_file.h"

namespace fuzzkit {

// The text of a writer opened on memory; a writer that refused what it was
// given is a finding.
inline std::string MemoryText(script::WriteLua& writer)
{
    util::MemoryFile* memory = writer.GetMemory();
    if (!memory)
        std::abort();
    return std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
}

// readAndWrite reads a text and gives it written again, or nothing when it
// does not read.
inline void CheckRoundTrip(const std::string& first,
                           const std::function<std::optional<std::string>(const std::string&)>& readAndWrite)
{
    std::string previous = first;
    std::string texts[2];
    for (std::string& text : texts) {
        std::optional<std::string> again = readAndWrite(previous);
        if (!again) {
            std::fprintf(stderr, "Written, and not read again:\n%s\n", previous.c_str());
            std::abort();
        }
        text = previous = *again;
    }
    if (texts[1] != texts[0]) {
        std::fprintf(stderr, "Written:\n%s\nRead and written again:\n%s\n", texts[0].c_str(), texts[1].c_str());
        std::abort();
    }
}

} // namespace fuzzkit
