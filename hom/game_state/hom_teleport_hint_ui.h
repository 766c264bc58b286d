#pragma once
// The teleport hint's popup "hint_teleport": shows the room where the
// current checkpoint can be advanced (its preview, icon, thumbnail and
// name) and, when the player presses "go_btn", closes the minigame open
// over the room and takes the player there.
#include <string>

#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/overlays/hom_popup_container.h"

namespace hom {

class HOMTeleportHintUI : public HOMUIPopup {
public:
    static constexpr const char* kName = "hint_teleport";

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    // object: the TeleportHintInfo, copied; without a room in it the text
    // "room[items]" names the room.
    bool OnShow(const std::string& text, void* object) override;
    void Close() override;

    // The player accepts: the room change is asked for (unless a minigame
    // refuses to close) and the popup hides.
    void OnGo();
    // True without a minigame open over the game state's room, else
    // whether it closed when forced.
    bool CloseMinigame();

    // Registers the popup with the container on first use; the shown info.
    static void EnsureRegistered();
    // Shows the popup for the hint: what the progress hooks call.
    static bool ShowFor(const TeleportHintInfo& info);

    TeleportHintInfo info;
    bool hasInfo = false;
    ui::UIWidget* preview = nullptr;
    ui::UIWidget* icon = nullptr;
    ui::UIWidget* thumbnail = nullptr;
    ui::UIWidget* title = nullptr;
    ui::UIWidget* goButton = nullptr;

private:
    static void OnGoButton(void* self, int32_t event, ui::UIWidget* widget);
};

} // namespace hom
