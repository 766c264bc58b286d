#pragma once
// What an in-game editor can edit: an object that saves itself to a file,
// loads itself from one, empties itself and names its kind.
#include <string>

namespace editor {

class GameBase {
public:
    virtual ~GameBase() = default;

    virtual bool Save(const std::string& path) = 0;
    virtual bool Load(const std::string& path) = 0;
    virtual bool Clear() = 0;
    virtual std::string GetTypeName() const = 0;
};

} // namespace editor
