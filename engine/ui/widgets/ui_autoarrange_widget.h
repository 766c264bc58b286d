#pragma once
// The widget kind "autoarrange": its children form an auto-arrange rule of
// its own (named by a running count of such widgets) that is built again
// whenever a child is added or removed, and arranged again whenever a
// child is shown or hidden. The widget hides itself while every child is
// hidden.
#include <cstdint>
#include <string>

#include "engine/ui/ui_widget.h"

namespace ui {

class UIAutoarrangeWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 26;

    explicit UIAutoarrangeWidget(UIWidget* parent = nullptr, const std::string& name = "");

    // The base keys, then "AlignMethod" and "AlignType" by name; then the
    // rule is built and arranged.
    bool Load(const luaplus::Value& table) override;
    void OnChildAdded(UIWidget* child) override;
    void OnChildRemoved() override;
    // The children are written where they were registered, not where the
    // rule placed them: loading the layout again arranges them the same.
    void Save(script::WriteLua& writer) override;
    bool WriteProperties(script::WriteLua& writer) override;
    void OnChildVisibility(UIWidget* child) override;

    // The rule again from the children in child order, then arranged.
    void Rebuild();

    int32_t alignMethod = 0;
    int32_t alignType = 0;
    std::string ruleName;
};

} // namespace ui
