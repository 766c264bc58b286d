#pragma once
// The bonus area's viewers on the demo's own screens: the popups registered
// with the popup container (which loads their layouts), shown and hidden
// through the popup managers, frame by frame on a test clock. Prompts and
// the yes/no box are the demo's. Each test reads its own table rows.
#include <string>
#include <vector>

#include "engine/app/window_handler_win32.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "hom/overlays/hom_popup_container.h"
#include "tests/hom/bonus/bonus_kit.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/test_clock.h"

namespace bonustest {

// The program's window handler, but the desktop wallpaper it is asked to
// set is only recorded; it answers `sets`.
class WallpaperHandler : public WindowHandlerWin32 {
public:
    bool SetWallpaper(const std::string& image, std::string& displayPath) override
    {
        asked.push_back(image);
        displayPath = "copied/" + image;
        return sets;
    }
    std::vector<std::string> asked;
    bool sets = true;
};

class ViewersTest : public BonusTest {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    ViewersTest();
    ~ViewersTest() override;

    // Registered with the container, which loads its layout.
    template <typename Popup> Popup* Register(Popup* popup)
    {
        hom::HOMPopupContainer::Get().Register(popup);
        return popup;
    }
    void Show(const std::string& popup, void* object = nullptr);
    // One frame of the popup managers and the screens.
    void Frame();
    // Frames until the condition holds, at most a generous number.
    template <typename Condition> bool FramesUntil(Condition condition)
    {
        for (int i = 0; i < 600; ++i) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }
    // Every popup closed: those of the container first, then the prompts.
    void CloseAll();
    // Whether the engine popup of that name is shown.
    static bool Shown(const std::string& popup);
    static ui::UIWidget* Child(const std::string& popup, const std::string& child);
    // The text the prompt shows, "" while it is not shown.
    static std::string PromptText();
    // The names of the list's entries, in its order.
    template <typename Info> static std::vector<std::string> Names(ui::UIScrollList* list)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; list && i < list->ItemCount(); ++i)
            names.push_back(static_cast<Info*>(list->GetItemData(i))->name);
        return names;
    }
    // The list's entry in view first, by name; "" for none.
    template <typename Info> static std::string InView(ui::UIScrollList* list)
    {
        std::vector<int32_t> inView;
        if (list)
            list->GetVisibleIndices(inView, true);
        return inView.empty() ? "" : static_cast<Info*>(list->GetItemData(inView.front()))->name;
    }
    // A text the text table holds while the test runs.
    void AddText(const std::string& key);

    testkit::TestClock clock_;
    testkit::ScopedProcessClock processClock_{clock_};
    testkit::MemoryScriptSource files_;
    std::vector<bool> wasEnabled_;
    std::vector<std::string> texts_;
};

} // namespace bonustest
