/*
 * Lets story actions start, query and end dialog overlays by scene name, once InstallDialogLinks
 * has put these links in place.
 */
#include "hom/dialogs/hom_dialog_links.h"

#include "hom/dialogs/hom_dialog.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/factory_policy.h"

namespace hom {

bool HOMDialogActionLinks::IsDialogOpen(const std::string& name)
{
    const HOMOverlay* open = HOMPopupManager::Get().FindOverlay(name, -1, nullptr);
    // A dialog that has requested its close but is still found counts as not open.
    return open && !open->closeRequested;
}

void HOMDialogActionLinks::StartDialog(HOMRoom* room, const std::string& name, const std::string& scene,
                                       const std::string& backdrop, HOMItem* hiddenItem)
{
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    // Here `scene` is passed on as the end-action list, while `name` is the scene to play.
    HOMDialog* dialog = policy ? policy->CreateDialog(room, scene) : nullptr;
    if (!dialog) {
        StoryActionLinks::StartDialog(room, name, scene, backdrop, hiddenItem);
        return;
    }
    // Scene and speaker are set before the push, because Open needs both.
    dialog->SetScene(name);
    if (hiddenItem)
        dialog->SetSpeaker(hiddenItem);
    HOMPopupManager::Get().PushOverlay(dialog, true, "", "", backdrop);
}

void HOMDialogActionLinks::EndDialog(const std::string& name)
{
    if (HOMOverlay* open = HOMPopupManager::Get().FindOverlay(name, HOMOverlay::kDialog, nullptr))
        open->Close("");
}

void InstallDialogLinks()
{
    static HOMDialogActionLinks links;
    StoryActionLinks::Install(&links);
}

void RemoveDialogLinks() { StoryActionLinks::Install(nullptr); }

} // namespace hom
