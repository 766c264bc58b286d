#pragma once
// Tags of credit lines: a line "key:argument" whose key names a registered
// tag shows the text the tag's generator makes from the argument. The game
// registers its tags; the engine registers none.
#include <string>

#include "engine/num/named_set.h"

namespace gameflow {

class CreditTagManager {
public:
    using Generator = std::u16string (*)(const std::string& argument, void* user);

    struct CreditTagInfo {
        std::string name;
        Generator generator = nullptr;
        void* user = nullptr;
    };

    static CreditTagManager& Get();

    // False when a tag of that name (case ignored) exists or no generator
    // is given.
    bool Register(const std::string& name, Generator generator, void* user);
    void Unregister(const std::string& name);
    CreditTagInfo* Find(const std::string& name) const { return tags_.Find(name); }

private:
    CreditTagManager() = default;

    num::NamedSet<CreditTagInfo*> tags_{true, true, false};
};

} // namespace gameflow
