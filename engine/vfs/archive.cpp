/*
 * Opens an archive file, checks its header, inflates the directory and serves the content of
 * single entries. Load runs the checks in order and ends in AddEntries, which turns each
 * acceptable record into a FileEntry in entries_. ReadEntry then copies an entry into the caller's
 * FileData, by way of a cache block for entries up to kCacheLimit and directly for larger ones.
 * The file position, the cache blocks and the cache counters are shared by all reads and guarded
 * by readMutex_. Load does not take that lock, so it must be finished before other threads read.
 */
#include "engine/vfs/archive.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/vfs/archive_format.h"
#include "engine/vfs/file_data.h"

namespace vfs {

namespace {

void ReportZlibResult(const std::string& fileName, int result)
{
    LOG_MSG(util::MSG_ERROR, "archive") << "Uncompress error reading archive " << fileName
                                        << ": uncompressed returned non-zerro result: "
                                        << arc::ZlibResultName(result);
}

// Room for the compressed bytes of one entry. A thread's reads follow one
// another, so its block is kept and reused rather than taken anew (and
// faulted in again) for every read; it only grows.
uint8_t* CompressedBuffer(uint32_t size)
{
    // The block belongs to the thread, so the returned pointer is good only until the same thread
    // asks for a larger size. The caller must be done with the bytes by then.
    thread_local std::unique_ptr<uint8_t[]> block;
    thread_local uint32_t capacity = 0;
    if (size > capacity) {
        block.reset(); // the old block goes before the new one is taken
        block.reset(new uint8_t[size]);
        capacity = size;
    }
    return block.get();
}

// The extension after the last '.', "" when there is none.
std::string ExtensionOf(const std::string& name)
{
    // Folder separators are not looked at: "a.b/c" gives "b/c", and a name ending in '.' gives "".
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

} // namespace

// ---------------------------------------------------------------- FileEntry

bool Archive::FileEntry::Parse(const uint8_t* record)
{
    // The search stops at the end of the name field, so a name without a terminator is refused
    // instead of running on into the numbers behind it.
    const void* end = std::memchr(record, 0, arc::kNameSize);
    if (!end)
        return false;
    name_.assign(reinterpret_cast<const char*>(record), static_cast<const uint8_t*>(end) - record);
    offset_ = arc::GetU32(record + 256);
    storedSize_ = arc::GetU32(record + 260);
    // record + 264 is the writer's cache slot, meaningless here.
    size_ = arc::GetU32(record + 268);
    flags_ = arc::GetU32(record + 272);
    cache_.reset();
    return true;
}

void Archive::FileEntry::Serialize(uint8_t* record) const
{
    // The zero fill supplies the terminator that Parse insists on, and clears the cache slot at
    // 264, which is not written below.
    std::memset(record, 0, arc::kRecordSize);
    std::memcpy(record, name_.data(), name_.size()); // SetName keeps it below kNameSize
    arc::PutU32(record + 256, offset_);
    arc::PutU32(record + 260, storedSize_);
    arc::PutU32(record + 268, size_);
    arc::PutU32(record + 272, flags_);
}

// Returns false in every case, so that a caller can log and fail in one statement.
bool Archive::FileEntry::ReadFailed(Archive& archive)
{
    LOG_MSG(util::MSG_ERROR, "archive") << "Unable to CacheEntry from archive " << archive.fileName_
                                        << " error reading from the file.";
    LOG_MSG(util::MSG_ERROR, "archive") << "Unable to CacheEntry from archive " << archive.fileName_;
    return false;
}

// The destination must have room for size_ bytes, and the caller must hold readMutex_: another
// read between SetPos and Read would move the shared file position. length is set only on success
// and may be less than size_ for a compressed entry.
bool Archive::FileEntry::ReadContent(Archive& archive, uint8_t* destination, uint32_t& length)
{
    archive.file_.SetPos(offset_);
    if (!IsCompressed()) {
        // A short read is a failure: no caller may see bytes that did not
        // come from the file.
        if (size_ > 0 && !archive.file_.Read(destination, size_))
            return ReadFailed(archive);
        length = size_;
        return true;
    }
    uint8_t* stored = CompressedBuffer(storedSize_);
    if (!archive.file_.Read(stored, storedSize_))
        return ReadFailed(archive);
    // Goes in as the room at the destination and comes back as the bytes written. Data that would
    // inflate past size_ gives an error instead of an overrun; data that ends early, say 900 bytes
    // for a size_ of 1000, succeeds with 900.
    uLongf inflated = size_;
    const int result = uncompress(destination, &inflated, stored, storedSize_);
    if (result != Z_OK) {
        LOG_MSG(util::MSG_ERROR, "archive") << "Unable to CacheEntry from archive " << archive.fileName_;
        ReportZlibResult(archive.fileName_, result);
        return false;
    }
    length = static_cast<uint32_t>(inflated);
    return true;
}

bool Archive::FileEntry::CacheEntry(Archive& archive)
{
    // False here means "already cached", not a failed read, which is why ReadEntry asks IsCached
    // first.
    if (cache_)
        return false;
    // Not value-initialised: every byte is overwritten by the read or inflate.
    std::unique_ptr<uint8_t[]> cache(new uint8_t[size_]);
    uint32_t length = 0;
    if (!ReadContent(archive, cache.get(), length))
        return false;
    // The real length replaces the directory's before it is counted, so cachedBytes_ grows by what
    // the block really holds. Up to here a failed read has changed neither the entry nor the
    // counters.
    size_ = length;
    cache_ = std::move(cache);
    ++archive.cachedEntries_;
    archive.cachedBytes_ += size_;
    return true;
}

bool Archive::FileEntry::SetName(const std::string& name)
{
    // The name must leave room for its terminator in the record, and a zero byte inside it would
    // make Parse read back a shorter name.
    if (name.empty() || name.size() >= arc::kNameSize || name.find('\0') != std::string::npos)
        return false;
    name_ = name;
    return true;
}

void Archive::FileEntry::SetContent(const void* bytes, uint32_t size)
{
    // The bytes are copied, so the caller keeps its buffer; they must not lie in this entry's own
    // cache, which is freed here before the copy. A size of 0 still gives a non-null block, so the
    // entry counts as cached.
    cache_.reset(new uint8_t[size]);
    if (size > 0)
        std::memcpy(cache_.get(), bytes, size);
    size_ = size;
}

void Archive::FileEntry::SetDiskSource(uint32_t size)
{
    cache_.reset();
    size_ = size;
    // Assigned, not or-ed in: whatever flags the entry had before are dropped.
    flags_ = FLAG_ON_DISK;
}

// ------------------------------------------------------------------ Archive

Archive::Archive() : entries_(true, true, false) {}

Archive::~Archive() = default;

bool Archive::Fail(const char* reason)
{
    // The reason follows the file name directly, so it brings its own ": ".
    LOG_MSG(util::MSG_ERROR, "archive") << "Unable to load archive " << fileName_ << reason;
    file_.Close();
    return false;
}

bool Archive::Load(const std::string& path)
{
    // Everything from an earlier load goes first, and entries are added only as the last step, so
    // a failed load leaves the archive empty. After a successful one the file stays open for
    // ReadEntry.
    entries_.Clear();
    cachedEntries_ = 0;
    cachedBytes_ = 0;
    refusedEntries_ = 0;
    fileName_ = path;
    if (!file_.Open(path, util::FILE_READ | util::FILE_BINARY)) {
        LOG_MSG(util::MSG_ERROR, "archive") << "Unable to load archive " << path;
        return false;
    }
    fileSize_ = file_.GetSize();

    uint8_t bytes[arc::kHeaderSize];
    if (fileSize_ < arc::kHeaderSize || !file_.Read(bytes, arc::kHeaderSize))
        return Fail(": truncated header");
    arc::Header header;
    header.Parse(bytes);
    if (header.version != arc::kVersion)
        return Fail(": illegal version number");
    if (header.magic != arc::kMagic)
        return Fail(": illegal magic number");
    // Capping the count before it is multiplied by the record size also bounds the directory
    // buffer allocated below.
    if (header.count > arc::kMaxEntries)
        return Fail(": too many entries");
    // The directory holds exactly one record per entry, and its stream must
    // be able to inflate to that length.
    const uint32_t directorySize = header.count * arc::kRecordSize;
    if (header.directorySize != directorySize ||
        directorySize > header.directoryStoredSize * arc::kMaxInflateRatio)
        return Fail(": bad directory size");
    // The sum is taken in 64 bits: an offset of 4294967290 with 10 stored bytes would come to 4 in
    // 32 bits and pass as inside the file.
    if (header.directoryStoredSize == 0 ||
        static_cast<uint64_t>(header.directoryOffset) + header.directoryStoredSize > fileSize_)
        return Fail(": read error");

    std::vector<uint8_t> stored(header.directoryStoredSize);
    file_.SetPos(header.directoryOffset);
    if (!file_.Read(stored.data(), header.directoryStoredSize))
        return Fail(": read error");

    std::vector<uint8_t> directory(directorySize);
    uLongf length = directorySize;
    const int result = uncompress(directory.data(), &length, stored.data(), header.directoryStoredSize);
    if (result != Z_OK) {
        Fail(": uncompress error");
        ReportZlibResult(fileName_, result);
        return false;
    }
    // uncompress also succeeds when the stream ends early. The records behind its end would then
    // be the vector's zeros, not data from the file.
    if (length != directorySize)
        return Fail(": bad directory size");

    AddEntries(directory, header.count);
    return true;
}

// Gives the first fault found, or nullptr for an acceptable entry. AddEntries keeps the pointer
// for its summary, so the texts must be literals or live as long.
const char* Archive::FaultOf(const FileEntry& entry) const
{
    if (entry.name_.empty())
        return "has no name";
    if (static_cast<uint64_t>(entry.offset_) + entry.ReadLength() > fileSize_)
        return "runs past the end of the file";
    // size_ later decides how much memory a read allocates, so an absurd value has to be stopped
    // here.
    if (entry.size_ > arc::kMaxEntrySize ||
        (entry.IsCompressed() && entry.size_ > entry.storedSize_ * arc::kMaxInflateRatio))
        return "has an impossible size";
    return nullptr;
}

// A damaged directory may hold a quarter of a million bad records: each kind
// of fault is logged for its first kReportedFaults entries, the rest summed up.
void Archive::AddEntries(const std::vector<uint8_t>& directory, uint32_t count)
{
    struct Fault {
        const char* what;
        uint32_t count;
    };
    std::vector<Fault> faults;
    // Faults are grouped by their text. Each one counts in refusedEntries_, logged or not; with
    // kReportedFaults + 5 of one kind, the summary at the end speaks of 5 more.
    auto refuse = [&](uint32_t index, const std::string& name, const char* what) {
        ++refusedEntries_;
        auto fault = std::find_if(faults.begin(), faults.end(), [&](const Fault& f) { return std::strcmp(f.what, what) == 0; });
        if (fault == faults.end())
            fault = faults.insert(faults.end(), Fault{what, 0});
        if (++fault->count > kReportedFaults)
            return;
        const std::string named = name.empty() ? "" : " (" + name + ")";
        LOG_MSG(util::MSG_ERROR, "archive") << "Bad entry " << index << named << " in archive " << fileName_ << ": "
                                            << what;
    };

    for (uint32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<FileEntry>();
        if (!entry->Parse(directory.data() + static_cast<size_t>(i) * arc::kRecordSize)) {
            refuse(i, "", "name without terminator");
            continue;
        }
        if (const char* fault = FaultOf(*entry)) {
            refuse(i, entry->name_, fault);
            continue;
        }
        if (entries_.Has(entry->name_))
            continue; // the first of several entries with one name wins
        // Taken before the call because the order of argument evaluation is not fixed:
        // entry->name_ written beside entry.release() could go through a null pointer. The
        // reference stays good, since release does not destroy the entry.
        const std::string& name = entry->name_;
        entries_.Add(name, entry.release());
    }
    for (const Fault& fault : faults)
        if (fault.count > kReportedFaults)
            LOG_MSG(util::MSG_ERROR, "archive") << (fault.count - kReportedFaults) << " more bad entries in archive "
                                                << fileName_ << ": " << fault.what;
}

bool Archive::ReadEntry(uint32_t key, FileData& out)
{
    // An unknown key returns before out is touched. Once the entry is found, the caller's old
    // content is released even if the read then fails.
    FileEntry* entry = entries_.FindByKey(key);
    if (!entry)
        return false;
    std::lock_guard<std::mutex> lock(readMutex_);
    out.Release();
    // An entry of exactly kCacheLimit bytes still goes through the cache.
    if (!entry->IsCached() && entry->size_ > kCacheLimit)
        return ReadUncached(*entry, out);
    if (!entry->IsCached() && !entry->CacheEntry(*this))
        return false;
    uint8_t* block = out.Allocate(entry->size_);
    if (entry->size_ > 0)
        std::memcpy(block, entry->cache_.get(), entry->size_);
    if (entry->size_ > kCacheLimit) {
        entry->cache_.reset();
        --cachedEntries_;
        cachedBytes_ -= entry->size_;
    }
    return true;
}

// A large entry would leave the cache again at once, so it goes straight
// into the caller's block: no cache copy, no second pass over its bytes.
bool Archive::ReadUncached(FileEntry& entry, FileData& out)
{
    // Runs under the lock taken by ReadEntry. The block is allocated at the directory's size and
    // cut to the real length afterwards; on failure it is released, so no half-filled block
    // reaches the caller.
    uint8_t* block = out.Allocate(entry.size_);
    uint32_t length = 0;
    if (!entry.ReadContent(*this, block, length)) {
        out.Release();
        return false;
    }
    // The corrected size holds for later reads too: an entry that shrinks to kCacheLimit or less
    // is cached the next time.
    entry.size_ = length;
    out.Truncate(length);
    return true;
}

uint32_t Archive::FindFiles(const std::string& folder, const std::string& extension,
                            std::vector<std::string>& out) const
{
    // Finds files directly in the folder, not in its subfolders: "data" does not match
    // "data/ui/a.lua", whose folder part is "data/ui". The folder is given without a trailing
    // separator and with the separators the names use, the extension without its dot. Names
    // without a folder are passed over.
    const std::string wantedFolder = util::ToLower(folder);
    const std::string wantedExtension = util::ToLower(extension);
    uint32_t added = 0;
    for (const auto& item : entries_) {
        const std::string& name = item.value->name_;
        const size_t separator = name.find_last_of("/\\");
        if (name.size() <= folder.size() || separator == std::string::npos)
            continue;
        if (util::ToLower(name.substr(0, separator)) != wantedFolder)
            continue;
        if (!extension.empty() && util::ToLower(ExtensionOf(name)) != wantedExtension)
            continue;
        out.push_back(name);
        ++added;
    }
    return added;
}

uint32_t Archive::FindFilesContaining(const std::string& text, const std::string& extensions,
                                      std::vector<std::string>& out) const
{
    // An empty list accepts every extension. Otherwise the listed ones must be lower case and at
    // most three characters long, since "x.JSON" is compared as "jso". The text itself is looked
    // for in the whole path, with regard to case.
    const std::vector<std::string> wanted = util::Tokenize(extensions, ",;|");
    uint32_t added = 0;
    for (const auto& item : entries_) {
        const std::string& name = item.value->name_;
        if (name.find(text) == std::string::npos)
            continue;
        if (!wanted.empty()) {
            const std::string extension = util::ToLower(ExtensionOf(name).substr(0, 3));
            if (std::find(wanted.begin(), wanted.end(), extension) == wanted.end())
                continue;
        }
        out.push_back(name);
        ++added;
    }
    return added;
}

void Archive::GetCacheStats(uint32_t& entries, uint32_t& bytes) const
{
    std::lock_guard<std::mutex> lock(readMutex_);
    // Added to the caller's values, not assigned, so one pair of variables can sum up several
    // archives; the caller has to start them at 0.
    entries += cachedEntries_;
    bytes += cachedBytes_;
}

} // namespace vfs
