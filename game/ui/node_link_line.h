#pragma once

// The line part of a link view of the node map: it draws with the map's camera and scene reference.

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

class NodeLinkLine : public BaseBehaviour {
public:
    platform::Ref<platform::Camera> Camera;
    platform::Ref<platform::Object> SceneReference;
};
