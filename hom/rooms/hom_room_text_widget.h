#pragma once
// The rooms' text display of the program: the text widget "room_text" of
// the screen the rooms are played on. The widget shows the text over its
// backdrop and hides itself once the text's seconds have passed (the user
// interface's frames time it, so it waits while the screen is not shown).
// It is inactive in the screen's file, so the room beneath it keeps its
// clicks. A screen without the widget shows no texts, which the log says
// once. The policy object installs it when its data are loaded.
#include <cstdint>
#include <string>

#include "hom/rooms/room_text_display.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMRoomTextWidget : public RoomTextDisplay {
public:
    static constexpr const char* kWidgetName = "room_text";

    static HOMRoomTextWidget& Get();

    void ShowText(HOMRoom* room, const std::string& text, float seconds, int32_t mode) override;
    bool IsShowingText(HOMRoom* room) override;

private:
    HOMRoomTextWidget() = default;

    // The widget of the screen; null, said once, when there is none.
    ui::UIWidget* FindWidget();

    // The mode of the text shown last.
    int32_t shownMode_ = 0;
    bool missingReported_ = false;
};

} // namespace hom
