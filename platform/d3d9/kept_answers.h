#pragma once
// Answers about textures, kept while they keep being asked for. A record
// drawn again only where it changed asks about the textures there: a still
// background is asked about only in some rounds, and a round that left it
// out must not cost a new look at its pixels.
#include <cstdint>
#include <unordered_map>

namespace d3d9::detail {

// Rounds an answer may go unasked for before it is forgotten.
inline constexpr uint32_t kAnswerKeptRounds = 256;

template <class Answer>
class KeptAnswers {
public:
    // The answer kept under `key`, marked as asked this round; null when none is.
    Answer* Find(uint64_t key)
    {
        const auto known = known_.find(key);
        if (known == known_.end())
            return nullptr;
        known->second.asked = round_;
        return &known->second.answer;
    }
    void Keep(uint64_t key, const Answer& answer) { known_[key] = {answer, round_}; }
    // Ends a round: the answers not asked for in the last kAnswerKeptRounds rounds are forgotten.
    void Settle()
    {
        ++round_;
        // Looked over once every kAnswerKeptRounds rounds: an answer stays between
        // kAnswerKeptRounds and twice as many rounds unasked.
        if (round_ % kAnswerKeptRounds != 0)
            return;
        std::erase_if(known_, [this](const auto& entry) { return round_ - entry.second.asked > kAnswerKeptRounds; });
    }
    uint32_t Round() const { return round_; }
    size_t Size() const { return known_.size(); }

private:
    struct Entry {
        Answer answer;
        uint32_t asked = 0;  // the round last asked in
    };
    std::unordered_map<uint64_t, Entry> known_;
    uint32_t round_ = 0;
};

} // namespace d3d9::detail
