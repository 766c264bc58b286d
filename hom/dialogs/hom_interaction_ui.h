#pragma once
// An interactive scene over the room: a panel with a title, a description,
// a picture and numbered option texts, from "infos/interactive_scenes.lua".
// The player answers by clicking an option, by clicking elsewhere, or by
// using a room item that an option names; the chosen option runs its
// actions and leads to the next scene its conditions pick, until an option
// leads nowhere and the overlay closes. Left before that (the room is left,
// the stack closes it) it runs the abort actions of the scenes it showed,
// the last shown first. A scene may play a voice-over that a video item of
// the room lip-syncs. While open, the scene decides whether the room's
// items may be used (ClickThru, WhiteList, BlackList) and whether the
// player may leave the room (BlockNavigation).
#include <string>
#include <vector>

#include "engine/audio/audio_vohelper.h"
#include "hom/overlays/hom_overlay.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMItem;
class HOMItemVideo;
class HOMRoom;
struct InteractiveSceneInfo;
struct InteractiveSceneOption;
struct ItemInfo;

class HOMInteractionUI : public HOMOverlay {
public:
    static constexpr const char* kName = "interaction";
    // How a choice was made.
    enum ChoiceKind : int32_t { kPanelClick = 0, kOutsideClick = 1, kItemUsed = 2 };
    // What SetWidgetContent puts on a widget: the description, the title,
    // an option's text, a picture (or clip).
    enum ContentMode : int32_t { kDescription = 0, kTitle = 1, kOptionText = 2, kPicture = 3 };

    struct OptionSlot {
        ui::UIWidget* widget = nullptr;
        const InteractiveSceneOption* option = nullptr;
    };

    explicit HOMInteractionUI(HOMRoom* room);
    ~HOMInteractionUI() override;

    bool IsSeeThrough() override { return true; }
    bool ReplacesSameType() override { return true; }
    bool BlocksBelow() override { return false; }
    bool ShowsHUDControls() override { return true; }
    bool HoldsScripts() override { return true; }
    void Open(const std::string& openAnimation, const std::string& backdrop) override;
    void Close(const std::string& closeAnimation) override;
    void Tick(float dt) override;
    bool OnButtonClick(int32_t button, const math::Vec2& pos, int32_t flag) override;
    bool OnClick(const math::Vec2& pos, int32_t flag) override;
    bool OnPanelClick(const math::Vec2& pos, int32_t flag) override;
    int32_t Hint(int32_t) override { return 3; }
    // A choice waits for the next tick, or the panel animates.
    bool IsBusy() override;

    // False (logged) when the table has no scene of that name: the overlay
    // is then closed and the caller deletes it.
    bool SetScene(const std::string& sceneName);
    virtual bool MayAdvance() { return true; }
    // True when the click is taken.
    bool OnClickAt(const math::Vec2& pos);
    // No option: the first slot's. An option naming a usable item is chosen
    // only by using that item.
    void Choose(const InteractiveSceneOption* option, int32_t kind, HOMItem* item);
    void Advance(const InteractiveSceneOption* option);
    // The first Next entry whose condition is empty or holds; empty for none.
    std::string PickNext(const InteractiveSceneOption* option);
    bool IsOptionUsable(const InteractiveSceneOption* option);
    bool ShowScene();
    void LoadPanel(const std::string& panelName);
    void HookWidgets(bool on, bool clearOptions);
    void StartVoice();
    static void SetWidgetContent(ui::UIWidget* widget, const std::string& text, int32_t mode);

    // Whether the open interactions let the player use the item.
    static bool AllowsItem(const HOMItem* item);
    // Whether an open interaction keeps the player in the room.
    static bool BlocksNavigation();

    HOMRoom* room = nullptr;
    const InteractiveSceneInfo* scene = nullptr;
    const InteractiveSceneOption* chosen = nullptr;
    bool choiceMade = false;
    bool plainPanel = false;
    ui::UIWidget* closeButton = nullptr;
    std::vector<OptionSlot> slots;
    audio::VOHelper voice;
    HOMItemVideo* voiceVideo = nullptr;
    std::vector<std::string> abortActions;
    bool finished = false;
    const ItemInfo* usedRecord = nullptr;

private:
    bool PanelAnimates() const;
    void StopVoice();
    void Enlist();
    void Delist();
    static void OnSlotRelease(void* self, int32_t event, ui::UIWidget* widget);
    static void OnCloseRelease(void* self, int32_t event, ui::UIWidget* widget);
    static void OnRoomReleased(HOMRoom* released, void* self, void* user);
    static void OnItemClicked(HOMItem* item, void* self, void* user);
    static void OnItemRemoved(HOMItem* item, void* self, void* user);
};

// The policy object's interaction panel for the room, given its first
// scene and pushed blocking; false when it cannot be set up.
bool StartInteractionPanel(HOMRoom* room, const std::string& sceneName);

} // namespace hom
