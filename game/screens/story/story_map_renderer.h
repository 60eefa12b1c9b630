#pragma once
// What a chapter map asks of the renderer that places its node views in the scene and draws the paths
// between them. The renderer is a component of the map's renderer prefab.
#include <vector>

#include "platform/core/object.h"

class ChapterMapView;
class StoryNodeView;
class StoryPathSegment;

class IStoryMapRenderer {
public:
    virtual ~IStoryMapRenderer() = default;

    virtual void SetOwner(ChapterMapView* owner) = 0;
    virtual void SetInput(bool enabled) = 0;
    virtual void PlaceNode(StoryNodeView& node) = 0;
    virtual void PlacePath(StoryPathSegment& segment) = 0;
    // Binds every node view's opponent, then resets the node trees from their roots.
    virtual void ComputeBounds() = 0;
    // Destroys the node objects the renderer made.
    virtual void ClearMap() = 0;
    // Centres on the average position of the views.
    virtual void FocusOnCentre(const std::vector<platform::Ref<StoryNodeView>>& views) = 0;
};
