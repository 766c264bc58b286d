#pragma once
// What the keyword check reads in an action list: the keyword expressions
// its actions set and test. Lists are followed through macros and through
// the kinds that run further lists (tests, dialogs, room actions,
// animations, videos, random picks, questions, triggers); each list is read
// once per top-level parse, so lists that run one another end. One shared
// instance, built on first use. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

class KeywordCheckActionParser {
public:
    // How a row's Var1, Var2 and Var3 are read.
    enum VarKind : int32_t { kIgnored = 0, kSets = 1, kTests = 2, kFollows = 3 };
    struct ActionParserInfo {
        std::string name;
        int32_t vars[3] = {kIgnored, kIgnored, kIgnored};
    };
    // An action list read in the current parse.
    struct TestedActionInfo {
        std::string name;
    };

    static KeywordCheckActionParser& Get();

    // Appends the expressions the list sets to `sets` and those it tests to
    // `tests`; with clearVisited the lists read by earlier parses are read
    // again.
    void ParseActionList(const std::string& name, std::vector<std::string>& sets, std::vector<std::string>& tests,
                         bool clearVisited);
    // Adds the kind or gives it new var kinds.
    void SetVarKinds(const std::string& kind, int32_t var1, int32_t var2, int32_t var3);

    KeywordCheckActionParser(const KeywordCheckActionParser&) = delete;
    KeywordCheckActionParser& operator=(const KeywordCheckActionParser&) = delete;

private:
    KeywordCheckActionParser();

    num::NamedSet<ActionParserInfo*> kinds_{true, true, false};
    num::NamedSet<TestedActionInfo*> visited_{true, true, false};
};

} // namespace hom
