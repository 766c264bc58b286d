#pragma once
// Writes small .arc archives for tests.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/file_io.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/archive_writer.h"

namespace testkit {

using Entries = std::vector<std::pair<std::string, std::string>>; // archive key, content

// Entries are written in the order given; compressible contents end up
// compressed, others stored.
inline bool WriteArchive(const std::string& path, const Entries& entries)
{
    util::FileIO file;
    if (!file.Open(path, util::FILE_WRITE | util::FILE_BINARY))
        return false;
    vfs::ArchiveWriter writer(file);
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

} // namespace testkit
