// Arbitrary bytes as a journal chunk: reading must neither crash nor read
// past the bytes nor hang on a count or range from the data; a journal that
// reads writes a chunk that reads back and writes the same bytes again,
// and every page it holds keeps one state per entry of its record.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/tables/story/story_data.h"
#include "tests/support/memory_script_source.h"

namespace {

void BuildTable()
{
    testkit::MemoryScriptSource files;
    files.Put(hom::JournalData::kFile, "Journal = {"
                                       " { ID = 'six', Group = 'story' }, { ID = 'six' }, { ID = 'six' },"
                                       " { ID = 'six' }, { ID = 'six' }, { ID = 'six' },"
                                       " { ID = 'three', Group = 'people;places' }, { ID = 'three' }, { ID = 'three' },"
                                       " { ID = 'one' } }");
    hom::JournalData::Get();
}

bool Read(hom::HOMJournal& journal, const uint8_t* data, size_t size)
{
    vfs::FileData buffer;
    uint8_t* bytes = buffer.Allocate(static_cast<uint32_t>(size));
    std::copy(data, data + size, bytes);
    const bool read = journal.Load(buffer);
    if (buffer.Position() > buffer.Size())
        __builtin_trap();
    for (const hom::HOMJournalPage* page : journal.GetPages())
        if (!page->GetInfo() || page->GetEntryCount() != static_cast<int32_t>(page->GetInfo()->pages.size()))
            __builtin_trap();
    return read;
}

std::vector<uint8_t> Written(const hom::HOMJournal& journal)
{
    util::MemoryFile out;
    out.Open("memory", util::FILE_WRITE);
    if (!journal.Save(out))
        __builtin_trap();
    return std::vector<uint8_t>(out.GetData(), out.GetData() + out.GetSize());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The log stays closed: its lines must not pile up across runs.
    util::Log::Instance().queueWhileClosed = false;
    BuildTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hom::HOMJournal journal;
    if (!Read(journal, data, size))
        return 0;
    // A name or filter that filled its field is cut once when written.
    const std::vector<uint8_t> first = Written(journal);
    hom::HOMJournal again;
    if (!Read(again, first.data(), first.size()) || Written(again) != first)
        __builtin_trap();
    return 0;
}
