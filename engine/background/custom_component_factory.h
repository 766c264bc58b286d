#pragma once
// The registry of background element kinds from outside the built-in ones,
// by name (ignoring case): each record makes its element for a scene and
// may bring an editor brush under a key. Elements it makes carry kind 11
// and the record's name as their type name. Built at first use, with the
// engine's own extra kinds (the drops, "VFXDrop", on the key 7).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/background/bg_editor.h"
#include "engine/num/named_set.h"

namespace background {

class BGElement;
class BGScene;

class CustomComponentFactory {
public:
    using CreateFunction = std::unique_ptr<BGElement> (*)(BGScene* scene);

    struct CreateComponentData {
        std::string name;
        int32_t key = 0; // the editor key that selects its brush
        CreateFunction create = nullptr;
        BrushMaker brush = nullptr;
    };

    static CustomComponentFactory& Get();

    // Nothing when the name is registered already.
    void Register(const std::string& name, CreateFunction create, int32_t key, BrushMaker brush);
    // Null without a record of the name or its create function.
    std::unique_ptr<BGElement> Create(const std::string& name, BGScene* scene) const;
    // The editor layer brings the brush of a kind registered without one;
    // nothing for an unknown name.
    void SetBrush(const std::string& name, BrushMaker brush);
    // Every record with a brush registers it in the editor.
    void RegisterBrushes(BGEditor& editor) const;
    // Forgets a record (tests that registered one).
    void Unregister(const std::string& name) { records_.Remove(name, true); }

private:
    CustomComponentFactory() = default;

    num::NamedSet<CreateComponentData*> records_{true, true, false};
};

} // namespace background
