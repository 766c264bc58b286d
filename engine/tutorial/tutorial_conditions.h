#pragma once
// What the tutorial data names by key: the condition table (what a step's
// prerequisites, firing and end conditions test) and the action table (what
// a step does when it fires). Both are process-wide, made at first use and
// keyed by type without regard to case. The condition table starts with the
// engine's six conditions:
//
//   popup_open[popup]       the popup exists and its panel is visible or
//                           still animating
//   popup_close[popup]      the opposite (also true for an unknown popup)
//   panel_visible[panel] or panel_visible[panel[widget]]
//                           the panel (and the widget in it) and all its
//                           parents are visible
//   panel_hidden[...]       the opposite (also true when either is missing)
//   gamestate[name]         no state change is under way and the current
//                           state has that name (case ignored)
//   version[tags]           one of the version tags (split at ",;|+") holds
//
// The hidden-object layer adds its own conditions and the actions.
// Main thread only.
#include <string>

#include "engine/num/named_set.h"

namespace tutorial {

class TutorialEvent;

// A condition test: (the data between the brackets, the step asking).
struct CONDITION_TEST {
    using Function = bool (*)(const std::string& data, TutorialEvent* step);
    std::string name;
    Function function;
};

// An action: (action data, action target, the step that fired).
struct TUTORIAL_ACTION {
    using Function = void (*)(const std::string& data, const std::string& target, TutorialEvent* step);
    std::string name;
    Function function;
};

// Functions by name.
template <typename Entry> class TutorialFunctionTable {
public:
    using Function = typename Entry::Function;

    TutorialFunctionTable(const TutorialFunctionTable&) = delete;
    TutorialFunctionTable& operator=(const TutorialFunctionTable&) = delete;

    // The entry of the name: a new one, or the one there, given the function
    // only when replace is set. Null for an empty name.
    Entry* Register(const std::string& name, Function function, bool replace)
    {
        if (name.empty())
            return nullptr;
        if (Entry* entry = entries_.Find(name)) {
            if (replace)
                entry->function = function;
            return entry;
        }
        auto* entry = new Entry{name, function};
        entries_.Add(name, entry);
        return entry;
    }
    const Entry* Find(const std::string& name) const { return entries_.Find(name); }

protected:
    TutorialFunctionTable() = default;
    ~TutorialFunctionTable() = default;

private:
    num::NamedSet<Entry*> entries_{true, true, false};
};

class TutorialConditionTester : public TutorialFunctionTable<CONDITION_TEST> {
public:
    static TutorialConditionTester& Get();

    // The test's answer; the fallback for an empty type or data, a type
    // with no entry and an entry without a function.
    bool Test(const std::string& type, const std::string& data, TutorialEvent* step, bool fallback) const;

private:
    TutorialConditionTester();
};

class TutorialActionHandler : public TutorialFunctionTable<TUTORIAL_ACTION> {
public:
    static TutorialActionHandler& Get();

    // Runs the action of the type; nothing for an empty or unknown type.
    void Run(const std::string& type, const std::string& data, const std::string& target,
             TutorialEvent* step) const;

private:
    TutorialActionHandler() = default;
};

} // namespace tutorial
