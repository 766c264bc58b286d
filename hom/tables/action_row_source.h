#pragma once
// Where the action factory finds the rows of a named action set. The action
// table answers it; the factory above asks through it, so the table never
// needs the factory.
#include <string>
#include <vector>

namespace hom {

struct ActionInfo;

// Installed by the owner of the action table.
class ActionRowSource {
public:
    virtual ~ActionRowSource() = default;
    // The set's rows in file order, or null when no set has the name.
    virtual const std::vector<ActionInfo*>* FindSet(const std::string& name) const = 0;
};

} // namespace hom
