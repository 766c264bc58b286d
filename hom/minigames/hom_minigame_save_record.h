#pragma once
// What a minigame asks of the save record that keeps its state for the
// current profile: store the minigame's state into it, restore the minigame
// from it. A record is empty while it holds no stored state; empty records
// are not written. The registry (HOMMinigameSaveData) makes the records of
// the kinds registered under their keys.
#include <cstdint>
#include <string>
#include <utility>

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace hom {

class AbstractMinigameSave;
class HOMMinigameBase;

// A kind's payload reader and writer; the reader fails on data cut short.
using MinigameReadFn = bool (*)(vfs::FileData& data, AbstractMinigameSave& record);
using MinigameWriteFn = bool (*)(util::AbstractFile& file, const AbstractMinigameSave& record);

class AbstractMinigameSave {
public:
    AbstractMinigameSave(std::string kind = {}, MinigameReadFn read = nullptr, MinigameWriteFn write = nullptr)
        : kind(std::move(kind)), read(read), write(write)
    {
    }
    virtual ~AbstractMinigameSave() = default;
    AbstractMinigameSave(const AbstractMinigameSave&) = delete;
    AbstractMinigameSave& operator=(const AbstractMinigameSave&) = delete;

    virtual bool Restore(HOMMinigameBase& minigame) = 0;
    virtual bool Store(HOMMinigameBase& minigame) = 0;

    std::string kind;
    // The MinigameData row whose state the record holds.
    std::string name;
    int32_t profile = -1;
    bool empty = false;
    MinigameReadFn read;
    MinigameWriteFn write;
};

} // namespace hom
