#pragma once
// Shared pieces of the popup tests: the real popup manager over the real UI
// manager, with an application (which installs the manager as the popup
// link, as the program does), layouts and the popup animation file in
// memory, a journal of the manager's four notices, and each test ending
// with every popup forgotten and the manager's settings back to their
// starting values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gameflow/popups/ui_popup_animations.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "tests/engine/gameflow/flow_test_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace popuptest {

// A popup layout: a plain widget (not a panel kind) with a background
// image, extra children given as Lua text.
std::string Layout(const std::string& name, const std::string& children = "");

class PopupTest : public uitest::ManagerTest {
protected:
    PopupTest();
    ~PopupTest() override;

    // Registers the popup of layout "ui/<lower-case name>.ui".
    gameflow::UIPopup* Register(const std::string& name, const std::string& children = "");
    // The settings, language and profile screens and the prompt and Yes/No
    // boxes of the demo content, with the pictures they show.
    void PutDemoSettingsScreens();
    // The animation file, read again.
    void SetAnimations(const std::string& text);
    // One frame: the popups first, as the game flow runs them, then the
    // interface.
    void Frame(float seconds = 0.05f);
    // Frames until the condition holds; false after a generous number.
    template <typename Condition> bool FramesUntil(const Condition& condition, float seconds = 0.05f)
    {
        for (int32_t i = 0; i < 1000; ++i) {
            if (condition())
                return true;
            Frame(seconds);
        }
        return condition();
    }
    bool Shown(const std::string& name) const;
    // The journal's lines, joined by "; ", and emptied.
    std::string TakeJournal();

    flowtest::Journal journal;
    testkit::TempDir dir;
    flowtest::JournalAudio audio{journal};
    std::unique_ptr<flowtest::FlowApp> app;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    gameflow::UIPopupAnimations& animations = gameflow::UIPopupAnimations::Get();

private:
    static void Note(gameflow::UIPopup* popup, void* subscriber, void* user);
};

} // namespace popuptest
