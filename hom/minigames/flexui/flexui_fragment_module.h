#pragma once
// The fragment list of a flex interface ("ho_frog"): a panel (named by the
// minigame data's CustomData) whose children are groups of fragment
// widgets, one per item to find; a found item's fragment shows its
// "_found" icon, and a group whose fragments are all found plays its
// "video" child once (at the first update after opening it shows the
// video's end instead). Group 1. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/flexui/flexui_ho_modules.h"

namespace ui {
class UIVideoWidget;
}

namespace hom {

class HOMFlexUIHOFragmentModule : public HOMFlexUIHOModule {
public:
    struct HOFragment {
        ui::UIWidget* widget = nullptr;
        bool found = false;
    };
    struct FragmentGroup {
        ui::UIWidget* widget = nullptr;
        ui::UIVideoWidget* video = nullptr;
        num::NamedSet<HOFragment*> fragments{true, true, false};
        bool completeShown = false;
    };

    using HOMFlexUIHOModule::HOMFlexUIHOModule;
    ~HOMFlexUIHOFragmentModule() override;

    void Bind(ui::UIWidget* panel) override;
    void Unbind() override;
    // Rebuilds the groups from the fragment panel.
    void Activate() override;
    void Deactivate() override;
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;
    // The fragment's corner; else the panel's centre, answered false.
    bool GetItemListPosition(const std::string& name, math::Vec2& position) override;

    virtual void OnFragmentFound(HOFragment& fragment);
    virtual void OnFragmentLost(HOFragment& fragment);
    virtual void ShowGroupComplete(FragmentGroup& group);
    virtual ui::UIWidget* GetFragmentPanel(ui::UIWidget* panel);

    std::vector<std::unique_ptr<FragmentGroup>> groups;
    ui::UIWidget* fragmentPanel = nullptr;
    bool refreshAll = true;

private:
    HOFragment* FindFragment(const std::string& name) const;
    void SetFragmentImage(HOFragment& fragment, const std::string& suffix);
};

} // namespace hom
