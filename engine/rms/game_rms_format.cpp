// The save stream byte for byte: its two layouts, the chunk containers, the
// checksum and the compressed wrapper.
#include <algorithm>
#include <utility>
#include <zlib.h>

#include "engine/num/hash_string.h"
#include "engine/rms/game_rms.h"
#include "engine/rms/game_rms_chunk.h"
#include "engine/rms/load_damage.h"
#include "engine/rms/save_fields.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"

namespace {

// The chunked layout puts two 4-byte block sizes in front of the header, so the header's checksum
// field at 12 moves to 8 + 12 = 20.
constexpr uint32_t kChunkedChecksumOffset = 20;
constexpr uint32_t kLegacyChecksumOffset = 12;
constexpr uint32_t kIdVersionSize = 8;

bool WriteBytes(util::AbstractFile& file, const uint8_t* bytes, uint32_t size) { return file.Write(bytes, size); }

// A fixed block stored with `stored` bytes: what fits is read, the rest of
// a larger one skipped.
bool ReadStoredBlock(vfs::FileData& buffer, uint8_t* block, uint32_t size, uint32_t stored)
{
    // With a block of 308 bytes, 320 stored bytes give 308 read and 12 skipped. With 300 stored,
    // the last 8 bytes of the block keep what they held before the call.
    const uint32_t taken = std::min(stored, size);
    if (!buffer.Read(block, taken))
        return false;
    buffer.Skip(stored - taken);
    return true;
}

// The end of the chunk a reader has just found, the position on its payload.
uint32_t ChunkEnd(const util::ChunkReader& reader, const vfs::FileData& buffer)
{
    // The distance is the position minus the chunk's end, negative while inside it. At position
    // 100 in a chunk ending at 160 it is -60, and 100 + 60 gives 160.
    return static_cast<uint32_t>(int64_t(buffer.Position()) - reader.DistancePastEnd(buffer.Position()));
}

} // namespace

// Failures in any section end up here as one write error. The checksum is not final yet: Save
// stamps it once the stream is complete.
bool GameRMS::Serialize(util::MemoryFile& file)
{
    MakeRoomForBlocks(file);
    if (SerializeSections(file))
        return true;
    LOG_MSG(util::MSG_ERROR, "game_rms") << "Failed to build the save data";
    OnError(kErrorWrite);
    return false;
}

void GameRMS::MakeRoomForBlocks(util::MemoryFile& file) const
{
    // The fixed blocks alone, never more than the stream will hold.
    const int32_t profiles = UsesChunkedLayout() ? std::clamp(GetProfileCount(), 0, kMaxProfiles) : kMaxProfiles;
    // Two chunked profiles, for example, need 308 + 2 * 40772 = 81852 bytes.
    const uint64_t blocks = GameRMSHeader::kSize + uint64_t(profiles) * GameRMSProfile::kSize;
    const uint32_t start = file.Tell();
    // Writing zeros grows the stream in one go, and going back to the start lets the sections
    // overwrite all of them.
    if (start + blocks >= file.GetCapacity() && file.WriteZeros(static_cast<uint32_t>(blocks)))
        file.SetPos(start);
}

bool GameRMS::SerializeSections(util::MemoryFile& file)
{
    if (UsesChunkedLayout()) {
        // The block sizes go first so that a reader whose blocks have another size can still step
        // over these; ParseChunked gets them as headerSize and blockSize.
        if (!util::WriteUInt32(file, GameRMSHeader::kSize) || !util::WriteUInt32(file, GameRMSProfile::kSize))
            return false;
        // The header in memory may come from a legacy file, so the identifier and version of this
        // layout are set before its bytes are written.
        header_.SetFileId(kChunkedFileId);
        header_.SetVersion(kChunkedVersion);
        if (!WriteBytes(file, header_.Bytes(), GameRMSHeader::kSize))
            return false;
        for (int32_t i = 0; i < std::min(GetProfileCount(), kMaxProfiles); ++i) {
            // Each profile gets a chunk of its own, which lets the loader pass over one it cannot
            // read and go on with the next.
            util::ChunkWriter section(file);
            if (!section.BeginChunk() || !WriteProfileSection(file, i) || !section.EndChunk())
                return false;
        }
    } else {
        if (GetProfileCount() > kMaxProfiles)
            header_.SetProfileCount(kMaxProfiles);
        // The index must name a stored profile: with 3 profiles, a current index of 5 becomes 2.
        if (GetCurrentProfileIndex() > 0 && GetCurrentProfileIndex() >= GetProfileCount())
            header_.SetCurrentProfile(GetProfileCount() - 1);
        if (!WriteBytes(file, header_.Bytes(), GameRMSHeader::kSize))
            return false;
        // The legacy layout has no chunk around a profile and writes all blocks, used or not,
        // since ParseLegacy finds them by their fixed size alone.
        for (const GameRMSProfile& profile : profiles_)
            if (!WriteBytes(file, profile.Bytes(), GameRMSProfile::kSize))
                return false;
    }
    // Index -1 stands for the global section in WriteChunks and ReadChunks. The derived store's
    // own global data comes last, as Parse expects.
    return WriteChunks(file, -1) && SaveGlobal(file);
}

