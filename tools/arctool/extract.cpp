#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/num/hash_string.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "platform/win32/sys_files.h"
#include "tools/arctool/commands.h"

namespace fs = std::filesystem;

namespace arctool {

namespace {

std::vector<const vfs::Archive::FileEntry*> SortedEntries(const vfs::Archive& archive)
{
    std::vector<const vfs::Archive::FileEntry*> entries;
    for (const auto& item : archive.Entries())
        entries.push_back(item.value);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->Name() < b->Name(); });
    return entries;
}

// Where an entry may be written: inside `root` (canonical) and nowhere
// else. Archives come from outside, so names that are absolute, carry a
// drive, climb with "..", or resolve (through links already on disk) to a
// place outside the folder are refused.
std::optional<fs::path> TargetOf(const fs::path& root, const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return std::nullopt;
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    for (const auto& part : fs::path(relative))
        if (part == "..")
            return std::nullopt;
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(root / relative, ec);
    if (ec)
        return std::nullopt;
    const fs::path inside = target.lexically_relative(root);
    if (inside.empty() || inside == "." || *inside.begin() == "..")
        return std::nullopt;
    return target;
}

bool WriteEntry(vfs::Archive& archive, const vfs::Archive::FileEntry& entry, const fs::path& root)
{
    const std::optional<fs::path> target = TargetOf(root, entry.Name());
    if (!target) {
        std::fprintf(stderr, "arctool: refusing entry name %s: it leaves the target folder\n", entry.Name().c_str());
        return false;
    }
    vfs::FileData data;
    if (!archive.ReadEntry(num::HashString(entry.Name(), true), data))
        return false; // the archive has logged why
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    // The exact path that was checked: no matching of letter case, which
    // could lead elsewhere.
    if (!platform::WriteWholeFile(target->string(), data.Data(), data.Size())) {
        std::fprintf(stderr, "arctool: cannot write %s\n", target->c_str());
        return false;
    }
    return true;
}

// Loads the archive; false when it cannot be used. Damaged entries it left
// out (and logged) are counted as failures of the command.
bool LoadArchive(vfs::Archive& archive, const std::string& archivePath, int& failures)
{
    if (!archive.Load(archivePath))
        return false;
    if (archive.RefusedEntries() > 0)
        std::fprintf(stderr, "arctool: %s: %u damaged entries left out\n", archivePath.c_str(),
                     archive.RefusedEntries());
    failures += archive.RefusedEntries() > 0 ? 1 : 0;
    return true;
}

} // namespace

int List(const std::string& archivePath)
{
    vfs::Archive archive;
    int failures = 0;
    if (!LoadArchive(archive, archivePath, failures))
        return 1;
    for (const auto* entry : SortedEntries(archive))
        std::printf("%10u %10u %c %s\n", entry->Size(), entry->StoredSize(), entry->IsCompressed() ? 'c' : 's',
                    entry->Name().c_str());
    return failures == 0 ? 0 : 1;
}

int Extract(const std::string& archivePath, const std::string& outFolder, const std::string& entryName)
{
    vfs::Archive archive;
    int failures = 0;
    if (!LoadArchive(archive, archivePath, failures))
        return 1;
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    const fs::path root = fs::canonical(outFolder, ec);
    if (ec) {
        std::fprintf(stderr, "arctool: cannot use the folder %s\n", outFolder.c_str());
        return 1;
    }
    std::vector<const vfs::Archive::FileEntry*> entries;
    if (entryName.empty()) {
        entries = SortedEntries(archive);
    } else if (const auto* entry = archive.FindEntry(num::HashString(entryName, true))) {
        entries.push_back(entry);
    } else {
        std::fprintf(stderr, "arctool: %s holds no entry %s\n", archivePath.c_str(), entryName.c_str());
        return 1;
    }
    for (const auto* entry : entries)
        failures += WriteEntry(archive, *entry, root) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}

} // namespace arctool
