/*
 * Loads a weight for each level and item class, scales every level's weights to shares, and draws
 * random items by them. Both draws declared here end in PickWeighted: PickRandomItems goes through
 * PickClassed to PickIndices, which works on indices. The weights must be normalised before a
 * draw, which the constructor sees to.
 */
#include "hom/tables/items/difficulty_set.h"

#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/script/lua_readers.h"
#include "engine/util/string_utils.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

const char* const kLevelWords[HOMDifficultySet::kLevels] = {"easy", "medium", "hard", "insane"};

// Moves a random member of the bucket to the chosen list.
template <typename T> void TakeRandom(std::vector<T>& bucket, std::vector<T>& out)
{
    // The bucket must not be empty, or the modulus would divide by zero; both callers test this
    // first.
    const size_t drawn = static_cast<size_t>(math::CrtRand()) % bucket.size();
    out.push_back(bucket[drawn]);
    bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(drawn));
}

// The draw shared by the record and room-item forms: recordOf gives the
// record whose Difficulty classes a candidate, or null to leave it out.
template <typename T, typename RecordOf>
int32_t PickWeighted(std::vector<T>& out, const std::vector<T>& candidates, int32_t count,
                     const std::array<float, HOMDifficultySet::kClasses>& weights, RecordOf recordOf)
{
    constexpr int32_t kClasses = HOMDifficultySet::kClasses;
    if (count <= 0)
        return 0;
    std::array<std::vector<T>, kClasses> buckets;
    // Difficulties outside 0..2 are clamped: 7 counts as hard, -1 as easy.
    for (const T& candidate : candidates)
        if (const ItemInfo* record = recordOf(candidate))
            buckets[static_cast<size_t>(std::clamp(record->difficulty, 0, kClasses - 1))].push_back(candidate);
    // The first two quotas are rounded to nearest and the last takes the rest: a count of 10 at
    // 0.5, 0.3 and 0.2 gives 5, 3 and 2.
    int64_t quota[kClasses];
    for (int32_t c = 0; c < 2; ++c)
        quota[c] = static_cast<int64_t>(std::floor(static_cast<double>(count) * weights[static_cast<size_t>(c)] + 0.5));
    quota[2] = std::max<int64_t>(0, count - quota[0] - quota[1]);

    std::vector<T> chosen;
    // What a class cannot supply raises the next quota: with quotas 5, 3 and 2 but only two easy
    // items, 3 carry over and medium is asked for 6.
    int64_t carried = 0;
    for (int32_t c = 0; c < kClasses; ++c) {
        int64_t left = quota[c] + carried;
        auto& bucket = buckets[static_cast<size_t>(c)];
        // Quotas rounded up on both of the first classes can ask for one
        // more than the count; the count still holds.
        for (; left > 0 && !bucket.empty() && static_cast<int32_t>(chosen.size()) < count; --left)
            TakeRandom(bucket, chosen);
        carried = left;
    }
    // A shortage left after the hard class is filled from the easy bucket upwards, so fewer than
    // count are chosen only when the candidates run out.
    for (auto& bucket : buckets)
        while (static_cast<int32_t>(chosen.size()) < count && !bucket.empty())
            TakeRandom(bucket, chosen);
    // Collected apart from out, so items the caller already had there do not count towards the
    // limit.
    out.insert(out.end(), chosen.begin(), chosen.end());
    return static_cast<int32_t>(chosen.size());
}

} // namespace

HOMDifficultySet& HOMDifficultySet::Get()
{
    static HOMDifficultySet set;
    return set;
}

HOMDifficultySet::HOMDifficultySet()
{
    // Normalize runs even when the file or table did not load: the weights are then all 0 and each
    // level gets equal shares. The state is released last, as LoadData reads from it.
    LoadData();
    Normalize();
    ReleaseState();
}

int32_t HOMDifficultySet::ParseLevel(const std::string& word)
{
    for (int32_t level = 0; level < kLevels; ++level)
        if (util::EqualsNoCase(word, kLevelWords[level]))
            return level;
    return 0;
}

std::string HOMDifficultySet::LevelToString(int32_t level)
{
    return kLevelWords[level >= 0 && level < kLevels ? level : 0];
}

std::string HOMDifficultySet::ClassKey(int32_t itemClass)
{
    return kLevelWords[itemClass >= 0 && itemClass < kClasses ? itemClass : 0];
}

void HOMDifficultySet::LoadData()
{
    if (!LoadScript(kFile))
        return;
    const luaplus::Value table = GetObject(kTable);
    if (!table.IsTable())
        return;
    weights_ = {};
    script::ForEachTable(table, [this](const luaplus::Value& row) {
        const std::string word = script::GetString(row, "Difficulty", "");
        if (word.empty())
            return;
        // A later row for the same level replaces all three weights, a missing key counting as 0.
        auto& weights = weights_[static_cast<size_t>(ParseLevel(word))];
        for (int32_t c = 0; c < kClasses; ++c) {
            const float weight = script::GetFloat(row, ClassKey(c).c_str(), 0.0f);
            // Not above 0 (NaN included) counts as no weight.
            weights[static_cast<size_t>(c)] = weight > 0.0f ? weight : 0.0f;
        }
    });
}

void HOMDifficultySet::Normalize()
{
    for (auto& row : weights_) {
        const float sum = row[0] + row[1] + row[2];
        // Dividing by a sum near 0 or by infinity would give no usable shares, so such a row
        // becomes three thirds. Otherwise weights 2, 1, 1 become 0.5, 0.25, 0.25.
        if (!(sum >= 0.00001f) || std::isinf(sum)) {
            row.fill(1.0f / 3.0f);
            continue;
        }
        if (sum != 1.0f)
            for (float& weight : row)
                weight /= sum;
    }
}

int32_t HOMDifficultySet::PickIndices(std::vector<size_t>& out, const std::vector<const ItemInfo*>& records,
                                      int32_t count, int32_t level)
{
    if (level < 0 || level >= kLevels)
        return 0;
    // Drawing indices keeps two candidates with the same record apart and lets PickClassed map
    // each choice back to its own candidate.
    std::vector<size_t> candidates(records.size());
    for (size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = i;
    return PickWeighted(out, candidates, count, weights_[static_cast<size_t>(level)],
                        [&records](size_t i) { return records[i]; });
}

int32_t HOMDifficultySet::PickRandomItems(std::vector<const ItemInfo*>& out,
                                          const std::vector<const ItemInfo*>& candidates, int32_t count,
                                          int32_t level, const ItemFilter* filter)
{
    // PickIndices tests the level too; testing it here keeps the filter from running for nothing.
    if (level < 0 || level >= kLevels)
        return 0;
    // A given filter replaces the visibility test rather than adding to it, so it can let hidden
    // items through. Null candidates are left out before either is asked.
    return PickClassed(out, candidates, count, level, [filter](const ItemInfo* item) -> const ItemInfo* {
        return item && (filter ? (*filter)(*item) : item->isVisible) ? item : nullptr;
    });
}

} // namespace hom