bool GameRMS::WriteProfileSection(util::AbstractFile& file, int32_t index)
{
    // ReadProfileSection takes the parts back in this same order: block, chunk container, derived
    // store's data. Change both together.
    return WriteBytes(file, profiles_[index].Bytes(), GameRMSProfile::kSize) && WriteChunks(file, index) &&
           SaveProfile(file, index);
}

bool GameRMS::WriteChunks(util::AbstractFile& file, int32_t index)
{
    // The container is written even when no registered chunk has data for it; it is then simply
    // empty.
    util::ChunkWriter container(file);
    if (!container.BeginChunkWithIdVersion(kContainerId, 0))
        return false;
    for (GameRMSChunk* chunk : chunks_) {
        // A chunk without data of this kind leaves no item behind, so its reader is not called for
        // it on loading either.
        if (index < 0 ? !chunk->HasGlobalData() : !chunk->HasProfileData())
            continue;
        util::ChunkWriter item(file);
        if (!item.BeginChunkWithIdVersion(chunk->GetId(), chunk->GetVersion()))
            return false;
        // The chunk writes its payload right behind its identifier and version. A failure leaves
        // the item unfinished, which is harmless because Save drops the whole stream.
        const bool written = index < 0 ? chunk->WriteGlobal(file) : chunk->WriteProfile(file, index);
        if (!written || !item.EndChunk())
            return false;
    }
    return container.EndChunk();
}

bool GameRMS::Parse(vfs::FileData& buffer)
{
    buffer.SetPosition(0);
    // The notes on left-out data belong to one load. ParseVerified consults them afterwards to
    // decide whether a copy of the file must be kept.
    skippedProfiles_ = 0;
    leftOutProfiles_.clear();
    rms::ForgetDroppedSections(*this);
    // Three words of 4 bytes are needed to tell the layouts apart.
    if (buffer.Size() < 12) {
        OnError(kErrorTooShort);
        return false;
    }
    uint32_t words[3] = {};
    for (uint32_t& word : words)
        util::ReadUInt32(buffer, word);

    bool parsed = false;
    // A legacy file starts with the header, so its identifier is the first word. In a chunked file
    // the two block sizes come first and the identifier is the third, accepted only if this store
    // uses that layout.
    if (words[0] == GetLegacyId()) {
        legacyLayout_ = true;
        buffer.SetPosition(0);
        parsed = ParseLegacy(buffer);
    } else if (words[2] == kChunkedFileId && UsesChunkedLayout()) {
        legacyLayout_ = false;
        buffer.SetPosition(8);
        parsed = ParseChunked(buffer, words[0], words[1]);
    } else {
        OnError(kErrorBadData);
        return false;
    }
    if (!parsed)
        return false;
    // Unlike a bad profile in the chunked layout, a broken global section fails the whole load.
    if (!ReadChunks(buffer, -1) || !LoadGlobal(buffer)) {
        OnError(kErrorBadData);
        return false;
    }
    return true;
}

bool GameRMS::ParseLegacy(vfs::FileData& buffer)
{
    if (!buffer.Read(header_.Bytes(), GameRMSHeader::kSize)) {
        OnError(kErrorShortRead);
        return false;
    }
    header_.TerminateTexts();
    if (header_.GetVersion() != GetLegacyVersion() || header_.GetFileId() != GetLegacyId()) {
        OnError(kErrorBadData);
        return false;
    }
    // The blocks carry no sizes of their own, so one short read leaves no way to find the rest and
    // the load fails.
    for (GameRMSProfile& profile : profiles_) {
        if (!buffer.Read(profile.Bytes(), GameRMSProfile::kSize)) {
            OnError(kErrorBadData);
            return false;
        }
        profile.TerminateTexts();
    }
    // Every use of the count indexes the seven blocks.
    header_.SetProfileCount(std::clamp(GetProfileCount(), 0, kMaxProfiles));
    if (GetCurrentProfileIndex() > 0 && GetCurrentProfileIndex() >= GetProfileCount())
        header_.SetCurrentProfile(GetProfileCount() - 1);
    return true;
}

