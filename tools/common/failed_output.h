#pragma once
// Clean-up after a failed write of a tool's output file.
#include <filesystem>
#include <string>

namespace toolkit {

// Removes what a failed write left at `path` when that is a regular file.
// An output path may name a device (/dev/full) or a pipe, and a link may
// stand there; none of these is ever removed.
inline void RemoveFailedOutput(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
        std::filesystem::remove(path, ec);
}

} // namespace toolkit
