#pragma once
// The keyword check: every keyword the design data sets and every keyword
// it tests, gathered from the rooms, minigames, chapters, items, item
// states, combinations, recipes, action triggers, action sequences and
// checkpoints and from the action lists they run (through macros and
// nested actions). Keywords tested but never set, tested for a higher
// level than any setter gives, or defined but never mentioned become
// findings. The constructor runs the whole check; ReportErrors writes the
// findings into the log. Nothing but log entries is written, no data
// changed. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

class HOMKeywordsCheck {
public:
    struct KeywordCheckInfo {
        std::string name;
        int32_t level = 0;
    };
    struct KeywordTestInfo {
        std::string name;
        int32_t level = 0;
    };
    struct Error {
        std::string keyword;
        std::string message;
    };

    HOMKeywordsCheck();
    HOMKeywordsCheck(const HOMKeywordsCheck&) = delete;
    HOMKeywordsCheck& operator=(const HOMKeywordsCheck&) = delete;

    // Writes the findings, one log entry each (bad data or warning level),
    // and empties the list; the number written.
    int32_t ReportErrors(bool asBadData);
    void AddError(const std::string& keyword, const std::string& message);

    // The set and tested expressions of the list and the lists it runs.
    void ParseActions(const std::string& list);
    // Every keyword of the expression, split at ",;|&+" outside brackets.
    void RecordSet(const std::string& expression);
    void RecordTest(const std::string& expression);

    const std::vector<Error>& Errors() const { return errors_; }
    const num::NamedSet<KeywordCheckInfo*>& SetKeywords() const { return setKeywords_; }
    const num::NamedSet<KeywordTestInfo*>& TestedKeywords() const { return testedKeywords_; }

private:
    void GatherRooms();
    void GatherMinigames();
    void GatherChapters();
    void GatherItems();
    void GatherItemStates();
    void GatherCombinations();
    void GatherRecipes();
    void GatherActionTriggers();
    void GatherActionSequences();
    void GatherCheckpoints();
    void Analyse();

    std::vector<Error> errors_;
    num::NamedSet<KeywordCheckInfo*> setKeywords_{true, true, false};
    num::NamedSet<KeywordTestInfo*> testedKeywords_{true, true, false};
    std::vector<KeywordTestInfo*> testOrder_;
};

} // namespace hom
