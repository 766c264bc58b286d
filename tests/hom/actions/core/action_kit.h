#pragma once
// Test kinds registered with the action factory while a fixture lives: an
// action that runs until its timer ends, an instant one, and one that starts
// a copy of itself (a data chain that triggers itself); and an instant kind
// that notes where it ran.
#include <map>
#include <string>
#include <vector>

#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"

namespace actionkit {

struct Counts {
    int executed = 0;
    int completed = 0;
};

// Counts per action name, filled while a kit lives.
inline Counts* counts = nullptr;

class TimedAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override { ++(*counts).executed; }
    bool OnComplete() override
    {
        ++(*counts).completed;
        return true;
    }
};

class InstantAction : public TimedAction {
public:
    using TimedAction::TimedAction;
    void Execute() override
    {
        TimedAction::Execute();
        done = true;
    }
};

class FadeAction : public TimedAction {
public:
    using TimedAction::TimedAction;
    bool HasAlpha() const override { return true; }
    float GetAlpha() const override { return 0.5f; }
    bool IsBlocking() const override { return false; }
};

// The rows of named sets, as the action table would give them.
class RowTable : public hom::ActionRowSource {
public:
    ~RowTable() override
    {
        for (auto& [name, rows] : sets_)
            for (hom::ActionInfo* row : rows)
                delete row;
    }
    void Add(const hom::ActionInfo& row) { sets_[row.Name].push_back(new hom::ActionInfo(row)); }
    const std::vector<hom::ActionInfo*>* FindSet(const std::string& name) const override
    {
        const auto found = sets_.find(name);
        return found == sets_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, std::vector<hom::ActionInfo*>> sets_;
};

// Where the note actions write, while a test sets it.
inline std::vector<std::string>* notes = nullptr;

// Instant: notes its row's Var1, "@", its room's name ("-" without one) and
// ":" with its item's name when it has one.
class NoteAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override
    {
        notes->push_back(row->Var1 + "@" + (room ? room->name : "-") + (item ? ":" + item->name : ""));
        done = true;
    }
};

template <typename T> hom::HOMAction* Make(hom::HOMItem* item, hom::ActionInfo* row, hom::HOMRoom* room)
{
    return new T(item, row, room);
}

// Registers the test kinds and the row table, and takes both away again.
class Kit {
public:
    Kit()
    {
        counts = &counts_;
        auto& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("TIMED", &Make<TimedAction>, true);
        factory.RegisterAction("INSTANT", &Make<InstantAction>, true);
        factory.RegisterAction("FADE", &Make<FadeAction>, true);
        factory.SetRowSource(&rows);
    }
    ~Kit()
    {
        auto& factory = hom::HOMActionFactory::Get();
        for (const char* key : {"TIMED", "INSTANT", "FADE"})
            factory.RegisterAction(key, nullptr, true);
        factory.SetRowSource(nullptr);
        counts = nullptr;
    }
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    const Counts& Seen() const { return counts_; }

    RowTable rows;

private:
    Counts counts_;
};

} // namespace actionkit
