#include "tools/bench/scratch_folder.h"

#include <stdlib.h>

#include <fstream>

namespace bench {

WorkingScratch::WorkingScratch(const char* name)
{
    std::string pattern = std::string("/tmp/bench-") + name + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return;
    folder = pattern;
    std::error_code ignored;
    previous_ = std::filesystem::current_path(ignored);
    std::filesystem::current_path(folder, ignored);
}

WorkingScratch::~WorkingScratch()
{
    if (folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(folder, ignored);
}

bool WorkingScratch::Write(const std::string& path, const void* bytes, size_t size) const
{
    if (folder.empty())
        return false;
    const std::filesystem::path file = std::filesystem::path(folder) / path;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

} // namespace bench
