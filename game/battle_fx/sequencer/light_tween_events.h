/*
 * Gives the four light events a common base that finds the light once at init and keeps it in
 * light_ for their later calls. Each derived event supplies the start values and the write of one
 * light property, and two of them also keep a saved value between trigger and stop.
 */
#pragma once

// Tweens of the owner's light: colour and intensity give back the value from before their trigger
// when stopped; range and spot angle go back to the tween's start value.

#include "game/battle_fx/sequencer/sequence_event.h"
#include "platform/render/light.h"

template <class T>
class LightTweenEvent : public SequenceEvent<T> {
public:
    platform::Light* GetLight() const { return light_.get(); }

protected:
    // Looks on the game object of the affected component. With no such component, or no light
    // beside it, light_ ends up empty and the derived events do nothing.
    void OnInit() override {
        platform::Component* owner = this->GetAffectedObject();
        light_ = owner ? owner->gameObject().template GetComponent<platform::Light>() : nullptr;
    }

    platform::Ref<platform::Light> light_;
};

class LightColorEvent : public LightTweenEvent<TweenColor> {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnStop() override;

private:
    // Filled by OnTrigger and written back by OnStop.
    platform::Color saved_{1.0f, 1.0f, 1.0f, 1.0f};
};

class LightIntensityEvent : public LightTweenEvent<TweenFloat> {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnStop() override;

private:
    float saved_ = 1.0f;
};

// Saves nothing, since it overrides neither OnTrigger nor OnStop.
class LightRangeEvent : public LightTweenEvent<TweenFloat> {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);
};

class LightSpotAngleEvent : public LightTweenEvent<TweenFloat> {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);
};
