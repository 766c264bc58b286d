/*
 * Ties a widget's children to a private auto-arrange rule. Loading the widget, or adding or
 * removing a child afterwards, defines the rule anew; a child's visibility change only places the
 * children again. Saving puts them back at their homes for the time of writing.
 */
#include "engine/ui/widgets/ui_autoarrange_widget.h"

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/widgets/ui_auto_arrange.h"

namespace ui {

namespace {

// Every instance arranges under a rule of its own.
int32_t g_autoArrangeCount = 0;

} // namespace

UIAutoarrangeWidget::UIAutoarrangeWidget(UIWidget* parent, const std::string& name)
    : UIWidget(parent, name), ruleName(std::to_string(g_autoArrangeCount++))
{
    kind = kKind;
}

bool UIAutoarrangeWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    // Both settings must be read before Rebuild, which passes them to Define.
    alignMethod = UIAutoArrange::MethodFromName(script::GetString(table, "AlignMethod", "expand"));
    alignType = UIAutoArrange::TypeFromName(script::GetString(table, "AlignType", "vert"));
    Rebuild();
    return true;
}

void UIAutoarrangeWidget::Save(script::WriteLua& writer)
{
    UIAutoArrange& arrange = UIAutoArrange::Get();
    arrange.RestoreHomes(ruleName);
    UIWidget::Save(writer);
    // Undoes RestoreHomes, so saving leaves the arranged positions on screen.
    arrange.Arrange(ruleName);
}

bool UIAutoarrangeWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteString("AlignMethod", UIAutoArrange::MethodName(alignMethod));
    writer.WriteString("AlignType", UIAutoArrange::TypeName(alignType));
    return true;
}

// While a layout loads, the children arrive before the widget's own keys:
// Load builds the rule once they are read.
void UIAutoarrangeWidget::OnChildAdded(UIWidget*)
{
    if (!loading)
        Rebuild();
}

void UIAutoarrangeWidget::OnChildRemoved()
{
    if (!loading)
        Rebuild();
}

void UIAutoarrangeWidget::Rebuild()
{
    UIAutoArrange& arrange = UIAutoArrange::Get();
    // Define discards the old homes, so the children are registered at their present local
    // positions.
    arrange.Define(ruleName, alignMethod, alignType);
    VisitChildren(false, [&](UIWidget* child) {
        arrange.AddWidget(ruleName, child, false);
        return false;
    });
    // The children were added without building, so order, span and gaps are computed once here,
    // before Arrange uses them. Without children both calls do nothing.
    arrange.Rebuild(ruleName);
    arrange.Arrange(ruleName);
}

void UIAutoarrangeWidget::OnChildVisibility(UIWidget*)
{
    UIAutoArrange::Get().Arrange(ruleName);
    const bool anyShown = VisitChildren(false, [](UIWidget* child) { return child->IsVisible(); });
    // Works both ways: the widget shows itself again when a child does.
    SetVisible(anyShown);
}

} // namespace ui
