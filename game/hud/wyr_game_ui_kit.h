/*
 * Gives the display's source files null-tolerant access to the profile store and to widgets.
 * Variables are read and written through the current profile, and without a store or profile reads
 * give 0 and writes are dropped.
 */
#pragma once
// What the source files of the play-screen display share: the current
// profile's integer variables, the achievements, whether a popup is open,
// the video widgets, the close-up family and a button bound to a handler.
#include <cstdint>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "game/hud/wyr_game_ui.h"
#include "game/rules/wyr_start_rules.h"
#include "hom/minigames/hom_minigame_base.h"

namespace wyr_game_ui_kit {

constexpr const char* kLogTag = "wyr_game_ui";

inline GameRMS* Store() { return GameApp::GetRMS(); }

// A result of 0 can mean a stored 0 or no profile at all, so callers cannot tell the two apart.
inline int32_t Var(int32_t index)
{
    GameRMS* store = Store();
    return store && store->GetCurrentProfile() ? store->GetIntVar(index) : 0;
}

inline void SetVar(int32_t index, int32_t value)
{
    if (GameRMS* store = Store(); store && store->GetCurrentProfile())
        store->SetIntVar(index, value);
}

inline void AddVar(int32_t index, int32_t delta)
{
    if (GameRMS* store = Store(); store && store->GetCurrentProfile())
        store->AddIntVar(index, delta);
}

inline Achievements* GetAchievements()
{
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

inline bool TutorialsOn() { return Var(WyrGameUI::kTutorialsOnVar) > 0; }

// The bonus game keeps its map in a separate variable, so neither game unlocks the other's.
inline int32_t MapVar() { return Var(IsInBonusGame() ? WyrGameUI::kBonusMapVar : WyrGameUI::kMapVar); }

inline bool PopupOpen() { return gameflow::UIPopupManager::Get().CountOpen() >= 1; }

// The kind tag is compared before the static_cast, which itself checks nothing; other widgets give
// null.
inline ui::UIVideoWidget* AsVideo(ui::UIWidget* widget)
{
    return widget && widget->GetKind() == ui::UIVideoWidget::kKind ? static_cast<ui::UIVideoWidget*>(widget) : nullptr;
}

inline void SetVideoShown(ui::UIWidget* widget, bool shown)
{
    if (!widget)
        return;
    widget->SetVisible(shown);
    // Rewound on hiding as well, so the next showing begins at the first frame.
    if (ui::UIVideoWidget* video = AsVideo(widget))
        video->Rewind();
}

// Reads the family straight away: the minigame must not be null.
inline bool IsCloseUp(const hom::HOMMinigameBase* minigame)
{
    return minigame->familyCode == WyrGameUI::kCloseUpFamily;
}

// The handler is a template argument, so the lambda captures nothing and can serve as a plain
// callback. The widget keeps self as a raw pointer, which must stay valid while the button can be
// released.
template <void (WyrGameUI::*Handler)()> void Bind(ui::UIWidget* widget, WyrGameUI* self)
{
    if (widget)
        widget->SetEventCallback(ui::kEventLmbRelease, self,
                                 [](void* me, int32_t, ui::UIWidget*) { (static_cast<WyrGameUI*>(me)->*Handler)(); });
}

} // namespace wyr_game_ui_kit