bool GameRMS::ParseChunked(vfs::FileData& buffer, uint32_t headerSize, uint32_t blockSize)
{
    if (!ReadStoredBlock(buffer, header_.Bytes(), GameRMSHeader::kSize, headerSize)) {
        OnError(kErrorShortRead);
        return false;
    }
    header_.TerminateTexts();
    if (header_.GetVersion() != kChunkedVersion || header_.GetFileId() != kChunkedFileId) {
        OnError(kErrorBadData);
        return false;
    }

    // The count comes from the file and is not trusted as a limit: each round needs a real
    // section, so a count that is too high ends in an error, and a negative one loads nothing.
    const int32_t stored = GetProfileCount();
    int32_t loaded = 0;
    int32_t& skipped = skippedProfiles_;
    for (int32_t i = 0; i < stored; ++i) {
        util::ChunkReader section(buffer);
        const int32_t found = section.NextChunk();
        if (found != 1) {
            OnError(found == 0 && loaded >= kMaxProfiles ? kErrorBadData : kErrorShortRead);
            return false;
        }
        if (loaded >= kMaxProfiles) {
            LOG_MSG(util::MSG_ERROR, "game_rms") << "Too many profiles to load (" << i << " vs " << kMaxProfiles
                                                 << "); discarding extra profile!!";
            leftOutProfiles_.push_back(i);
        } else if (ReadProfileSection(buffer, loaded, blockSize)) {
            // Good profiles are packed together. If the second of three fails, the third is read
            // into slot 1, over the remains of the failed one.
            ++loaded;
        } else {
            LOG_MSG(util::MSG_WARNING, "game_rms") << "Skipping profile " << i << " because it failed to load!!";
            ++skipped;
            // The place in the file is noted, not the slot in memory; the correction of the
            // current profile below counts these places.
            leftOutProfiles_.push_back(i);
        }
        // Moves to the section's end however far the reading got, so a failed profile cannot shift
        // the start of the next.
        section.SkipChunk();
    }
    // If profiles were skipped and none loaded, the file counts as unreadable. A file that holds
    // no profiles at all is accepted.
    if (skipped > 0 && loaded == 0) {
        OnError(kErrorBadData);
        return false;
    }
    header_.SetProfileCount(loaded);
    // The current profile stays the player it was: the profiles left out
    // before it no longer come first.
    const int32_t current = GetCurrentProfileIndex();
    const auto before = std::count_if(leftOutProfiles_.begin(), leftOutProfiles_.end(),
                                      [current](int32_t place) { return place < current; });
    // With current 3 and places 1 and 4 left out, one lies before it and the index becomes 2. If
    // the current profile itself was left out, the index now names the one that followed it.
    header_.SetCurrentProfile(current - static_cast<int32_t>(before));
    // There may be no follower: of three profiles with the last one current and left out, index 2
    // is past the 2 loaded and becomes 1.
    if (GetCurrentProfileIndex() >= loaded)
        header_.SetCurrentProfile(loaded > 0 ? loaded - 1 : 0);
    return true;
}

bool GameRMS::ReadProfileSection(vfs::FileData& buffer, int32_t index, uint32_t blockSize)
{
    // A block of a skipped profile may have been read here before.
    GameRMSProfile& profile = profiles_[index];
    profile.Clear();
    // Must come after Clear, which would zero the records' third value again. A shorter stored
    // block leaves these defaults in the part it does not cover.
    profile.ResetArrays();
    if (!ReadStoredBlock(buffer, profile.Bytes(), GameRMSProfile::kSize, blockSize)) {
        OnError(kErrorShortRead);
        return false;
    }
    profile.TerminateTexts();
    if (!ReadChunks(buffer, index) || !LoadProfile(buffer, index)) {
        OnError(kErrorBadData);
        return false;
    }
    return true;
}

