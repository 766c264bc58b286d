#pragma once
// Writes small .arc archives for tests, and damages them.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/file_io.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/archive_format.h"
#include "engine/vfs/archive_writer.h"

namespace testkit {

using Entries = std::vector<std::pair<std::string, std::string>>; // archive key, content

// Entries are written in the order given; compressible contents end up
// compressed, others stored (every one stored with a ratio of 0).
inline bool WriteArchive(const std::string& path, const Entries& entries,
                         float ratio = vfs::ArchiveWriter::kDefaultRatio)
{
    util::FileIO file;
    if (!file.Open(path, util::FILE_WRITE | util::FILE_BINARY))
        return false;
    vfs::ArchiveWriter writer(file, ratio);
    if (!writer.Begin())
        return false;
    for (const auto& [name, content] : entries) {
        vfs::Archive::FileEntry entry;
        if (!entry.SetName(name))
            return false;
        entry.SetContent(content.data(), static_cast<uint32_t>(content.size()));
        if (!entry.Write(writer))
            return false;
        writer.AppendEntry(entry);
    }
    return writer.Finish() && file.Close();
}

// Text that deflate shrinks well, so that it is stored compressed.
inline std::string Compressible(size_t size, char seed)
{
    std::string text(size, ' ');
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(seed + (i / 7) % 5);
    return text;
}

// Overwrites the deflate data of a compressed entry (keeping the zlib
// header), so that inflating it fails. False when there is no such entry.
inline bool CorruptEntry(const std::string& path, const std::string& key)
{
    uint32_t offset = 0;
    uint32_t stored = 0;
    {
        vfs::Archive archive;
        if (!archive.Load(path))
            return false;
        const vfs::Archive::FileEntry* entry = archive.FindEntry(num::HashString(key, true));
        if (!entry || !entry->IsCompressed() || entry->StoredSize() < 4)
            return false;
        offset = entry->Offset();
        stored = entry->StoredSize();
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset + 2);
    const std::string junk(stored - 2, '\xFF');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    return static_cast<bool>(file);
}

// Little-endian 32-bit fields of an archive image.
inline uint32_t GetU32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

inline void SetU32(std::string& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// Rewrites the directory of an archive image: the records are inflated,
// edited (added, removed, changed) and appended again as a new stream that
// the header points to. False when the directory does not inflate.
inline bool EditDirectory(std::string& image, const std::function<void(std::string& records)>& edit)
{
    uLongf length = GetU32(image, 8) * vfs::arc::kRecordSize;
    std::string records(length, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(records.data()), &length,
                   reinterpret_cast<const Bytef*>(image.data() + GetU32(image, 12)), GetU32(image, 16)) != Z_OK)
        return false;
    edit(records);
    uLongf stored = compressBound(records.size());
    std::string packed(stored, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &stored, reinterpret_cast<const Bytef*>(records.data()),
                  records.size(), 9) != Z_OK)
        return false;
    SetU32(image, 8, static_cast<uint32_t>(records.size() / vfs::arc::kRecordSize));
    SetU32(image, 12, static_cast<uint32_t>(image.size()));
    SetU32(image, 16, static_cast<uint32_t>(stored));
    SetU32(image, 20, static_cast<uint32_t>(records.size()));
    image += packed.substr(0, stored);
    return true;
}

} // namespace testkit
