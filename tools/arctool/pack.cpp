/*
 * Builds an archive from a folder in three stages: gather the regular files with their keys, write
 * them in key order, then load the finished archive again to check it. A stage that fails returns
 * false, which Pack turns into exit code 1, discarding the output if it was already opened. Each
 * source file is read whole into memory before it becomes an entry.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/util/file_io.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/archive_writer.h"
#include "engine/vfs/vfs_path.h"
#include "tools/arctool/commands.h"

namespace fs = std::filesystem;

namespace arctool {

namespace {

struct Source {
    fs::path path;
    std::string key; // the name inside the archive
};

// Every regular file under the folder, by relative path, except the archive
// being written (a folder may be packed into itself).
bool GatherSources(const fs::path& root, const fs::path& archivePath, std::vector<Source>& sources)
{
    std::error_code ec;
    std::map<std::string, std::string> byKey;
    // A failed step ends the loop just as reaching the end does; only `ec`, tested after the loop,
    // tells a broken scan from a complete one.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Errors about a single file are kept out of `ec` so that they don't stop the scan. Both
        // calls answer false on an error: a file whose type can't be read is skipped, and an
        // archive that does not exist yet matches nothing.
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || fs::equivalent(it->path(), archivePath, ignored))
            continue;
        const std::string relative = it->path().lexically_relative(root).generic_string();
        // The file system finds archive entries by this key only, so two
        // files with one key would make one of them unreachable.
        const std::string key = vfs::ShortenPath(util::ToLower(relative));
        // With "Maps/A.txt" and "maps/a.txt" both lower to the same path, so the second emplace
        // adds nothing and `found` still holds the first file's path for the message.
        const auto [found, added] = byKey.emplace(key, relative);
        if (!added) {
            std::fprintf(stderr, "arctool: %s and %s would both be stored as %s\n", found->second.c_str(),
                         relative.c_str(), key.c_str());
            return false;
        }
        sources.push_back({it->path(), key});
    }
    if (ec) {
        std::fprintf(stderr, "arctool: cannot scan %s: %s\n", root.c_str(), ec.message().c_str());
        return false;
    }
    // Directory order is unspecified; sorting by the unique keys gives the same entry order
    // whatever order the scan returned.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.key < b.key; });
    return true;
}

bool ReadWhole(const fs::path& path, std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    // The casts to uint32_t here and in AddEntry rely on this check; a file of exactly UINT32_MAX
    // bytes still passes.
    if (ec || size > UINT32_MAX) {
        std::fprintf(stderr, "arctool: cannot read %s\n", path.c_str());
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    util::FileIO file;
    // An empty file is opened, to prove that it can be, but not read; it becomes an entry with no
    // content.
    if (!file.Open(path.string(), util::FILE_READ | util::FILE_BINARY) ||
        (size > 0 && !file.Read(bytes.data(), static_cast<uint32_t>(size)))) {
        std::fprintf(stderr, "arctool: cannot read %s\n", path.c_str());
        return false;
    }
    return true;
}

bool AddEntry(const Source& source, vfs::ArchiveWriter& writer)
{
    std::vector<uint8_t> bytes;
    if (!ReadWhole(source.path, bytes))
        return false;
    vfs::Archive::FileEntry entry;
    if (!entry.SetName(source.key)) {
        std::fprintf(stderr, "arctool: name too long for an archive: %s\n", source.key.c_str());
        return false;
    }
    entry.SetContent(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // The entry needs its name and content before it is written, and is appended to the writer
    // only once the write has succeeded.
    if (!entry.Write(writer))
        return false;
    writer.AppendEntry(entry);
    return true;
}

// Figures for the closing message, filled in only after the archive has closed. The content sum is
// 64 bits wide because several large files can together exceed 32 bits.
struct Totals {
    uint64_t content = 0;
    uint32_t archive = 0;
};

bool WriteArchive(const std::vector<Source>& sources, util::FileIO& out, Totals& totals)
{
    vfs::ArchiveWriter writer(out);
    if (!writer.Begin())
        return false;
    for (const Source& source : sources)
        if (!AddEntry(source, writer))
            return false;
    if (!writer.Finish())
        return false;
    // Closing comes before Verify, which opens the archive anew by its path and must find all of
    // it on disk.
    if (!out.Close()) {
        std::fprintf(stderr, "arctool: cannot write %s\n", out.GetName().c_str());
        return false;
    }
    totals.content = writer.TotalSize();
    totals.archive = writer.Offset();
    return true;
}

// Reading the result back catches what a buffered write may have lost.
bool Verify(const std::string& archivePath, size_t count)
{
    vfs::Archive archive;
    if (!archive.Load(archivePath))
        return false;
    // Load can succeed while leaving damaged entries out, so the count is compared too. An empty
    // folder must give an archive with zero entries.
    if (archive.Entries().Count() != count) {
        std::fprintf(stderr, "arctool: %s holds %u entries instead of %zu\n", archivePath.c_str(),
                     archive.Entries().Count(), count);
        return false;
    }
    return true;
}

} // namespace

int Pack(const std::string& folder, const std::string& archivePath)
{
    const fs::path root(folder);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::fprintf(stderr, "arctool: not a folder: %s\n", folder.c_str());
        return 1;
    }
    std::vector<Source> sources;
    Totals totals;
    // Gathering runs before the output is opened, so a key clash or a failed scan leaves an
    // existing archive at that path untouched.
    if (!GatherSources(root, archivePath, sources))
        return 1;
    util::FileIO out;
    if (!out.Open(archivePath, util::FILE_WRITE | util::FILE_BINARY)) {
        std::fprintf(stderr, "arctool: cannot create %s\n", archivePath.c_str());
        return 1;
    }
    // When Verify is what failed, WriteArchive has already closed the file, so Discard is also
    // called on a closed one.
    if (!WriteArchive(sources, out, totals) || !Verify(archivePath, sources.size())) {
        out.Discard(); // no half-written archive is left to be mounted
        return 1;
    }
    std::printf("packed %zu files, %llu bytes into %u bytes\n", sources.size(),
                static_cast<unsigned long long>(totals.content), totals.archive);
    return 0;
}

} // namespace arctool
