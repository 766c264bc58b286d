#pragma once
// The clue list of a flex interface ("ho_clue", "ho_clue_vo"): the
// clue widgets "clue1", "clue2", ... (the argument caps their number) show
// the clue texts "<name>_clue_<n>" of the first item still to find, and
// only that item can be found. With voice-over the first clue is spoken
// ("vo_" and its key). Group 1. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/flexui/flexui_ho_modules.h"

namespace audio {
class VOHelper;
}

namespace hom {

class HOMFlexUIHOClueModule : public HOMFlexUIHOModule {
public:
    struct ClueSlot {
        ui::UIWidget* clue = nullptr;
        ui::UIWidget* text = nullptr; // the clue's own "clue<n>_text", else null
        std::string key;
    };

    HOMFlexUIHOClueModule(HOMMinigameFlexUI* ui, bool voiceOver);
    ~HOMFlexUIHOClueModule() override;

    void Bind(ui::UIWidget* panel) override;
    void Unbind() override;
    void Activate() override;
    void Deactivate() override;
    void Tick(float dt) override;
    void OnSolved() override { PlayVoice(""); }
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;
    // Only the item whose clues are shown.
    bool ListsItem(const std::string& name) override;
    // The first clue's centre, whatever the name.
    bool GetItemListPosition(const std::string& name, math::Vec2& position) override;

    virtual std::string GetClueKey(const std::string& name, int32_t index);
    virtual std::string GetVoiceName(const std::string& key);
    virtual bool CanShowClues();
    virtual void RequestClueRefresh() { refreshPending = true; }
    virtual void PlayClueVoice(const std::string& key, int32_t index);
    virtual void PlayVoice(const std::string& name);

    std::vector<ClueSlot> slots;
    std::string currentItem;
    bool refreshPending = false;
    bool voice;
    std::unique_ptr<audio::VOHelper> voicePlayer;

private:
    ui::UIWidget* TextOf(const ClueSlot& slot) const { return slot.text ? slot.text : slot.clue; }
};

} // namespace hom
