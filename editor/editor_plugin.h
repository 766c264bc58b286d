#pragma once
// A sub-editor that an editor hosts and starts by name (EditorPluginFactory):
// a whole editor over the host's edited object, driven by its host, which
// asks it whether it blocks the host's frame and drawing, takes the input,
// or does the saving and loading itself. It sets closeRequested to ask the
// host to end it. Main thread only.
#include "editor/editor_main.h"

namespace editor {

class EditorPlugin : public EditorMain {
public:
    EditorPlugin(EditorMain* host, GameBase* edited, const std::string& autosavePrefix = "")
        : EditorMain(edited, autosavePrefix), host_(host)
    {
    }

    virtual bool BlocksHostTick() const { return false; }
    virtual bool BlocksHostRender() const { return false; }
    virtual bool ConsumesInput() const { return true; }
    virtual bool OwnsSaveLoad() const { return false; }
    virtual bool IgnoresMouse() const { return false; }
    virtual bool IgnoresKeys() const { return false; }
    // Once, when the host makes it its plugin.
    virtual void OnStart() {}

    EditorMain* GetHost() const { return host_; }

    bool closeRequested = false;

private:
    EditorMain* host_; // not owned
};

} // namespace editor
