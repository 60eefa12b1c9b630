#pragma once
// The scene's character lighting: the direction, colour, two parameters and optional texture the
// fighters' shaders read through their receivers. While following the camera, the direction is
// authored against a reference view and turned every frame by how the camera looks away from it,
// so the fighters stay lit from the same screen side.
#include <map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/texture_2d.h"

namespace platform {
class TypeRegistry;
}

class CharacterLightingReceiver;

class CharacterLightingSettings : public platform::Behaviour {
public:
    // Euler angles (degrees) of the view the direction is authored against.
    static constexpr platform::Vector3 kReferenceView{-5.0f, 180.0f, 0.0f};

    platform::Vector3 lightDirection{};
    platform::Color lightColor{};
    float lightParamA = 0.0f;
    float lightParamB = 0.0f;
    platform::Ref<platform::Texture2D> lightTexture;
    bool followCamera = false;
    platform::Vector3 overrideDirection{};
    bool useOverrideDirection = false;
    platform::Vector3 baseDirection{};

    void CollectReceivers();
    void ApplyToReceivers();
    // Keeps the first receiver registered for a player.
    void RegisterReceiver(int player, const platform::Ref<CharacterLightingReceiver>& receiver);
    platform::Ref<CharacterLightingReceiver> RegisteredReceiver(int player) const;
    void SetDirection(float x, float y, float z);
    void SetDirection(const platform::Vector3& direction) { SetDirection(direction.x, direction.y, direction.z); }
    void SetFollowCamera(bool follow);
    void UpdateFollowedDirection();
    bool receiversCollected() const { return collected_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override { baseDirection = lightDirection; }
    void Update() override { UpdateFollowedDirection(); }

private:
    std::vector<platform::Ref<CharacterLightingReceiver>> receivers_;
    bool collected_ = false;
    std::map<int, platform::Ref<CharacterLightingReceiver>> receiversByPlayer_;
    platform::Ref<platform::GameObject> cameraObject_;
};