bool GameRMS::ReadChunks(vfs::FileData& buffer, int32_t index)
{
    // False is returned only for a damaged chunk structure. Items that are merely unknown,
    // repeated or refused are noted as dropped and the load goes on.
    util::ChunkReader container(buffer);
    uint32_t version = 0;
    const int32_t found = container.ExpectChunkVersion(kContainerId, version);
    if (found == 2) { // what follows is the derived store's own data
        // Going back leaves the bytes for LoadGlobal or LoadProfile, which the callers run next.
        container.RewindChunk();
        return true;
    }
    if (found != 1)
        return false;
    const uint32_t end = ChunkEnd(container, buffer);
    std::vector<uint32_t> seen;
    while (buffer.Position() < end) {
        util::ChunkReader item(buffer);
        if (item.NextChunk() != 1)
            return false;
        const uint32_t itemEnd = ChunkEnd(item, buffer);
        if (itemEnd > end) // runs out of its container: damage
            return false;
        // An item under 8 bytes cannot hold both words; reading them anyway would run into the
        // item behind it.
        uint32_t id = 0;
        uint32_t stored = 0;
        // Whatever is passed over is left out of the next save: the file
        // that still holds it is kept, and the player told.
        if (itemEnd - buffer.Position() < kIdVersionSize || !util::ReadUInt32(buffer, id) ||
            !util::ReadUInt32(buffer, stored)) {
            LOG_MSG(util::MSG_ERROR, "game_rms") << "Data chunk without an ID passed over (profile " << index << ")";
            rms::NoteDroppedSection(*this);
            item.SkipChunk();
            continue;
        }
        // The first item with an identifier wins, so a repeat cannot overwrite what its chunk has
        // already read.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            LOG_MSG(util::MSG_ERROR, "game_rms") << "Duplicate chunk data found, ID: " << id;
            rms::NoteDroppedSection(*this);
            item.SkipChunk();
            continue;
        }
        seen.push_back(id);
        GameRMSChunk* chunk = FindChunk(id);
        if (!chunk) {
            LOG_MSG(util::MSG_ERROR, "game_rms") << "Unknown data chunk ID detected: " << id;
            rms::NoteDroppedSection(*this);
            item.SkipChunk();
            continue;
        }
        // The version passed on is the one stored in the file, which may differ from the chunk's
        // present GetVersion.
        const bool read = index < 0 ? chunk->ReadGlobal(buffer, stored) : chunk->ReadProfile(buffer, index, stored);
        if (!read) {
            LOG_MSG(util::MSG_ERROR, "game_rms") << "Failed to read data chunk ID: " << id << " (profile " << index
                                                 << ")";
            rms::NoteDroppedSection(*this);
        }
        // Wherever the reader stopped, the next chunk starts at this one's end.
        item.SkipChunk();
    }
    // The derived store's own data starts at the container's end.
    buffer.SetPosition(end);
    return true;
}

void GameRMS::StampChecksum(util::MemoryFile& file) const
{
    const uint32_t offset = UsesChunkedLayout() ? kChunkedChecksumOffset : kLegacyChecksumOffset;
    if (file.GetSize() < offset + 4)
        return;
    uint8_t* field = file.GetData() + offset;
    // The hash covers the field itself, so it must be zero while hashing; VerifyChecksum zeroes it
    // in the same way. Stamping comes before compression because the checksum belongs to the plain
    // stream.
    rms::StoreUInt32(field, 0);
    rms::StoreUInt32(field, num::HashBytes(file.GetData(), file.GetSize()));
}

bool GameRMS::VerifyChecksum(vfs::FileData& buffer) const
{
    if (buffer.Size() < 12)
        return false;
    uint8_t* data = buffer.Data();
    uint32_t offset = 0;
    if (rms::LoadUInt32(data + 8) == kChunkedFileId)
        offset = kChunkedChecksumOffset;
    else if (rms::LoadUInt32(data) == GetLegacyId())
        offset = kLegacyChecksumOffset;
    else
        return false;
    // The 12 bytes checked above are enough to recognize a layout, but the field ends at byte 16
    // in a legacy file and at 24 in a chunked one.
    if (buffer.Size() < offset + 4)
        return false;
    const uint32_t stored = rms::LoadUInt32(data + offset);
    // The field stays zero in the buffer, so the header parsed from it has checksum 0, and a
    // second call would compare the hash with 0.
    rms::StoreUInt32(data + offset, 0);
    return num::HashBytes(data, buffer.Size()) == stored;
}

bool GameRMS::DeflateData(const util::MemoryFile& stream, WrapperHeader& header, std::vector<uint8_t>& payload)
{
    // Compress fills both the payload and its checksum. This is the compressed data's own
    // checksum, separate from the one inside the plain stream.
    if (header.method != 0 || !stream.Compress(payload, header.checksum))
        return false;
    header.compressedSize = static_cast<uint32_t>(payload.size());
    return true;
}

