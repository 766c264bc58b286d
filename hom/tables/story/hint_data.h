#pragma once
// What the hint button says and does: per-name hint texts chosen by
// keywords and rooms ("infos/hints.lua", "Hints"), the ordered global hints
// that point the player to the next task ("infos/globalhints.lua",
// "GlobalHints") and per-item actions that replace the default hint while
// their conditions hold ("infos/hintactions.lua", "HintActions", rows of one
// item tried in file order). Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct HintInfo {
    static constexpr int32_t kSlots = 3;

    std::string Name, DefaultDesc, ActiveHint;
    std::string Keyword[kSlots], Desc[kSlots];
    std::string Room[kSlots], RoomDesc[kSlots];
    // The leading non-empty keyword and room slots.
    int32_t keywordCount = 0;
    int32_t roomCount = 0;
};

class HintData : public DesignTable<HintInfo, HintData> {
public:
    static constexpr const char* kFile = "infos/hints.lua";
    static constexpr const char* kTable = "Hints";

    HintData();

    // The text of a hint name: the name itself without a record; while a
    // hint request is answered, a non-empty ActiveHint; else the text of the
    // highest keyword slot that holds (none holds without a save store),
    // then of the highest room slot naming the room; else DefaultDesc.
    std::string GetHintText(const std::string& name, const std::string& room, bool answeringHint) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct GlobalHintInfo {
    std::string Name; // a copy of Hint
    std::string Hint, ActiveHint, Item, Actions, Chapter, Version, Condition;
    int32_t index = 0; // position among the file's elements, counting dropped ones
    std::vector<std::string> IncludeKeywords, ExcludeKeywords, ActionRooms, Checkpoint;
};

class GlobalHintData : public DesignTable<GlobalHintInfo, GlobalHintData> {
public:
    static constexpr const char* kFile = "infos/globalhints.lua";
    static constexpr const char* kTable = "GlobalHints";

    GlobalHintData();

    // The kept hints in file order; null outside 0..Count()-1.
    const GlobalHintInfo* At(int32_t position) const;
    int32_t Count() const { return static_cast<int32_t>(inOrder_.size()); }
    // Where the game state's walk over the hints starts.
    int32_t CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int32_t index) { currentIndex_ = index; }
    // True when a kept hint names checkpoints.
    bool HasCheckpoints() const { return hasCheckpoints_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<const GlobalHintInfo*> inOrder_;
    int32_t currentIndex_ = 0;
    bool hasCheckpoints_ = false;
};

// The hinted item as a hint action row asks about it and its room; the
// scene item answers.
class HintedItem {
public:
    virtual ~HintedItem() = default;
    virtual const std::string& Name() const = 0;
    virtual bool HasStateMachine() const = 0;
    // Asked only with a state machine.
    virtual std::string StateName() const = 0;
    virtual bool StateIsCorrect() const = 0;
    virtual bool InVolume(int32_t volume) const = 0; // layout volumes counted from 1
    virtual bool InCorrectVolume() const = 0;
    // An item of the same room by name; null when the room has none.
    virtual const HintedItem* FindInRoom(const std::string& name) const = 0;
};

struct HintActionInfo {
    struct ItemStateRule {
        std::string item, state; // empty when missing
        uint32_t itemHash = ~0u, stateHash = ~0u; // ~0u when missing
    };
    struct ItemVolumeRule {
        std::string item;
        uint32_t itemHash = ~0u;
        int32_t volume = 0;
    };

    std::string Item, Actions, Keyword, State;
    int32_t StateVolume = -1;
    bool CorrectState = false;
    bool CorrectVolume = false;
    std::vector<ItemStateRule> itemStates;
    std::vector<ItemVolumeRule> itemVolumes;
    bool DisableHintFX = false;
};

struct HintActionInfoSet {
    HintActionInfoSet() = default;
    HintActionInfoSet(const HintActionInfoSet&) = delete;
    HintActionInfoSet& operator=(const HintActionInfoSet&) = delete;
    ~HintActionInfoSet();

    std::string Item;
    std::vector<HintActionInfo*> rows; // owned, file order
};

class HintActionData : public DesignTable<HintActionInfoSet, HintActionData> {
public:
    static constexpr const char* kFile = "infos/hintactions.lua";
    static constexpr const char* kTable = "HintActions";

    HintActionData();

    // The Actions of the item's first row that applies, with that row's
    // DisableHintFX; "" and false without an item or such a row.
    std::string GetHintAction(const HintedItem* item, bool& disableHintFX) const;
    // Whether the row's conditions hold for the item; never without a save
    // store.
    virtual bool IsApplicable(const HintActionInfo* row, const HintedItem* item) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
