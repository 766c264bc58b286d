// Arbitrary bytes as a language file: the format reader must neither crash
// nor read past them, whatever parses must come back unchanged through the
// writer, and the string table must load exactly the files that parse.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/lang/str_man.h"
#include "engine/lang/str_table_file.h"
#include "engine/util/log.h"

namespace {

// Content files are read relative to the working folder; one name per
// process so that parallel jobs do not share a file.
const std::string& InputName()
{
    static const std::string name = "str_table_fuzz_" + std::to_string(getpid()) + ".bin";
    return name;
}

bool WriteInput(const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(InputName().c_str(), "wb");
    if (!f)
        return false;
    const bool written = size == 0 || std::fwrite(data, size, 1, f) == 1;
    return std::fclose(f) == 0 && written;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<lang::StrRecord> records;
    std::string problem;
    const lang::StrTableRead result = lang::ReadStringTable(data, size, records, problem);
    if (result == lang::StrTableRead::kOk && !records.empty()) {
        std::vector<uint8_t> bytes;
        std::vector<lang::StrRecord> back;
        if (!lang::WriteStringTable(records, bytes) ||
            lang::ReadStringTable(bytes.data(), bytes.size(), back, problem) != lang::StrTableRead::kOk ||
            back != records)
            std::abort();
    }

    if (size > lang::kStrTableMaxBytes || !WriteInput(data, size))
        return 0;
    lang::StrMan& table = lang::StrMan::Instance();
    const bool loaded = table.SetLanguage(InputName(), true, false);
    // Removed at once: libFuzzer ends without running exit handlers.
    std::remove(InputName().c_str());
    if (loaded != (result == lang::StrTableRead::kOk))
        std::abort();
    if (!loaded)
        return 0;
    // Every record with a key and a text is found; the sentinel is longer
    // than any text can be. A key that starts with a zero unit converts to
    // the empty key, which finds nothing.
    const std::u16string missing(lang::kStrLengthLimit, u'?');
    for (const lang::StrRecord& record : records) {
        if (!record.key.empty() && record.key[0] != u'\0' && !record.text.empty() &&
            table.GetStringW(record.key, missing) == missing)
            std::abort();
    }
    return 0;
}
