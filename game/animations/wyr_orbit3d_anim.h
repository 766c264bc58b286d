#pragma once
// The carousel ("orbit3d"): the minigame's items circle a common centre as
// if seen from the side, larger and in front when near, smaller and behind
// when far; the item under the pointer slows down. Items fly out of the
// centre at the start. The settings come from the parameter text, as
// "MinScale[0.6],Dir[0]": scales, speeds (turns per GlobalTime seconds),
// the fly-out time, the hovered item's speed factor and the direction (1
// one way, -1 the other, 0 drawn per item). Main thread only.
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_itemanim.h"

class WyrOrbit3DAnim : public hom::HOMMinigameItemAnim {
public:
    static constexpr const char* kKey = "orbit3d";

    struct Settings {
        float minScale = 0.75f;
        float maxScale = 1.25f;
        float minSpeed = 0.05f;
        float maxSpeed = 0.1f;
        float globalTime = 1.0f;
        float startTime = 1.0f;
        float hoverRate = 0.25f;
        int32_t dir = 1;
    };
    struct Orbit {
        hom::HOMItem* item = nullptr;
        math::Counter start;
        math::Counter orbit;
        math::Vec2 point{0.0f, 0.0f};
        math::Vec2 firstPos{0.0f, 0.0f};
        math::Vec2 size{0.0f, 0.0f};
        int32_t layer = 0;
        int32_t firstLayer = 0;
        float scale = 1.0f;
        float firstScale = 1.0f;
        float radius = 0.0f;
        float speed = 0.0f;
        bool direction = true;
        bool waiting = false;
        // Hidden by the carousel until the layout.
        bool hiddenForLayout = false;
    };

    // Puts the key in the item-animation factory, over any earlier entry.
    static void Register();

    using HOMMinigameItemAnim::HOMMinigameItemAnim;
    ~WyrOrbit3DAnim() override;

    void Start() override;
    void Stop() override;
    bool IsBusy() override;
    bool IsAnimatingItem(hom::HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    bool OnReveal(hom::HOMItem* item, int32_t value) override;
    bool OnRemove(hom::HOMItem* item, int32_t value) override;
    void ForgetItem(hom::HOMItem* item, int32_t value) override;
    bool WantsAllItems() override { return true; }
    void RestoreItems(std::vector<hom::HOMItem*>& items) override;

    // The settings of the parameter text, clamped; what cannot be read is
    // logged with the minigame's name and keeps its default.
    void ReadSettings();
    void AddItem(hom::HOMItem* item);
    // Puts the item back where it stood before the carousel took it.
    void RemoveItem(hom::HOMItem* item, bool restore);
    Orbit* Find(const hom::HOMItem* item);

    Settings settings;
    math::Vec2 centre{0.5f, 0.5f};
    int32_t lowestLayer = 0;
    int32_t highestLayer = 0;
    float radius = 0.5f;
    bool layoutPending = false;
    std::vector<std::unique_ptr<Orbit>> orbits;

private:
    void LayOut();
    // False when the entry was skipped.
    bool Turn(Orbit& orbit, float dt, const hom::HOMItem* hovered);
};
