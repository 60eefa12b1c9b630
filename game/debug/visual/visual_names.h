#pragma once
// The fixed texts of the visual components.

namespace visual_names {

// The texture whose offset the ribbon mesh scrolls.
inline constexpr const char* kRibbonTexture = "_MainTex";
// The layer the spawned particle effects draw on.
inline constexpr const char* kParticleLayer = "TransparentFX";
// What the demo state writes as the machine enters and leaves it.
inline constexpr const char* kDemoStateEntered = "DemoLogState entered";
inline constexpr const char* kDemoStateLeft = "DemoLogState left";

}  // namespace visual_names
