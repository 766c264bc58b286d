#pragma once
// The background scenes of room items by file name, kept for reuse: a
// scene given back is rewound and handed out again (oldest first) instead
// of reading its file anew, and a file that failed to load is not tried
// again until Clear. Scenes handed out belong to their user until given
// back. Built at first use; main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/background/bg_scene.h"
#include "engine/num/named_set.h"

namespace background {

class BGSceneCache {
public:
    struct SCENE_CACHE {
        std::string name;
        std::vector<std::unique_ptr<BGScene>> idle; // oldest first
        bool loadable = true;
    };

    static BGSceneCache& Get();

    // Null for an empty name or a file that cannot be (or could not be) loaded.
    std::unique_ptr<BGScene> Acquire(const std::string& name);
    // Kept for reuse when its file's record is loadable; deleted otherwise.
    void Release(std::unique_ptr<BGScene> scene);
    // The idle scenes of one file (of every file for an empty name) resolve
    // their images again.
    void RefreshImages(const std::string& name);
    // Deletes the idle scenes of one file; its record stays.
    void Flush(const std::string& name);
    // Deletes every idle scene and every record.
    void Clear();

    const SCENE_CACHE* Find(const std::string& name) const { return records_.Find(name); }

private:
    BGSceneCache() = default;

    num::NamedSet<SCENE_CACHE*> records_{true, true, false};
};

} // namespace background
