/*
 * Shows found items as changing icons in groups of widgets, on top of the item list handling
 * inherited from HOMFlexUIHOModule. Bind finds the fragment panel, and Activate builds one group
 * per child of it, with fragments keyed by widget name. UpdateItemList then matches list entries
 * to fragments by that name, swaps icons where the found state changed, and shows a group as
 * complete when its last fragment is found. The refreshAll flag, set by Activate and cleared after
 * the first full pass, separates groups that were complete on opening from those completed during
 * play.
 */
#include "hom/minigames/flexui/flexui_fragment_module.h"

#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

HOMFlexUIHOFragmentModule::~HOMFlexUIHOFragmentModule() = default;

void HOMFlexUIHOFragmentModule::Bind(ui::UIWidget* panel)
{
    HOMFlexUIHOModule::Bind(panel);
    if (panel)
        fragmentPanel = owner->RegisterWidget(GetFragmentPanel(panel));
}

ui::UIWidget* HOMFlexUIHOFragmentModule::GetFragmentPanel(ui::UIWidget* panel)
{
    // Without a minigame or its data there is no name to search for, so the answer is null and
    // Activate builds no groups.
    HOMMinigameBase* minigame = Minigame();
    if (!minigame || !minigame->data || !panel)
        return nullptr;
    return panel->FindChild(minigame->data->CustomData);
}

void HOMFlexUIHOFragmentModule::Unbind()
{
    // The groups hold bare pointers to widgets of the panel, so they are dropped as soon as the
    // binding ends.
    groups.clear();
    HOMFlexUIHOModule::Unbind();
}

void HOMFlexUIHOFragmentModule::Activate()
{
    // The base class runs first because it sets up the list presenter; the groups are then rebuilt
    // from nothing, so no pointer of an earlier opening survives.
    HOMFlexUIHOModule::Activate();
    groups.clear();
    refreshAll = true;
    if (!fragmentPanel)
        return;
    std::vector<ui::UIWidget*> children;
    fragmentPanel->GetChildren(children, false);
    for (ui::UIWidget* child : children) {
        auto group = std::make_unique<FragmentGroup>();
        group->widget = child;
        group->video = dynamic_cast<ui::UIVideoWidget*>(child->FindChild("video"));
        // Only a direct child counts as the group's video; one found deeper down belongs to
        // something else in the group and is ignored.
        if (group->video && group->video->GetParent() != child)
            group->video = nullptr;
        if (group->video) {
            group->video->SetVisible(false);
            group->video->SetActive(false);
            group->video->SetLooping(false);
        }
        std::vector<ui::UIWidget*> pieces;
        child->GetChildren(pieces, false);
        for (ui::UIWidget* piece : pieces) {
            // A name is taken once per group: a second piece with the same name is skipped and its
            // image is not managed here.
            if (piece->GetKind() != 0 || group->fragments.Find(piece->GetName()))
                continue;
            auto* fragment = new HOFragment{piece, false};
            group->fragments.Add(piece->GetName(), fragment);
            // Sets the plain icon so that the picture agrees with found being false. The first
            // update then needs to touch only the fragments whose items are already found.
            OnFragmentLost(*fragment);
        }
        groups.push_back(std::move(group));
    }
}

void HOMFlexUIHOFragmentModule::Deactivate()
{
    for (const auto& group : groups)
        if (group->video) {
            group->video->SetActive(false);
            group->video->SetVisible(false);
        }
    HOMFlexUIHOModule::Deactivate();
}

void HOMFlexUIHOFragmentModule::SetFragmentImage(HOFragment& fragment, const std::string& suffix)
{
    if (!fragment.widget)
        return;
    HOMIconPolicy* policy = HOMIconPolicy::Get();
    const std::string& name = fragment.widget->GetName();
    // The widget's name must equal the item's name. Without a policy, a fragment named "key" shows
    // "icon_key_sm", and "icon_key_sm_found" once found.
    const std::string icon = policy ? policy->GetSmallIconName(name) : "icon_" + name + "_sm";
    fragment.widget->SetStateImageAt(0, icon + suffix);
}

void HOMFlexUIHOFragmentModule::OnFragmentFound(HOFragment& fragment) { SetFragmentImage(fragment, "_found"); }

void HOMFlexUIHOFragmentModule::OnFragmentLost(HOFragment& fragment) { SetFragmentImage(fragment, ""); }

HOMFlexUIHOFragmentModule::HOFragment* HOMFlexUIHOFragmentModule::FindFragment(const std::string& name) const
{
    // Groups are searched in panel order, so if two of them hold the same name the earlier one
    // answers.
    for (const auto& group : groups)
        if (HOFragment* fragment = group->fragments.Find(name))
            return fragment;
    return nullptr;
}

void HOMFlexUIHOFragmentModule::UpdateItemList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    if (deferredRefresh)
        return;
    if (DefersFoundEntries() && HOMItemTransitionManager::Get().IsBusy()) {
        deferredRefresh = true;
        return;
    }
    for (int32_t i = 0; entries && i < count; ++i) {
        HOFragment* fragment = FindFragment(entries[i].name);
        if (!fragment)
            continue;
        // The icon is set only when the state changes, and found is stored after the comparison
        // because the comparison needs the old value.
        if (entries[i].found && !fragment->found)
            OnFragmentFound(*fragment);
        else if (!entries[i].found && fragment->found)
            OnFragmentLost(*fragment);
        fragment->found = entries[i].found;
    }
    // A group plays its video once when it completes, not again at every
    // later find elsewhere; one that loses a fragment may complete again.
    for (const auto& group : groups) {
        // Starts true and falls with the first fragment not found, so a group without fragments
        // counts as complete.
        bool complete = true;
        for (const auto& fragment : group->fragments)
            complete = complete && fragment.value->found;
        if (complete && !group->completeShown)
            ShowGroupComplete(*group);
        group->completeShown = complete;
    }
    // Cleared only after the whole loop, so that each group completed in the first pass skips to
    // the end of its video.
    refreshAll = false;
}

void HOMFlexUIHOFragmentModule::ShowGroupComplete(FragmentGroup& group)
{
    if (group.video) {
        group.video->SetActive(true);
        group.video->SetVisible(true);
        if (refreshAll)
            group.video->SkipToEnd();
        else
            group.video->PlayOnce(true);
    }
    // The pieces are hidden whether or not the group has a video.
    for (const auto& fragment : group.fragments)
        if (fragment.value->widget)
            fragment.value->widget->SetVisible(false);
}

bool HOMFlexUIHOFragmentModule::GetItemListPosition(const std::string& name, math::Vec2& position)
{
    if (const HOFragment* fragment = FindFragment(name)) {
        if (fragment->widget)
            position = fragment->widget->GetPos();
        return true;
    }
    // A panel at (100,50) sized 200 by 80 gives (200,90). With no panel either, position keeps the
    // caller's value.
    if (fragmentPanel)
        position = fragmentPanel->GetPos() + fragmentPanel->GetSize() * 0.5f;
    return false;
}

} // namespace hom
