#include "engine/vfs/working_folder_names.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <filesystem>

#include "engine/util/string_utils.h"

namespace vfs {

namespace {

// A folder's time stamps move in the steps of a coarse clock: two changes
// of its entries within one step can leave the same stamps. A listing is
// trusted for later look-ups only once the last change of the folder's
// entries (its modification time) is older than this.
constexpr int64_t kSettleNanoseconds = 100'000'000;

int64_t Nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

bool Settled(const struct stat& folder)
{
    timespec now {};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    return Nanoseconds(now) - Nanoseconds(folder.st_mtim) > kSettleNanoseconds;
}

} // namespace

bool WorkingFolderNames::MayHold(const std::string& name)
{
    const size_t start = name.find_first_not_of("/\\");
    if (name.empty() || start != 0)
        return true;
    const std::string first = util::ToLower(name.substr(0, name.find_first_of("/\\")));
    if (first == "." || first == ".." || first.find(':') != std::string::npos)
        return true;

    struct stat folder {};
    if (::stat(".", &folder) != 0)
        return true;
    const Stamp now{static_cast<uint64_t>(folder.st_dev),       static_cast<uint64_t>(folder.st_ino),
                    static_cast<uint64_t>(folder.st_nlink),     folder.st_ctim.tv_sec,
                    folder.st_ctim.tv_nsec,                     folder.st_mtim.tv_sec,
                    folder.st_mtim.tv_nsec};
    std::lock_guard<std::mutex> lock(mutex_);
    if (!listed_ || !settled_ || !(now == stamp_)) {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator it(".", error), end; !error && it != end; it.increment(error))
            names.push_back(util::ToLower(it->path().filename().string()));
        ++listings_;
        if (error) {
            listed_ = false;
            return true;
        }
        std::sort(names.begin(), names.end());
        lowerNames_ = std::move(names);
        stamp_ = now;
        listed_ = true;
        settled_ = Settled(folder);
    }
    return std::binary_search(lowerNames_.begin(), lowerNames_.end(), first);
}

uint32_t WorkingFolderNames::Listings() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return listings_;
}

} // namespace vfs
