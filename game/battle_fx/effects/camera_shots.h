#pragma once
// The battle camera's shot components, on the camera registered as mode behaviour 3: a shot framing two
// objects, one following a fighter's object, and one played from a settings object. Beginning a shot
// disables the normal battle presentation (mode behaviour 4, looked up once) and marks the shot active.
#include "game/framework/base_behaviour.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class CameraShotBase : public BaseBehaviour {
public:
    static constexpr int kPresentationKind = 4;

    bool get_Active() const { return active_; }

protected:
    void BeginShot();

private:
    platform::Ref<platform::Behaviour> presentation_;
    bool presentationLookedUp_ = false;
    bool active_ = false;
};

class PairCameraShot : public CameraShotBase {
public:
    void Set(const platform::Ref<platform::GameObject>& first, const platform::Ref<platform::GameObject>& second);
    void Begin() { BeginShot(); }
    const platform::Ref<platform::GameObject>& get_First() const { return first_; }
    const platform::Ref<platform::GameObject>& get_Second() const { return second_; }

private:
    platform::Ref<platform::GameObject> first_;
    platform::Ref<platform::GameObject> second_;
};

class FighterCameraShot : public CameraShotBase {
public:
    void SetTarget(const platform::Ref<platform::GameObject>& target) { target_ = target; }
    void Begin(int player);
    const platform::Ref<platform::GameObject>& get_Target() const { return target_; }
    int get_Player() const { return player_; }

private:
    platform::Ref<platform::GameObject> target_;
    int player_ = 0;
};

class ConfiguredCameraShot : public CameraShotBase {
public:
    void SetSettings(const platform::Ref<platform::Object>& settings) { settings_ = settings; }
    void SetOption(bool option) { option_ = option; }
    void Begin(int player, int secondPlayer);
    void BeginAlternate(int player, int secondPlayer);
    const platform::Ref<platform::Object>& get_Settings() const { return settings_; }
    bool get_Option() const { return option_; }
    bool get_Alternate() const { return alternate_; }
    int get_Player() const { return player_; }
    int get_SecondPlayer() const { return secondPlayer_; }

private:
    platform::Ref<platform::Object> settings_;
    bool option_ = false;
    bool alternate_ = false;
    int player_ = 0;
    int secondPlayer_ = 0;
};
