#pragma once

// The hidden, scene-surviving component whose update runs the asset-bundle manager's pump. There is
// one; a later AssetBundleLoader::Initialize reuses it.

#include "platform/core/behaviour.h"

class AssetBundleLoaderPump : public platform::Behaviour {
protected:
    void Update() override;
};
