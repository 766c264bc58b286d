#pragma once
// Hint messages in a text item of the minigame's room ("hintmsg"): the
// minigame row's CustomData names the item, "name[effect]", with an
// optional effect played over it at each change. A new text hides the
// item (its "HIDE_ITEM" action), then shows it again with the new text;
// texts that arrive during the change are dropped. Main thread only.
#include <string>

#include "hom/minigames/flexui/hom_minigame_flexui.h"

namespace hom {
class HOMItemText;
}

class WyrFlexUIHintMsgModule : public hom::HOMFlexUIModule {
public:
    static constexpr const char* kKey = "hintmsg";

    // Puts the key in the flex module factory, over any earlier entry.
    static void Register();

    using HOMFlexUIModule::HOMFlexUIModule;

    bool ShowsMessages() override { return true; }
    void Activate() override;
    void Tick(float dt) override;
    void ShowMessage(const std::u16string& text, const std::u16string& caption) override;

    // The room's text item (not owned), or null.
    hom::HOMItemText* textItem = nullptr;
    std::string effectName;
    std::u16string pendingText;
};
