#pragma once
// A yes/no question a minigame control asks before it closes or skips,
// through the overlay stack's prompt; the button labelled yes answers it.
// The asker keeps one as a member: when the asker goes while the question
// waits, the answers are unhooked so that neither reaches it. Main thread
// only.
#include <cstdint>

namespace ui {
class UIWidget;
}

namespace hom {

class HOMMinigameConfirm {
public:
    using YesFunction = void (*)(void* asker);

    HOMMinigameConfirm() = default;
    HOMMinigameConfirm(const HOMMinigameConfirm&) = delete;
    HOMMinigameConfirm& operator=(const HOMMinigameConfirm&) = delete;
    ~HOMMinigameConfirm() { Withdraw(); }

    // Shows the text of the key with yes and no; yes calls onYes with the
    // asker, no only ends the wait.
    void Ask(const char* textKey, void* asker, YesFunction onYes);
    // Unhooks the answers of a question still waiting.
    void Withdraw();

private:
    static void OnYes(void* self, int32_t event, ui::UIWidget* widget);
    static void OnNo(void* self, int32_t event, ui::UIWidget* widget);

    void* asker_ = nullptr;
    YesFunction onYes_ = nullptr;
    bool asking_ = false;
};

} // namespace hom
