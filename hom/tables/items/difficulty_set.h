#pragma once
// The share of easy, medium and hard items a generated selection holds at
// each difficulty level ("infos/difficulty.lua", "Difficulty"), and that
// selection. Built on first use; the weights never change afterwards.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/script/state_holder.h"

namespace hom {

class HOMItem;
struct ItemInfo;

class HOMDifficultySet : public script::StateHolder {
public:
    static constexpr const char* kFile = "infos/difficulty.lua";
    static constexpr const char* kTable = "Difficulty";
    static constexpr int32_t kLevels = 4;
    static constexpr int32_t kClasses = 3;

    using ItemFilter = std::function<bool(const ItemInfo&)>;
    using RoomItemFilter = std::function<bool(HOMItem&)>;

    static HOMDifficultySet& Get();

    // Reads and normalises the weights.
    HOMDifficultySet();

    // "easy" 0, "medium" 1, "hard" 2, "insane" 3, ignoring case; any other
    // word 0.
    static int32_t ParseLevel(const std::string& word);
    // The word of a level; "easy" outside 0..3.
    static std::string LevelToString(int32_t level);
    // The key of an item class's weight: "easy", "medium", "hard"; "easy"
    // for any other class.
    static std::string ClassKey(int32_t itemClass);

    float Weight(int32_t level, int32_t itemClass) const { return weights_[level][itemClass]; }

    // Chooses up to count of the candidates that pass the filter (without
    // one: the visible items), in the shares of the level's weights, a
    // class that runs short passing its quota on to the next; draws with
    // the shared C-runtime generator. Appends the chosen in the order
    // chosen and returns their number; none for a level outside 0..3.
    int32_t PickRandomItems(std::vector<const ItemInfo*>& out, const std::vector<const ItemInfo*>& candidates,
                            int32_t count, int32_t level, const ItemFilter* filter = nullptr);
    // The same draw over room items, classed by their records' Difficulty:
    // the items that have a record and pass the filter take part. Two items
    // of one record are two candidates. Defined with the room items
    // (hom/items/item_difficulty_pick.cpp).
    int32_t PickRandomItems(std::vector<HOMItem*>& out, const std::vector<HOMItem*>& candidates, int32_t count,
                            int32_t level, const RoomItemFilter& filter);
    // The draw under both: records[i] classes candidate i by its
    // Difficulty (null: no candidate); appends the indices of the chosen in
    // the order chosen and returns their number.
    int32_t PickIndices(std::vector<size_t>& out, const std::vector<const ItemInfo*>& records, int32_t count,
                        int32_t level);
    // The same draw over candidates of any kind, recordOf classing each (null:
    // no candidate); appends the chosen candidates.
    template <typename T, typename RecordOf>
    int32_t PickClassed(std::vector<T>& out, const std::vector<T>& candidates, int32_t count, int32_t level,
                        RecordOf recordOf)
    {
        std::vector<const ItemInfo*> records(candidates.size());
        for (size_t i = 0; i < candidates.size(); ++i)
            records[i] = recordOf(candidates[i]);
        std::vector<size_t> chosen;
        const int32_t picked = PickIndices(chosen, records, count, level);
        for (size_t i : chosen)
            out.push_back(candidates[i]);
        return picked;
    }

protected:
    void LoadData() override;

private:
    // Rows that sum to (near) nothing share equally; others sum to 1.
    void Normalize();

    std::array<std::array<float, kClasses>, kLevels> weights_{};
};

} // namespace hom
