#pragma once
// The five tables of bonus content in "infos": soundtrack pieces,
// wallpapers, concept art, replayable cutscenes and replayable minigames.
// Every row shares the keys of CEContentInfo (when the entry opens, how it
// is bought and at what price); each table adds what its viewer shows.
// Reading a row's Cost makes its currencies known to HOMCECurrencyManager.
// Names are found without regard to case. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/notify_event.h"
#include "engine/num/param_set.h"
#include "engine/script/state_data_abstract.h"

namespace hom {

struct CEContentInfo {
    CEContentInfo() = default;
    virtual ~CEContentInfo() = default;
    CEContentInfo(const CEContentInfo&) = delete;
    CEContentInfo& operator=(const CEContentInfo&) = delete;

    // Reads the shared keys and registers the currencies of a non-empty
    // Cost; true when the row has a Name.
    bool Read(const luaplus::Value& row);

    std::string name;
    std::string unlock;   // keyword expression that opens the entry
    std::string purchase; // holds once bought; empty: not for sale
    std::string cost;     // currency[amount] terms
    std::string iconPurchase;
    num::ParamSet customInfo; // kept for derived code
};

struct SoundtrackInfo : CEContentInfo {
    std::string imageOff;
    std::string imageOn;
    std::string imageLocked;
    std::string title;
};

struct WallpaperInfo : CEContentInfo {
    static constexpr int32_t kAspects = 2;
    std::string icon[kAspects];
    std::string iconLocked[kAspects];
    std::string image[kAspects];
};

struct ConceptArtInfo : CEContentInfo {
    std::string iconOff;
    std::string iconOn;
    std::string iconLocked;
    std::string imageOff;
    std::string imageOn;
};

struct CutsceneInfo : CEContentInfo {
    std::string image;
    std::string imageOn; // the image when the row has none
    std::string imageLocked;
    std::string title;
    bool ce = false;
    int32_t order = 0; // position among the file's entries, from 0
};

struct MinigameReplayInfo : CEContentInfo {
    std::string image;
    std::string imageOn; // the image when the row has none
    std::string imageLocked;
    std::string title;
    std::string room; // empty: the minigame's own room
    int32_t order = 0; // records stored before this one
};

// A table whose viewer lists the rows in file order. A row that repeats a
// name is listed again but not found by name.
template <typename T> class CEListedData : public script::StateDataAbstract<T> {
public:
    // The record at that position in file order, or null.
    T* GetAt(int32_t index) const
    {
        return index >= 0 && index < Count() ? ordered_[static_cast<size_t>(index)] : nullptr;
    }
    int32_t Count() const { return static_cast<int32_t>(ordered_.size()); }
    const std::vector<T*>& GetAll() const { return ordered_; }

protected:
    // Keeps a record whose Name is set: by name, and in the list; one
    // without a Name is deleted.
    void Keep(std::unique_ptr<T> record, bool named)
    {
        if (!named)
            return;
        T* kept = record.get();
        if (this->Find(record->name)) {
            // The name set reports the repeat (and drops the stand-in); the
            // row is listed again, while look-ups keep the first.
            this->AddRecord(record->name, new T);
            repeated_.push_back(std::move(record));
        } else if (!this->AddRecord(kept->name, record.release())) {
            return;
        }
        ordered_.push_back(kept);
    }
    void LoadFrom(const char* file, const char* table)
    {
        ordered_.clear();
        repeated_.clear();
        this->LoadTable(file, table, true);
    }

private:
    std::vector<T*> ordered_;
    std::vector<std::unique_ptr<T>> repeated_;
};

class SoundtrackData : public CEListedData<SoundtrackInfo> {
public:
    static constexpr const char* kFile = "infos/soundtrack.lua";
    static constexpr const char* kTable = "Soundtrack";
    static SoundtrackData& Get();
    SoundtrackData();

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& row) override;
};

class WallpaperData : public CEListedData<WallpaperInfo> {
public:
    static constexpr const char* kFile = "infos/wallpapers.lua";
    static constexpr const char* kTable = "Wallpapers";
    static WallpaperData& Get();
    WallpaperData();
    // "4x3", "16x9" or "unknown".
    static std::string GetAspectTag(int32_t index);

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& row) override;
};

class ConceptArtData : public CEListedData<ConceptArtInfo> {
public:
    static constexpr const char* kFile = "infos/conceptart.lua";
    static constexpr const char* kTable = "ConceptArt";
    static ConceptArtData& Get();
    ConceptArtData();

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& row) override;
};

class CutsceneData : public script::StateDataAbstract<CutsceneInfo> {
public:
    static constexpr const char* kFile = "infos/cutscene_list.lua";
    static constexpr const char* kTable = "CutsceneList";
    static CutsceneData& Get();
    // The table while it exists, else null: a reload builds nothing.
    static CutsceneData* Existing();
    CutsceneData();
    ~CutsceneData() override;

    int32_t Count() const { return static_cast<int32_t>(Records().Count()); }
    // "Reload scripts": reads the file again in place of the records;
    // reloading fires first, while the old records still live, so that
    // whoever points at them lets go.
    void Reload()
    {
        reloading.Notify(this);
        Build();
    }
    // Unlock when set, else the keyword <name before "[">_unlocked; false
    // without an entry or a save store.
    static bool IsUnlocked(const CutsceneInfo* info);

    num::NotifyEvent<CutsceneData> reloading;

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& row) override;

private:
    int32_t nextOrder_ = 0;
};

class MinigameReplayData : public script::StateDataAbstract<MinigameReplayInfo> {
public:
    static constexpr const char* kFile = "infos/minigame_replay.lua";
    static constexpr const char* kTable = "MinigameReplay";
    static MinigameReplayData& Get();
    MinigameReplayData();

    int32_t Count() const { return static_cast<int32_t>(Records().Count()); }

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& row) override;
};

} // namespace hom
