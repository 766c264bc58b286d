#pragma once
// What an in-game editor can edit: an object that saves itself to a file,
// loads itself from one, empties itself and names its kind. The editors save
// it for every undo step and for F9, clear and load it for F10, and load it
// alone for undo and redo; a failure is logged by the object and answered
// false, and the object stays usable. It lives below the editors because the
// engine's own scenes, puzzles and effect sets are such objects.
#include <string>

namespace editor {

class GameBase {
public:
    virtual ~GameBase() = default;

    virtual bool Save(const std::string& path) = 0;
    virtual bool Load(const std::string& path) = 0;
    virtual bool Clear() = 0;
    // A short lower-case word naming the kind.
    virtual std::string GetTypeName() const { return "gamebase"; }
};

} // namespace editor
