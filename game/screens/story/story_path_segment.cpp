/*
 * Draws one link of the map from the states of the node views at its ends. Refresh runs two steps
 * in order: UpdateSegmentState derives SegmentState, then ApplyLook turns it into material, scroll
 * speed and width and rebuilds the ribbon. The views' states are read as they stand, so they have
 * to be updated before the segment is refreshed.
 */
#include "game/screens/story/story_path_segment.h"

#include "game/data/story_node.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "game/screens/story/story_node_view.h"
#include "platform/render/renderer.h"

StoryNodeView* StoryPathSegment::get_FromView() const { return dynamic_cast<StoryNodeView*>(Source.get()); }
StoryNodeView* StoryPathSegment::get_ToView() const { return dynamic_cast<StoryNodeView*>(Target.get()); }
void StoryPathSegment::set_FromView(StoryNodeView* view) { Source = platform::Ref<ListGroupItemView>(view); }
void StoryPathSegment::set_ToView(StoryNodeView* view) { Target = platform::Ref<ListGroupItemView>(view); }

void StoryPathSegment::Refresh(const ChapterMapView* map) {
    (void)map;
    UpdateSegmentState();
    ApplyLook();
}

void StoryPathSegment::UpdateSegmentState() {
    const StoryNodeView* from = get_FromView();
    const StoryNodeView* to = get_ToView();
    // An end that is unset or not a story node view comes back null, and the segment keeps its
    // state.
    if (!from || !to) return;
    if (from->get_State() == StoryNodeView::kCompleted) {
        switch (to->get_State()) {
            case StoryNodeView::kAvailable:
                SegmentState = 1;
                break;
            case StoryNodeView::kBypassed:
                SegmentState = 3;
                break;
            case StoryNodeView::kCompleted:
                SegmentState = 2;
                break;
            default:
                break;  // a locked end keeps the segment as it was
        }
        return;
    }
    // The start is not completed, so the state of the far end no longer counts; only both nodes
    // being on the path gives 4.
    const StoryNode* fromNode = from->GetStoryNode();
    const StoryNode* toNode = to->GetStoryNode();
    SegmentState = fromNode && toNode && fromNode->get_IsOnPath() && toNode->get_IsOnPath() ? 4 : 0;
}

// The material index is not the segment state: state 2 takes material 4 and state 4 takes material
// 3. Every index returned here must stay below kMaterialCount, because ApplyLook uses it on
// Materials unchecked.
StoryPathSegment::Look StoryPathSegment::LookFor(int segmentState) const {
    switch (segmentState) {
        case 0:
            return {2, NormalScrollSpeed, NormalWidth};
        case 1:
            return {1, ActiveScrollSpeed, ActiveWidth};
        case 2:
            return {4, NormalScrollSpeed, NormalWidth};
        case 3:
            return {2, NormalScrollSpeed, NormalWidth};
        case 4:
            return {3, ServerPathScrollSpeed, ServerPathWidth};
        default:
            return {0, NormalScrollSpeed, NormalWidth};
    }
}

void StoryPathSegment::ApplyLook() {
    applied_ = LookFor(SegmentState);
    if (!Ribbon) Ribbon = GetComponent<ProceduralMeshBuilder>();
    if (!Ribbon) return;
    Ribbon->scrollSpeed = applied_.scrollSpeed;
    if (const platform::Ref<platform::Renderer> renderer = Ribbon->get_Renderer()) {
        renderer->setSharedMaterial(Materials[static_cast<std::size_t>(applied_.material)]);
        // The builder scrolls its own copy of the material: a new one after the change.
        Ribbon->set_Renderer(renderer);
    }
    Ribbon->width = applied_.width;
    // Comes last, so the mesh is rebuilt with the new width.
    Ribbon->Rebuild();
}
