#include "engine/ui/ui_layouts.h"

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs_path.h"

namespace ui {

UILayouts::UILayouts(UIWidget* hostWidget, const std::string& containerName, bool prefix)
    : host(hostWidget), container(hostWidget), prefixNames(prefix)
{
    if (host && !containerName.empty())
        if (UIWidget* found = host->FindChild(containerName))
            container = found;
}

bool UILayouts::Load(const std::string& name)
{
    if (!container)
        return false;
    const std::string path = util::MakePath(name, "ui/", ".ui");
    if (path.empty())
        return false;
    if (layouts.Has(vfs::GetBaseName(vfs::GetFileName(path))))
        return true;
    UIManager& manager = UIManager::Get();
    UIWidget* root = manager.LoadPanel(path);
    if (!root)
        return false;
    manager.RemovePanel(root, false);
    if (!container->AddChild(root)) {
        delete root;
        return false;
    }
    if (layouts.Has(root->GetName())) {
        // Another file of the same root name: the layout is there already.
        container->RemoveChild(root, true);
        return true;
    }
    auto* layout = new UILayoutInfo;
    layout->name = root->GetName();
    layout->root = root;
    layouts.Add(layout->name, layout);
    root->SetVisible(layouts.Count() == 1);
    return true;
}

void UILayouts::Show(const std::string& name, bool force)
{
    UILayoutInfo* layout = name.empty() ? nullptr : layouts.Find(name);
    if (!layout || (!force && layout == current))
        return;
    current = layout;
    for (const auto item : layouts)
        item.value->root->SetVisible(item.value == current);
}

UIWidget* UILayouts::FindWidget(const std::string& shortName)
{
    if (!current || current->missing.Has(shortName))
        return nullptr;
    if (UIWidget* known = current->found.Find(shortName))
        return known;
    const std::string fullName = prefixNames ? current->name + "_" + shortName : shortName;
    UIWidget* widget = current->root->FindChild(fullName);
    if (widget)
        current->found.Add(shortName, widget);
    else
        current->missing.Add(shortName, new InvalidLayoutW{shortName});
    return widget;
}

bool UILayouts::SetImage(const std::string& shortName, const std::string& image)
{
    UIWidget* widget = FindWidget(shortName);
    if (!widget)
        return false;
    widget->SetImage(UIWidget::kMouseNone, image);
    return true;
}

bool UILayouts::SetText(const std::string& shortName, const std::string& text)
{
    UIWidget* widget = FindWidget(shortName);
    if (!widget)
        return false;
    widget->SetText(text);
    return true;
}

} // namespace ui
