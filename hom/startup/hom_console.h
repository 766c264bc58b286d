#pragma once
// The hidden-object layer's developer commands for the engine console: a
// line ":name argument" runs the command of that name (case ignored) with
// the text after the first blank. Lines without the colon, an empty name
// and names that are not in the table are left to the engine console,
// which runs them as Lua. A command marked as needing developer mode runs
// only while the policy object's developer-mode query answers true; the
// line counts as handled either way.
//
// Commands: action, game, room, item, story, video, stream, dialog,
// chapter, debug, tutorial, notify, logic, music, sound. Only debug and
// notify run without developer mode. Main thread only.
#include <string>

#include "engine/num/named_set.h"

namespace hom {

class HOMConsole {
public:
    // Gets the argument text and the record's user data.
    using Command = void (*)(const std::string& argument, void* user);

    struct ConsoleCmdInfo {
        Command function = nullptr;
        void* user = nullptr;
        bool needsDeveloperMode = true;
    };

    // The fifteen commands.
    HOMConsole();
    // Still attached (its owner never reached its exit stage): detached, so
    // that the engine console keeps no handler of a deleted object.
    virtual ~HOMConsole();
    HOMConsole(const HOMConsole&) = delete;
    HOMConsole& operator=(const HOMConsole&) = delete;

    // With a function the record of that name is replaced or added; with
    // none it is removed.
    void RegisterCommand(const std::string& name, Command function, void* user, bool needsDeveloperMode);
    // True when the line was a command of the table.
    virtual bool Execute(const std::string& line);

    // The process's engine console hands its lines to Execute from now on,
    // until DetachFromConsole.
    void AttachToConsole();
    void DetachFromConsole();

    const ConsoleCmdInfo* FindCommand(const std::string& name) const { return commands_.Find(name); }

private:
    num::NamedSet<ConsoleCmdInfo*> commands_{true, true, false};
    bool attached_ = false;
};

} // namespace hom
