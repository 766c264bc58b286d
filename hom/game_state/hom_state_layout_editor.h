#pragma once
// The layout editor open over the hidden-object game state: a layout of the
// room read from its layout file, with the layout's editor open on it. It
// takes every input event, draws the room under the interface and the
// layout with its editor over it, and closes with the room.
#include <string>

#include "hom/sys_opt/game_state_services.h"
#include "hom/rooms/hom_layout.h"

namespace hom {

class HOMRoom;

class HOMStateLayoutEditor : public StateEditor {
public:
    // A missing layout file gives an empty layout to start from.
    HOMStateLayoutEditor(HOMRoom* room, const std::string& layoutName);

    void Input(const StateInput& event) override;
    void Tick(float dt) override;
    // The layout loses its editor when its room goes.
    bool IsOpen() const override { return layout_.editor != nullptr; }
    std::string LayoutName() const override { return name_; }
    void RenderUnderUI() override;
    void RenderOverUI() override;

    HOMLayout& Layout() { return layout_; }

private:
    // Where the room was drawn last: the layout is drawn and edited there.
    math::Vec2 View() const;

    std::string name_;
    HOMLayout layout_;
};

} // namespace hom
