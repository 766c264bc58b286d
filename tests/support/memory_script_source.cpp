/*
 * Answers script file reads from a map of paths to bytes, and turns Lua source into bytecode by
 * running luac as a child process. A source installs itself on construction and reinstates its
 * predecessor on destruction, so nested sources must be destroyed innermost first. Archive files
 * are ordinary map entries whose paths are also kept in a list, which is what FindFiles searches.
 */
#include "tests/support/memory_script_source.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace testkit {

MemoryScriptSource::MemoryScriptSource() : previous_(&script::GetScriptFileSource())
{
    script::SetScriptFileSource(this);
}

MemoryScriptSource::~MemoryScriptSource()
{
    script::SetScriptFileSource(previous_);
}

void MemoryScriptSource::PutInArchive(const std::string& path, const std::string& bytes)
{
    Put(path, bytes);
    archive_.push_back(path);
}

bool MemoryScriptSource::ReadFile(const std::string& path, std::string& bytes)
{
    // Logged before the lookup, so that misses count too; a miss leaves bytes untouched.
    reads_.push_back(path);
    const auto it = files_.find(path);
    if (it == files_.end())
        return false;
    bytes = it->second;
    return true;
}

std::vector<std::string> MemoryScriptSource::FindFiles(const std::string& folder, const std::string& extension)
{
    const std::string prefix = folder + "/";
    const std::string suffix = "." + extension;
    std::vector<std::string> found;
    // The folder test is a plain prefix, so deeper folders match: "a" with "lua" finds "a/b/c.lua"
    // but not "ab/c.lua".
    for (const std::string& path : archive_)
        if (path.rfind(prefix, 0) == 0 && path.size() > suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(path);
    return found;
}

int MemoryScriptSource::Reads(const std::string& path) const
{
    return static_cast<int>(std::count(reads_.begin(), reads_.end(), path));
}

std::string CompileLua(const std::string& source)
{
    TempDir dir;
    if (!dir.WriteFile("in.lua", source))
        return "";
    const std::string in = dir.Join("in.lua");
    const std::string out = dir.Join("out.luac");
    // These pointers reach into in and out, which must therefore outlive the spawn call.
    std::vector<char*> argv = {const_cast<char*>(QUILLFEN_LUAC_PROGRAM), const_cast<char*>("-o"),
                               const_cast<char*>(out.c_str()), const_cast<char*>(in.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return "";
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "";
    return dir.ReadFile("out.luac");
}

} // namespace testkit
