#pragma once
// The guide's picture popup: one picture of an image set at a time, its
// name in "title", the picture in "image" and its caption in "caption";
// "next_btn" and "prev_btn" browse the set without wrapping and "exit_btn"
// closes the popup at once. Shown with "set" or "set[index]".
#include <cstdint>
#include <string>

#include "engine/guide/guide_ui.h"

namespace guide {

struct GuideImageSet;

class GuideUIPopup : public GuideUI {
public:
    GuideUIPopup(GuideManager* manager, ui::UIWidget* panel);

    std::string GetKind() const override { return "popup"; }
    void Init() override;
    // The index is kept within the set.
    void Refresh() override;
    void Back() override;
    void Forward() override;
    void RequestClose() override;
    bool Fill(const std::string& argument) override;
    void Reset() override;

    virtual void OnNextClicked(int32_t event, ui::UIWidget* sender);
    virtual void OnPrevClicked(int32_t event, ui::UIWidget* sender);

    GuideImageSet* GetImageSet() const { return set_; }
    int32_t GetIndex() const { return index_; }

private:
    GuideImageSet* set_ = nullptr;
    int32_t index_ = 0;
    ui::UIWidget* title_ = nullptr;
    ui::UIWidget* image_ = nullptr;
    ui::UIWidget* caption_ = nullptr;
    ui::UIWidget* nextButton_ = nullptr;
    ui::UIWidget* prevButton_ = nullptr;
};

} // namespace guide
