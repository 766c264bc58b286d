#pragma once
// The policy object's answers about hidden-object scenes and their lists:
// the widgets a list and its leave button are found by, the list's texts,
// colours, font, separator and limits, the transition of a found object,
// the hint glow, rotations and groups, and the reach of the scene's hints.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMHOListPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMHOListPolicy* Get();

    virtual ui::UIWidget* FindHOList(ui::UIWidget* panel, int32_t kind);
    virtual std::string GetHOListName() { return "ho_list"; }
    virtual ui::UIWidget* FindHOScrollList(ui::UIWidget* panel, int32_t kind);
    virtual std::string GetHOScrollListName() { return "ho_scrolllist"; }
    virtual std::string GetHOSpriteScrollListName() { return "ho_sprite_scrolllist"; }
    virtual std::string GetHOTextName() { return "ho_text"; }
    virtual std::string GetHOSampleTextName() { return "ho_sample_text"; }
    virtual std::string GetHOSpriteSampleIconName() { return "ho_sprite_sample_icon"; }
    virtual ui::UIWidget* FindLeaveButton(ui::UIWidget* panel, int32_t kind);
    virtual std::string GetLeaveButtonName() { return "ho_leave"; }
    virtual std::string GetSecondHOListName() { return "ho_list2"; }
    virtual std::string GetSecondLeaveButtonName() { return "ho_leave2"; }
    virtual math::Vec4 GetHOTextColour() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    virtual math::Vec4 GetHOFoundTextColour() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    virtual math::Vec4 GetHOGroupColour() { return {0.75f, 0.75f, 0.0f, 1.0f}; }
    virtual std::string GetFoundTransition() { return "found_item"; }
    virtual std::string GetHOListFontName() { return ""; }
    virtual std::string GetHintGlow() { return "colorize_y"; }
    virtual int32_t GetHOListItemLimit() { return -1; }
    virtual bool HOListKeepsFirstHeight() { return false; }
    virtual bool UsesHOUseList() { return false; }
    virtual bool UsesHOTextSeparator() { return false; }
    virtual std::u16string GetHOListSeparator() { return u", "; }
    virtual bool HORotatesClockwise() { return false; }
    virtual bool HOMatchesRotation() { return HORotatesClockwise(); }
    virtual bool HOShowsGroups() { return false; }
    // A hidden-object list colours the entries whose objects cannot be
    // reached now (in an open slave scene, or a group with none left).
    virtual bool ColorUnavailableEntries() { return false; }
    // Hidden-object hints point at the activators of slave scenes, and at
    // the items that lead to the rooms next door, unless a scene says not.
    virtual bool HintSlaveHODefault() { return false; }

protected:
    HOMHOListPolicy() = default;
    virtual ~HOMHOListPolicy();

private:
    ui::UIWidget* FindNumbered(ui::UIWidget* panel, int32_t kind, const std::string& first, const std::string& second,
                               const char* numbered);
};

} // namespace hom