bool GameRMS::InflateData(const WrapperHeader& header, const uint8_t* payload, vfs::FileData& destination)
{
    if (header.method != 0)
        return false;
    // The payload points into the destination's own memory, so the data is unpacked into a
    // separate buffer and moved over only at the end. On failure the destination is unchanged.
    vfs::FileData plain;
    uLongf length = header.uncompressedSize;
    uint8_t* block = plain.Allocate(header.uncompressedSize);
    // zlib takes the room available in length and returns the bytes produced. Data that would not
    // fit gives an error, and a shorter result is refused by the comparison.
    if (uncompress(block, &length, payload, header.compressedSize) != Z_OK || length != header.uncompressedSize)
        return false;
    plain.SetName(destination.Name());
    destination = std::move(plain);
    return true;
}

bool GameRMS::WrapCompressed(util::MemoryFile& file)
{
    WrapperHeader header;
    header.method = GetCompressionMethod();
    header.uncompressedSize = file.GetSize();
    std::vector<uint8_t> payload;
    if (!DeflateData(file, header, payload)) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Failed to compress save file!!";
        return false;
    }
    util::MemoryFile wrapped;
    wrapped.Open("", util::FILE_WRITE);
    // These fill bytes 12 to 23, which puts the two sizes at 24 and 28, where UnwrapCompressed
    // reads them. The header is 32 bytes, so a payload of 1000 makes a file of 32 + 1000 + 4 =
    // 1036.
    const uint8_t zeros[12] = {};
    if (!util::WriteUInt32(wrapped, kWrapperMagic) || !util::WriteUInt32(wrapped, header.checksum) ||
        !util::WriteUInt32(wrapped, header.method) || !wrapped.Write(zeros, sizeof zeros) ||
        !util::WriteUInt32(wrapped, header.compressedSize) || !util::WriteUInt32(wrapped, header.uncompressedSize)) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Failed to prepare compressed header!!";
        return false;
    }
    if (!wrapped.Write(payload.data(), header.compressedSize)) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Failed to prepare compressed data!!";
        return false;
    }
    if (!util::WriteUInt32(wrapped, kWrapperEndMarker)) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Failed to set EOF after compressed data!!";
        return false;
    }
    // The copy into the caller's stream starts from the beginning of the wrapped data. Until then
    // the plain stream has not been changed.
    wrapped.SetPos(0);
    if (!file.CacheFrom(wrapped)) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << "Failed to write compressed file info!!";
        return false;
    }
    return true;
}

bool GameRMS::UnwrapCompressed(vfs::FileData& buffer)
{
    auto refuse = [](const char* why) {
        LOG_MSG(util::MSG_ERROR, "game_rms") << why;
        return false;
    };
    // ReadSaveData has only made sure of more than 4 bytes before calling.
    if (buffer.Size() < kWrapperHeaderSize)
        return refuse("Invalid compressed file size!!");
    buffer.SetPosition(0);
    uint8_t bytes[kWrapperHeaderSize];
    if (!buffer.Read(bytes, sizeof bytes))
        return refuse("Failed to read compressed file header!!");
    if (rms::LoadUInt32(bytes) != kWrapperMagic)
        return refuse("Invalid compressed file magic number!!");
    WrapperHeader header;
    header.checksum = rms::LoadUInt32(bytes + 4);
    header.method = rms::LoadUInt32(bytes + 8);
    header.compressedSize = rms::LoadUInt32(bytes + 24);
    header.uncompressedSize = rms::LoadUInt32(bytes + 28);
    // The sum is done in 64 bits, since a huge stored size could wrap around in 32 and match by
    // accident. The extra 4 bytes are the end marker.
    if (uint64_t(buffer.Size()) != uint64_t(header.compressedSize) + kWrapperHeaderSize + 4)
        return refuse("Unexpected compressed file size!!");
    if (header.compressedSize == 0 || header.uncompressedSize == 0)
        return false;
    // Checked before InflateData, which allocates as many bytes as the header claims.
    if (header.uncompressedSize > kMaxSaveSize)
        return refuse("Compressed file claims an impossible size!!");
    const uint8_t* payload = buffer.Data() + kWrapperHeaderSize;
    // Hashing the packed bytes first means damage is found before zlib works on them.
    if (num::HashBytes(payload, header.compressedSize) != header.checksum)
        return refuse("Invalid compressed file checksum!!");
    if (!InflateData(header, payload, buffer))
        return refuse("Failed to uncompress data!!");
    // The buffer now holds the plain stream, whose own checksum the loader still has to verify.
    buffer.SetPosition(0);
    return true;
}
