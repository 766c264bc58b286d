#pragma once
// The plugin kinds by name: each kind registers a creation function taking
// the host editor and the edited object; EditorMain::StartPlugin asks it.
// Built on first use, destroyed at exit. Main thread only.
#include "engine/num/meta_factory.h"

namespace editor {

class EditorMain;
class EditorPlugin;
class GameBase;

class EditorPluginFactory : public num::MetaFactory2<EditorPlugin, EditorMain*, GameBase*> {
public:
    static EditorPluginFactory& Get()
    {
        static EditorPluginFactory factory;
        return factory;
    }
    static EditorPluginFactory& Instance() { return Get(); }
};

} // namespace editor
