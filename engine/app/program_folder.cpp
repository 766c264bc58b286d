/*
 * Finds the running executable's folder through a link in /proc and can make it the working
 * folder. The calls use the error_code overloads, so a file system failure comes back as an empty
 * string or false and not as an exception.
 */
#include "engine/app/program_folder.h"

#include <filesystem>
#include <system_error>

#include "engine/util/log.h"

namespace app {

namespace {

constexpr const char* kLog = "program_folder";
// The link the kernel keeps to the running executable.
constexpr const char* kSelf = "/proc/self/exe";

} // namespace

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(kSelf, error);
    // A relative target would mean a different folder after each change of working folder, so it
    // is refused like a failed read.
    if (error || !self.is_absolute()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "The program's own folder is unknown: " << kSelf << " cannot be read ("
                                       << error.message() << ")";
        return std::string();
    }
    return self.parent_path().string();
}

bool EnterProgramFolder()
{
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return false;
    std::error_code error;
    // This changes the folder for the whole process, so relative paths opened later start from
    // here.
    std::filesystem::current_path(folder, error);
    if (error) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot work in the program's folder " << folder << ": " << error.message();
        return false;
    }
    return true;
}

std::string WorkingFolder()
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : here.string();
}

} // namespace app
