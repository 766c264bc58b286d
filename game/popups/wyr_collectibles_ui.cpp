/*
 * Finds its two widgets when the layout loads and refills them at each show from the achievements'
 * counter, so it keeps no count of its own that could go stale.
 */
#include "game/popups/wyr_collectibles_ui.h"

#include <string>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/util/log.h"

WyrCollectiblesUI::WyrCollectiblesUI()
{
    // The addresses of the fields are handed over, not their values, which are still null here.
    for (ui::UIWidget** slot : {&progress, &progressText})
        widgetRefs_.Watch(slot);
}

void WyrCollectiblesUI::OnLoaded(ui::UIWidget* root)
{
    progress = root->FindChild("progress");
    progressText = root->FindChild("progress_txt");
}

bool WyrCollectiblesUI::OnShow(const std::string&, void*)
{
    const GameApp* app = GameApp::Get();
    const Achievements* achievements = app ? app->achievements.get() : nullptr;
    if (!achievements) {
        LOG_MSG(util::MSG_ERROR, "wyr_collectibles_ui") << "No achievements system!! Can't open collectibles popup!!";
        return false;
    }
    const int32_t found = achievements->GetCounter(kCounter);
    // Both numbers become floats before the division, as whole numbers would give 0 for a count
    // below 50. With 20 found the bar gets 0.4 and the text reads "20/50".
    if (auto* bar = dynamic_cast<ui::UIProgress*>(progress))
        bar->SetValue(static_cast<float>(found) / static_cast<float>(kTotal), true);
    if (progressText)
        progressText->SetText(std::to_string(found) + "/" + std::to_string(kTotal));
    return true;
}
