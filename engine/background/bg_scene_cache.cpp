/*
 * Hands out scenes by name and takes them back, with a record for each name holding its idle ones.
 * Acquire makes the record on the first request and loads the file only when no idle scene is
 * left; Release finds the record again by the scene's path. RefreshImages, Flush and Clear reach
 * idle scenes, not those handed out.
 */
#include "engine/background/bg_scene_cache.h"

namespace background {

BGSceneCache& BGSceneCache::Get()
{
    static BGSceneCache cache;
    return cache;
}

std::unique_ptr<BGScene> BGSceneCache::Acquire(const std::string& name)
{
    if (name.empty())
        return nullptr;
    SCENE_CACHE* record = records_.Find(name);
    if (!record) {
        record = new SCENE_CACHE{name, {}, true};
        records_.Add(name, record);
    }
    if (!record->loadable)
        return nullptr;
    if (!record->idle.empty()) {
        std::unique_ptr<BGScene> scene = std::move(record->idle.front());
        record->idle.erase(record->idle.begin());
        return scene;
    }
    auto scene = std::make_unique<BGScene>();
    // The result is stored in the record, so after a failure the next Acquire stops at the
    // loadable check.
    record->loadable = scene->Load(name);
    return record->loadable ? std::move(scene) : nullptr;
}

void BGSceneCache::Release(std::unique_ptr<BGScene> scene)
{
    if (!scene)
        return;
    SCENE_CACHE* record = records_.Find(scene->GetPath());
    if (!record || !record->loadable)
        return;
    scene->Rewind();
    record->idle.push_back(std::move(scene));
}

void BGSceneCache::RefreshImages(const std::string& name)
{
    for (const auto entry : records_)
        if (name.empty() || entry.value == records_.Find(name))
            for (const std::unique_ptr<BGScene>& scene : entry.value->idle)
                scene->ReloadImages();
}

void BGSceneCache::Flush(const std::string& name)
{
    if (SCENE_CACHE* record = records_.Find(name))
        record->idle.clear();
}

// A scene still handed out finds no record at Release afterwards and is deleted, unless its name
// was acquired again.
void BGSceneCache::Clear() { records_.Clear(); }

} // namespace background
