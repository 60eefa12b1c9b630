#pragma once
// A full-screen overlay whose level runs from 0 to 1: fading in adds 0.1 a frame, fading out takes
// 0.03 a frame; while fading it is drawn in front and its graphic's alpha follows the level.
#include "game/framework/base_behaviour.h"

class ScreenFadeOverlay : public BaseBehaviour {
public:
    static constexpr float kFadeInStep = 0.1f;
    static constexpr float kFadeOutStep = 0.03f;
    static constexpr int kFrontSiblingIndex = 99;

    void StartFadeIn();
    void StartFadeOut();
    float level() const { return level_; }
    bool fading() const { return direction_ != 0; }

protected:
    void Update() override;

private:
    float level_ = 0.0f;
    int direction_ = 0;  // 1 in, -1 out, 0 still
};
