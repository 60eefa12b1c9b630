#pragma once
// The path between two node views of a chapter map: a ribbon whose material, width and texture scroll
// follow the states of its two ends. The node map's link views are its kind: from is the link's source,
// to its target.
#include <array>

#include "game/ui/node_link_view.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

class ChapterMapView;
class ProceduralMeshBuilder;
class StoryNodeView;

class StoryPathSegment : public NodeLinkView {
public:
    static constexpr int kMaterialCount = 5;

    // What the ribbon is drawn with.
    struct Look {
        int material = 0;
        float scrollSpeed = 0.0f;
        float width = 0.0f;
        bool operator==(const Look&) const = default;
    };

    int SegmentState = 0;
    float ActiveScrollSpeed = -5.0f;
    float ActiveWidth = 27.0f;
    float NormalScrollSpeed = -0.5f;
    float NormalWidth = 22.0f;
    float ServerPathScrollSpeed = -1.0f;
    float ServerPathWidth = 10.0f;
    std::array<platform::Ref<platform::Material>, kMaterialCount> Materials;
    // The mesh builder that draws the segment (the one on the segment's object when unset): the look
    // sets its scroll speed, its renderer's material and its width, then rebuilds it.
    platform::Ref<ProceduralMeshBuilder> Ribbon;

    StoryNodeView* get_FromView() const;
    StoryNodeView* get_ToView() const;
    void set_FromView(StoryNodeView* view);
    void set_ToView(StoryNodeView* view);

    // The segment state from both ends, then the look.
    void Refresh(const ChapterMapView* map);
    void UpdateSegmentState();
    Look LookFor(int segmentState) const;
    void ApplyLook();
    const Look& get_AppliedLook() const { return applied_; }

private:
    Look applied_;
};
