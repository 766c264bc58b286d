#pragma once
// The game's credits screen: its return button goes back to the main menu
// behind a screen transition.
#include "engine/gameflow/credit_state.h"

class WyrCreditState : public gameflow::CreditState {
public:
    using CreditState::CreditState;
    void OnReturn(int32_t event, ui::UIWidget* widget) override;
};
