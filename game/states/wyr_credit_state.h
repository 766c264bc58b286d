#pragma once
// The game's credits screen: it shows the player's whole play time as
// hours, minutes and seconds, and its return button goes back to the main
// menu behind a fade.
#include <cstdint>
#include <string>

#include "engine/gameflow/credit_state.h"

class WyrCreditState : public gameflow::CreditState {
public:
    static constexpr const char* kName = "credits"; // its name in the game flow
    static constexpr const char* kTransition = "fade";

    using CreditState::CreditState;
    void OnReturn(int32_t event, ui::UIWidget* widget) override;
    // The profile's play time (variable 3, in seconds), as "1:02:05".
    std::string GetPlayTimeText() const override;

    // Seconds as hours, minutes and seconds; a negative count reads as none.
    static std::string FormatPlayTime(int32_t seconds);
};
