#pragma once
// The message line of a flex interface: the minigame's messages shown as
// the text of a room item (the minigame's "MessageObj", by default its name
// followed by "_message"). A message waits until the next tick; "#" or an
// empty message clears the line. Group 3. Main thread only.
#include <string>

#include "hom/minigames/flexui/hom_minigame_flexui.h"

namespace hom {

class HOMFlexUIMessageModule : public HOMFlexUIModule {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    ~HOMFlexUIMessageModule() override { StopListening(); }

    int32_t GetGroup() override { return 3; }
    bool ShowsMessages() override { return true; }
    void ShowMessage(const std::u16string& text, const std::u16string& caption) override;
    void Activate() override;
    void Unbind() override { StopListening(); }
    void Tick(float dt) override;

    // True once the text is shown (also without an item to show it).
    virtual bool ShowText(const std::string& text, bool flag);

    HOMItem* messageItem = nullptr;
    // UTF-8; "#" clears the line.
    std::string pendingText;

private:
    void StopListening();
    static void OnItemGone(HOMItem* item, void* self, void* user);
};

} // namespace hom
