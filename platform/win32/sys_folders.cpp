/*
 * Lists, matches and creates folders on a POSIX file system for callers that may write
 * Windows-style paths. A scan splits its pattern at the last separator, resolves the folder part
 * with ResolvePath, takes sorted names from ListFolder, keeps those MatchWildcard accepts and
 * reads their attributes with stat. The user data folder comes from the environment or, failing
 * that, the password database. No state is kept between calls.
 */
#include "platform/win32/sys_folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/sys_files.h"

namespace platform {

namespace {

// ASCII letters only, whatever the locale; bytes of UTF-8 sequences pass unchanged.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Name order ignoring case, ties broken by the exact bytes so the order never
// depends on the order the file system happens to keep.
bool NameLess(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char ua = Upper(a[i]);
        const char ub = Upper(b[i]);
        // Folding upwards puts '_' (95) after the letters, so "ab" sorts before "a_b". The
        // unsigned compare puts non-ASCII bytes last.
        if (ua != ub)
            return static_cast<unsigned char>(ua) < static_cast<unsigned char>(ub);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buf[4096];
    // A user without an entry gives 0 with `found` null, so both are tested. pw_dir may point into
    // `buf`; the returned string copies it in time.
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "."; // no home at all: keep user files beside the program
}

} // namespace

// Only the latest '*' is ever retried, so no recursion is needed. With "abcbd" and "a*bd", the
// star first takes nothing, 'd' fails on 'c', and the star grows to "bc" before "bd" matches.
bool MatchWildcard(const std::string& name, const std::string& pattern)
{
    size_t n = 0, p = 0;
    size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        // Tested before the literal compare, so that a '*' in the name itself cannot use up the
        // wildcard.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Upper(pattern[p]) == Upper(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // Let the last '*' swallow one more character and retry.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up; stars left over match the empty run, anything else in the pattern
    // fails.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFolder(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}

std::vector<FolderEntry> ScanFolder(const std::string& pattern)
{
    const size_t cut = pattern.find_last_of("/\\");
    std::string folder;
    std::string namePattern = pattern;
    if (cut != std::string::npos) {
        // "Saves\*.sav" gives folder "Saves" and name pattern "*.sav". A separator at 0 means the
        // root; its empty prefix would otherwise read as the working folder.
        folder = cut == 0 ? "/" : ResolvePath(pattern.substr(0, cut));
        namePattern = pattern.substr(cut + 1);
    }

    std::vector<FolderEntry> entries;
    for (const std::string& name : ListFolder(folder)) {
        if (!MatchWildcard(name, namePattern))
            continue;
        const std::string full = JoinPath(folder, name);
        struct stat st {};
        // A dangling link is still listed, with what the link itself says.
        if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0)
            continue; // removed while we looked
        FolderEntry e;
        e.name = name;
        e.folder = S_ISDIR(st.st_mode);
        e.hidden = name[0] == '.';
        e.readOnly = (st.st_mode & S_IWUSR) == 0;
        e.size = e.folder ? 0 : static_cast<uint64_t>(st.st_size);
        e.writeSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
        e.writeNanoseconds = static_cast<uint32_t>(st.st_mtim.tv_nsec);
        entries.push_back(std::move(e));
    }
    return entries;
}

bool MakeFolder(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return false;
    if (mkdir(resolved.c_str(), 0777) == 0)
        return true;
    // EEXIST is also reported for a plain file, hence the stat below. A missing parent ends here
    // with false, since mkdir makes one level only.
    if (errno != EEXIST)
        return false;
    struct stat st {};
    return stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string UserDataFolder()
{
    // Relative values of the variable are invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string folder = (xdg && xdg[0] == '/') ? std::string(xdg) : HomeFolder() + "/.local/share";
    // "/data//" becomes "/data"; the size test keeps a bare "/" whole.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace platform
