#pragma once
// The widget that holds the companion by the hint button: it owns the
// creature, stands it on the widget's bottom centre, plays its moods as the
// play-screen display decides and keeps the companion's record name in the
// profile's text data (set "elsinpet", key "type"; "none" or no entry: no
// companion). One widget lives at a time; it is the one Get answers.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/ui_widget.h"

namespace pet {
class Pet;
}

class WyrElsinWidget : public ui::UIWidget {
public:
    static constexpr const char* kWidgetName = "_ELSIN_WIDGET";
    static constexpr const char* kSaveSet = "elsinpet";
    static constexpr const char* kSaveKey = "type";
    static constexpr const char* kNone = "none";
    enum Mood : int32_t { kIdle = 0, kInactive = 1, kCasting = 2 };

    // The widget alive, or null.
    static WyrElsinWidget* Get();

    explicit WyrElsinWidget(ui::UIWidget* parent = nullptr, const std::string& name = kWidgetName);
    ~WyrElsinWidget() override;

    bool Tick(float dt) override;
    bool Render(bool force) override;
    // The widget's rectangle, or the companion's body.
    bool ContainsPoint(const math::Vec2& point) override;

    // Replaces the companion with one of the record name ("none": none)
    // and stores the name in the profile, also when no record has it.
    void SetKind(const std::string& recordName);
    // Keeps the record name in the current profile without a widget; the
    // next LoadFromSave shows it.
    static void StoreKind(const std::string& recordName);
    // The profile's stored companion, with the display's enabled flag.
    void LoadFromSave(bool enabled);
    void SetMood(int32_t mood);
    // Starts the named action; tracking decides whether the head then
    // follows the pointer.
    void PlayAction(const std::string& name, bool tracking);

    pet::Pet* GetPet() const { return companion_.get(); }
    int32_t GetMood() const { return mood_; }
    bool IsEnabled() const { return enabled_; }
    float GetPetScale() const { return scale_; }
    // Set by the display every frame: while the game's time stands, so
    // does the companion's.
    bool frozen = false;

private:
    static bool OnAnimationEnd(std::string actionName, void* self);
    void StartAction(const std::string& name);

    std::unique_ptr<pet::Pet> companion_;
    int32_t mood_ = kIdle;
    float scale_ = 1.0f;
    bool enabled_ = true;
};
