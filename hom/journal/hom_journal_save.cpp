// The journal chunk and its page records, field by field: little-endian
// numbers, names in 250-byte fields ending at their first zero byte.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/rms/save_fields.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_journal";

// Up to the first zero byte, or the whole field when it has none. A short
// read leaves the position at the end.
bool ReadName(vfs::FileData& buffer, std::string& text)
{
    char field[rms::kNameFieldSize];
    if (!buffer.Read(field, sizeof field))
        return false;
    text.assign(field, strnlen(field, sizeof field));
    return true;
}

bool Fail(const std::string& message)
{
    LOG_MSG(util::MSG_ERROR, kLog) << message;
    return false;
}

} // namespace

bool HOMJournal::Save(util::AbstractFile& file) const
{
    if (!util::WriteUInt32(file, GetSaveTag()) || !rms::WriteInt32(file, currentPage) ||
        !rms::WriteNameField(file, groupFilter, "Journal group filter") ||
        !rms::WriteInt32(file, static_cast<int32_t>(pages.size())))
        return false;
    for (const HOMJournalPage* page : pages) {
        if (!rms::WriteNameField(file, page->GetInfo()->ID, "Journal entry name"))
            return false;
        // In a chunk, so that a reader that no longer knows the record can
        // pass the page over.
        util::ChunkWriter chunk(file);
        if (!chunk.BeginChunk() || !page->Save(file) || !chunk.EndChunk())
            return false;
    }
    return true;
}

bool HOMJournal::Load(vfs::FileData& buffer)
{
    Clear();
    uint32_t tag = 0;
    if (!util::ReadUInt32(buffer, tag) || tag != GetSaveTag())
        return Fail("Journal data does not begin with the journal tag!!");
    int32_t count = 0;
    if (!rms::ReadInt32(buffer, currentPage) || !ReadName(buffer, groupFilter) || !rms::ReadInt32(buffer, count))
        return Fail("Journal data cut short!!");
    // Every page takes at least its name field, so a count from damaged
    // data ends at the data's end.
    for (int32_t i = 0; i < count; ++i)
        if (!LoadPage(buffer))
            return false;
    const int32_t pageCount = static_cast<int32_t>(pages.size());
    if (currentPage > 0 && currentPage >= pageCount) {
        currentPage = pageCount - 1;
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning: Current and total page mismatch after loading Journal data!!!";
    }
    return true;
}

bool HOMJournal::LoadPage(vfs::FileData& buffer)
{
    std::string id;
    if (!ReadName(buffer, id))
        return Fail("Journal data cut short in a page's name!!");
    util::ChunkReader chunk(buffer);
    const int32_t found = chunk.NextChunk();
    if (found < 0)
        return Fail("Journal page " + id + " has a damaged chunk header!!");
    JournalInfo* info = id.empty() ? nullptr : JournalData::Get().Find(id);
    if (!info) {
        if (found == 0)
            return Fail("Loaded journal entry " + id + " does not exist in data!!!");
        LOG_MSG(util::MSG_COMMENT, kLog) << "Skipping chunk for journal entry type '" << id
                                         << "', data no longer exists";
        if (!chunk.SkipChunk())
            return Fail("Failed to skip chunk!!");
        return true;
    }
    HOMJournalPage* page = MakePage(info);
    if (!page) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning: Invalid journal entry type " << info->Type << " !!!";
        return false;
    }
    bool read = false;
    if (found == 0) {
        read = page->Load(buffer);
    } else {
        // A chunked page is read from its own bytes only: a record of
        // another length must not shift the pages after it.
        const uint32_t start = buffer.Position();
        const int64_t size = -chunk.DistancePastEnd(start);
        vfs::FileData own;
        uint8_t* bytes = own.Allocate(static_cast<uint32_t>(size));
        std::memcpy(bytes, buffer.Data() + start, static_cast<size_t>(size));
        read = page->Load(own);
        chunk.SkipChunk();
        if (read && own.Position() != own.Size())
            LOG_MSG(util::MSG_WARNING, kLog) << "Journal page " << id << " left " << own.Size() - own.Position()
                                             << " bytes of its chunk unread; going on after the chunk";
    }
    if (!read) {
        delete page;
        return Fail("Journal page " + id + " could not be read!!");
    }
    pages.push_back(page);
    return true;
}

bool HOMJournalPage::Save(util::AbstractFile& file) const
{
    if (!util::WriteUInt32(file, GetSaveTag()) || !rms::WriteInt32(file, currentEntry) ||
        !rms::WriteInt32(file, GetEntryCount()))
        return false;
    for (const int32_t state : states)
        if (!rms::WriteInt32(file, state))
            return false;
    return true;
}

bool HOMJournalPage::Load(vfs::FileData& buffer)
{
    uint32_t tag = 0;
    int32_t current = 0;
    int32_t stored = 0;
    if (!util::ReadUInt32(buffer, tag) || tag != GetSaveTag() || !rms::ReadInt32(buffer, current) ||
        !rms::ReadInt32(buffer, stored))
        return false;
    // A count the data cannot hold (negative counts too) is a short read.
    if (stored < 0 || uint64_t(stored) * 4 > uint64_t(buffer.Size() - buffer.Position())) {
        buffer.SetPosition(buffer.Size());
        return false;
    }
    std::vector<int32_t> read(static_cast<size_t>(stored));
    for (int32_t& state : read)
        if (!rms::ReadInt32(buffer, state))
            return false;
    currentEntry = current;
    const size_t count = states.size();
    if (read.size() == count) {
        states = std::move(read);
        return true;
    }
    // Entries added to the record since stay hidden; states of entries it
    // lost are dropped.
    std::fill(states.begin(), states.end(), kHidden);
    std::copy_n(read.begin(), std::min(read.size(), count), states.begin());
    LOG_MSG(util::MSG_WARNING, kLog) << "Warning: Number of journal entries for entry " << (info ? info->ID : "")
                                     << " has changed since last load!";
    return true;
}

} // namespace hom
