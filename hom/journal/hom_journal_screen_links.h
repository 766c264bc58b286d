#pragma once
// What the journal asks of its screen, which is built after it: the panel
// the pages fill, whether that panel is on show, and opening the screen.
// The screen installs its side when it exists; until then there is no
// panel, nothing is on show, and a request to open the screen logs that
// the screen is missing.
#include <cstdint>
#include <string>

#include "engine/ui/service_slot.h"

namespace ui {
class UIWidget;
}

namespace hom {

class JournalScreenLinks : public ui::ServiceSlot<JournalScreenLinks> {
public:
    virtual ~JournalScreenLinks() = default;

    // The screen's panel, the screen made and loaded at the first ask;
    // null without a screen.
    virtual ui::UIWidget* GetPanel() { return nullptr; }
    virtual bool IsPanelVisible() { return false; }
    // The screen opens on the page's entry; an empty page and -1 open it
    // where the journal stands.
    virtual void Open(const std::string& page, int32_t index);
};

} // namespace hom
