#pragma once
// The framework's save record kinds: the hidden-object record with its
// subset and inventory forms, the swap record, the one-number record of the
// link, sequencer, timer and trace-line kinds, and the drop record. Each
// takes its family's state through the family's save source.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/save/hom_minigame_save_data.h"

namespace hom {

class ValueSaveSource;

class HOSaveData : public AbstractMinigameSave {
public:
    static constexpr uint32_t kVersion = 0xF0000001;
    // A scene left in a later round than its first also keeps that round.
    static constexpr uint32_t kRoundVersion = 0xF0000002;
    struct Item {
        std::string name;
        bool found = false;
        bool missing = false;
    };
    struct Group {
        std::string name;
        std::array<int32_t, 3> counters{};
        std::vector<std::string> roomItems;
        std::vector<std::string> itemInfos;
        std::vector<std::string> extras;
    };
    using AbstractMinigameSave::AbstractMinigameSave;
    bool Store(HOMMinigameBase& minigame) override;
    bool Restore(HOMMinigameBase& minigame) override;

    static bool ReadPayload(vfs::FileData& data, AbstractMinigameSave& record);
    static bool WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record);

    std::vector<Item> items;
    std::vector<Group> groups;
    std::array<int32_t, 4> counters{};
    // The holder's round, from 0.
    int32_t round = 0;
};

// The subset kinds ("ho_subset", "ho_sequence" and the game's own).
class HOSubsetSaveData : public HOSaveData {
public:
    struct Entry {
        std::string name;
        bool isGroup = false;
        bool active = false;
    };
    using HOSaveData::HOSaveData;
    bool Store(HOMMinigameBase& minigame) override;
    bool Restore(HOMMinigameBase& minigame) override;
    static bool ReadPayload(vfs::FileData& data, AbstractMinigameSave& record);
    static bool WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record);

    std::vector<Entry> subset;
};

class HOInventorySaveData : public HOSaveData {
public:
    using HOSaveData::HOSaveData;
    bool Store(HOMMinigameBase& minigame) override;
    bool Restore(HOMMinigameBase& minigame) override;
    static bool ReadPayload(vfs::FileData& data, AbstractMinigameSave& record);
    static bool WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record);

    std::vector<std::string> inventoryItems;
};

class HOMSwapSaveData : public AbstractMinigameSave {
public:
    struct Piece {
        std::string name;
        float x = 0.0f;
        float y = 0.0f;
        int32_t node = 0;
        int32_t waypoint = -1;
        float rotationOffset = 0.0f;
        int32_t rotationStep = 0;
        int32_t correctSlot = 0;
    };
    using AbstractMinigameSave::AbstractMinigameSave;
    bool Store(HOMMinigameBase& minigame) override;
    bool Restore(HOMMinigameBase& minigame) override;
    static bool ReadPayload(vfs::FileData& data, AbstractMinigameSave& record);
    static bool WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record);

    std::vector<Piece> pieces;
};

// One number: the link kinds' round (family 14), the sequencer kinds'
// stage (family 18), the timer and trace-line kinds' own value.
class ValueSaveData : public AbstractMinigameSave {
public:
    ValueSaveData(std::string kind, MinigameReadFn read, MinigameWriteFn write, int32_t family, const char* source);
    bool Store(HOMMinigameBase& minigame) override;
    bool Restore(HOMMinigameBase& minigame) override;
    static bool ReadPayload(vfs::FileData& data, AbstractMinigameSave& record);
    static bool WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record);

    int32_t value = 0;
    // The family code the minigame must have; 0: any.
    int32_t family;
    const char* source;

private:
    // The minigame's one-number source, where it is of the family; else
    // null, logged as the programmer's error.
    ValueSaveSource* SourceIn(HOMMinigameBase& minigame) const;
};

class DropSaveData : public AbstractMinigameSave {
public:
    struct Drop {
        std::string piece;
        std::string target;
    };
    using AbstractMinigameSave::AbstractMinigameSave;
    bool Store(HOMMinigameBase& minigame) override;
    bool Restore(HOMMinigameBase& minigame) override;
    static bool ReadPayload(vfs::FileData& data, AbstractMinigameSave& record);
    static bool WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record);

    std::vector<Drop> drops;
};

namespace minigame_save {

struct RecordKind {
    const char* key;
    HOMMinigameSaveData::CreateFn create;
    MinigameReadFn read;
    MinigameWriteFn write;
};
// The framework's record kind of a key; null for a key it has none for.
const RecordKind* FindRecordKind(const std::string& key);

} // namespace minigame_save

} // namespace hom
