#pragma once
// A one-line field that shows the chosen option and, when its drop button
// is released on, opens the list of options below itself. Choosing an
// option closes the list, shows the option in the field and fires
// selected. While the list is open the drop-down is registered with the
// UI manager, which sends it the pointer events inside it and closes the
// list on a press elsewhere.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/lists/popup_list.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIDropDown : public UIWidget, public PopupList {
public:
    static constexpr int32_t kButtonSprite = 5;
    static constexpr int32_t kListSprite = 6;

    explicit UIDropDown(UIWidget* parent = nullptr, const std::string& name = "");
    ~UIDropDown() override;

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    bool Tick(float dt) override;
    // The field, the drop button, and while open the list.
    bool Render(bool force) override;
    // Chooses an option, or opens or closes the list.
    bool OnRelease(const math::Vec2& pos, int32_t button) override;
    // Held buttons over the field or the open list stop here.
    bool OnButtonHeld(const math::Vec2& pos, int32_t button) override;
    // The field; while open, the field and the list below it.
    bool ContainsPoint(const math::Vec2& point) override;
    void SetLocalPos(const math::Vec2& localPos) override;
    bool HasBackground() const override;
    // Nothing while the field covers its own text.
    void SetText(const std::string& utf8) override;
    void SetTextW(const std::u16string& value) override;
    void Relocalise() override;
    UIWidget* Clone() override;
    void ApplyFont() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // PopupList
    bool IsListOpen() const override { return open; }
    void CloseList() override { open = false; }

    // Appends an option (a text key shows its translation); the first
    // option of a drop-down without a choice becomes the chosen one,
    // without an event.
    void AddOption(const std::string& utf8);
    int32_t OptionCount() const { return static_cast<int32_t>(options.size()); }
    // The option's text as it was set; empty out of range.
    std::u16string GetOptionText(int32_t index) const;
    // Chooses the option as the player does: shown, selected fired.
    void Choose(int32_t index);

    struct Option {
        std::unique_ptr<UIText> text;
        math::Vec2 drawnAt; // where the list last drew it
    };
    std::vector<Option> options;
    bool open = false;
    int32_t selected = -1; // -1: none chosen
    math::Vec2 buttonPos;
    math::Vec2 buttonSize;
    bool coversCompletely = false; // no text of its own; the whole strip toggles
    bool linkedSize = true;        // the images take the widget's uv; the button is as high as the field

private:
    // Opens (registering with the manager and coming to the front) or closes.
    void Toggle();
    // Loads an image into a sprite with the uv that linkedSize asks for.
    void LoadImage(int32_t index, const std::string& imageName);
    // The drop button at the field's right end.
    void PlaceButton();
};

} // namespace ui
