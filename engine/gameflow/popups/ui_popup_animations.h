#pragma once
// The opening and closing animations of popups whose root is not a panel
// widget, read from "infos/popup_anim.lua". An entry key ("StartAnimations",
// "EndAnimations") names either a list of animation names, one picked at
// random each time, or is itself one animation: a list of steps, each a
// table of Duration, Audio, Pos, From, To, RelativePos, PartSys, Anim and
// XFade. Playing one queues the steps' effects as movers on the widget, so
// they run one after another. Process-wide, built on first use; the file is
// read once. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/script/state_holder.h"
#include "engine/ui/movers/ui_mover.h"
#include "engine/util/value_parsers.h"

namespace ui { class UIWidget; }

namespace gameflow {

class UIPopupAnimations : public script::StateHolder {
public:
    static constexpr const char* kFile = "infos/popup_anim.lua";
    static constexpr const char* kOpening = "StartAnimations";
    static constexpr const char* kClosing = "EndAnimations";

    // The animation names one entry key chooses among.
    struct AnimationSet {
        int32_t hash = -1;
        std::string key;
        std::vector<util::HashedName> choices;
    };

    static UIPopupAnimations& Get();

    // The data-table hook of the holder: nothing to read ahead.
    void LoadData() override {}

    // The name of the animation the key stands for this time; empty when
    // it stands for none.
    std::string Resolve(const std::string& key);
    // Stops the widget's movers and queues the resolved animation's steps
    // on it; with hideAtEnd the widget hides once they have run. The
    // listener, when given, is set on each move. False, with nothing
    // changed, when the key stands for no animation.
    bool Play(const std::string& key, ui::UIWidget* widget, float delay, bool hideAtEnd, void* listenerObject = nullptr,
              ui::UIMover::ListenerFunction listener = nullptr);
    // Editing a key's choices at run time.
    void ClearChoices(const std::string& key);
    void AddChoice(const std::string& key, const std::string& animationName);

    // Owning, case ignored; filled as keys are resolved.
    num::NamedSet<AnimationSet*> sets{true, true, false};

private:
    UIPopupAnimations();

    // A random pick among the set's choices; empty without choices.
    static std::string Pick(const AnimationSet& set);
    AnimationSet* Store(const std::string& key, const std::string& choiceList);
};

} // namespace gameflow
