#pragma once
// Makes a minigame interface from the type written in the minigame data,
// "key" or "key[args]"; keys ignore case. The interface kinds register
// their keys when they are built, the game adds and replaces its own.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"

namespace ui {
class UIListWidget;
class UIWidget;
}

namespace hom {

class HOMMinigameUIBase;
class HOMRoom;

class HOMMinigameUIFactory {
public:
    // A new interface for the room and panel (the panel may be null).
    using CreateFunction = HOMMinigameUIBase* (*)(HOMRoom* room, ui::UIWidget* panel);

    struct MINIGAMEUI_FUNC {
        std::string key;
        CreateFunction create = nullptr;
    };

    static HOMMinigameUIFactory& Instance();

    HOMMinigameUIFactory(const HOMMinigameUIFactory&) = delete;
    HOMMinigameUIFactory& operator=(const HOMMinigameUIFactory&) = delete;

    // Null for an empty key; a key registered already keeps its function
    // unless replace is set.
    MINIGAMEUI_FUNC* Register(const std::string& key, CreateFunction create, bool replace);
    // A new interface owned by the caller, its type name and arguments set
    // (Init run when initNow); null for an empty or unknown type or when
    // the kind made nothing.
    HOMMinigameUIBase* Create(const std::string& type, HOMRoom* room, ui::UIWidget* panel, bool initNow) const;

private:
    HOMMinigameUIFactory() = default;

    num::NamedSet<MINIGAMEUI_FUNC*> entries_{true, true, false};
};

// Appends columns with empty titles, or removes the last ones, until the
// list has n columns (its first column always stays).
void SetListColumnCount(ui::UIListWidget* list, int32_t n);

} // namespace hom
