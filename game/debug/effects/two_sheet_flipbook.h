#pragma once
// A sprite-sheet flipbook on a renderer's material: it plays the first sheet once, then switches to
// the second material and sheet and plays that one's own frame count once.
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

class TwoSheetFlipbook : public platform::Behaviour {
public:
    int firstRows = 4;
    int firstColumns = 4;
    int secondRows = 4;
    int secondColumns = 4;
    float framesPerSecond = 20.0f;
    bool driveSecondTexture = false;
    platform::Ref<platform::Material> secondMaterial;

    bool onSecondSheet() const { return secondSheet_; }
    int playedCount() const { return played_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { running_ = false; }

private:
    platform::Routine Play();
    void SetUpSheet(int rows, int columns);
    void Show();
    platform::Ref<platform::Material> Material() const;

    float period_ = 0.05f;
    int frame_ = 0;
    int frameCount_ = 0;
    int played_ = 0;
    bool running_ = false;
    bool secondSheet_ = false;
};
