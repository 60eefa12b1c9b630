#pragma once
// The fixed texts of the visual components.

namespace visual_names {

// The texture whose offset the ribbon mesh scrolls.
inline constexpr const char* kRibbonTexture = "_MainTex";
// The layer the particle spawner puts its instances and their renderers on.
inline constexpr const char* kParticleLayer = "TransparentFX";
// What the demo state writes as the machine enters and leaves it.
inline constexpr const char* kDemoStateEntered = "DemoLogState entered";
inline constexpr const char* kDemoStateLeft = "DemoLogState left";

// The input axes the simple character mover reads.
inline constexpr const char* kHorizontalAxis = "Horizontal";
inline constexpr const char* kVerticalAxis = "Vertical";
inline constexpr const char* kNoCharacterController = "SimpleCharacterMover: no character controller on {0}";

}  // namespace visual_names
