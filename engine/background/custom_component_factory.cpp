/*
 * Keeps the creatable element kinds in one shared table. Get fills in the engine's own kinds
 * before it first returns, so no caller can look up a name too early. A kind may start without a
 * brush and gain it through SetBrush, which has to happen before RegisterBrushes to count.
 */
#include "engine/background/custom_component_factory.h"

#include "engine/background/bg_drop_fx.h"
#include "engine/background/bg_element.h"

namespace background {

CustomComponentFactory& CustomComponentFactory::Get()
{
    static CustomComponentFactory factory;
    // The initialiser runs once. It registers on the local factory because calling Get from in
    // here would enter the same initialiser again.
    static const bool filled = [] {
        factory.Register(BGDropFX::kTypeName, &BGDropFX::Create, BGDropFX::kEditorKey, nullptr);
        return true;
    }();
    (void)filled;
    return factory;
}

void CustomComponentFactory::Register(const std::string& name, CreateFunction create, int32_t key, BrushMaker brush)
{
    if (records_.Has(name))
        return;
    auto* record = new CreateComponentData{name, key, create, brush};
    records_.Add(name, record);
}

void CustomComponentFactory::SetBrush(const std::string& name, BrushMaker brush)
{
    if (CreateComponentData* record = records_.Find(name))
        record->brush = brush;
}

std::unique_ptr<BGElement> CustomComponentFactory::Create(const std::string& name, BGScene* scene) const
{
    const CreateComponentData* record = records_.Find(name);
    if (!record || !record->create)
        return nullptr;
    std::unique_ptr<BGElement> element = record->create(scene);
    if (element) {
        // Stamped here so that create functions need not do it. The name is the record's spelling:
        // asking for "vfxdrop" gives an element named "VFXDrop".
        element->kind = kRegistered;
        element->typeName = record->name;
    }
    return element;
}

void CustomComponentFactory::RegisterBrushes(BGEditor& editor) const
{
    for (const auto entry : records_)
        if (entry.value->brush)
            editor.RegisterBrush(entry.value->name, entry.value->key, entry.value->brush);
}

} // namespace background
