/*
 * Lays out a hierarchy of rectangles from a root downwards. For each rectangle, Resolve first fits
 * it to its content, then measures and places the children its layout group manages, then descends
 * through ResolveBelow. Preferred supplies the measurements by recursing through nested groups, so
 * sizes are gathered from below while positions are handed down from above. Separately, settings
 * objects enter themselves in a shared set, which SettingsChanged compares with the values it saw
 * last.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// Built on first use, so it exists even for a holder constructed during static initialisation.
std::unordered_set<LayoutSettings*>& settingsHolders() {
    static std::unordered_set<LayoutSettings*> holders;
    return holders;
}

std::uint64_t updates = 0;

float Flag(bool on) {
    return on ? 1.0f : 0.0f;
}

// The child lists of the levels being laid out, one after another: a level appends its own, works on
// it by index (deeper levels append after it) and drops it when done. A pass reuses the storage of the
// last, so an unchanged hierarchy lays out without a heap request. Main thread only, as the UI is.
std::vector<RectTransform*>& childArena() {
    static std::vector<RectTransform*> arena;
    return arena;
}

// The children a layout places, appended to the arena, which drops them again when this goes.
class LayoutChildren {
public:
    // Starts where the arena ends now: if an outer level holds entries 0 to 2, this one begins at
    // 3.
    explicit LayoutChildren(const RectTransform& rect) : begin_(childArena().size()) {
        std::vector<RectTransform*>& arena = childArena();
        for (int i = 0; i < rect.childCount(); ++i) {
            auto* child = rect.GetChild(i).As<RectTransform>();
            // Children without a rectangle or switched off take no space and add no spacing.
            if (!child || !child->gameObject().activeSelf()) continue;
            const Ref<LayoutElement> element = child->gameObject().GetComponent<LayoutElement>();
            if (element && element->ignoreLayout) continue;
            arena.push_back(child);
        }
        end_ = arena.size();
    }
    // Cuts the arena back to this level's start, so instances must be destroyed in the reverse
    // order of their creation.
    ~LayoutChildren() { childArena().resize(begin_); }
    LayoutChildren(const LayoutChildren&) = delete;
    LayoutChildren& operator=(const LayoutChildren&) = delete;

    std::size_t size() const { return end_ - begin_; }
    bool empty() const { return end_ == begin_; }
    // Looks the entry up in the arena each time, because a deeper level may grow the vector and
    // move its storage.
    RectTransform& operator[](std::size_t i) const { return *childArena()[begin_ + i]; }

private:
    std::size_t begin_;
    std::size_t end_;
};

// Preferred extent along one axis (0 x, 1 y).
float Preferred(const RectTransform& rect, int axis) {
    // The first source that applies wins: the group's content, then a LayoutElement, then the
    // text, then the current size. A LayoutElement beside a group is therefore not asked for its
    // size.
    if (const Ref<LayoutGroup> group = rect.gameObject().GetComponent<LayoutGroup>()) {
        // True when `axis` is the one the group stacks on: y for a vertical group, x for a
        // horizontal one.
        const bool along = (axis == 1) == group->vertical();
        const float pad = axis == 0 ? group->padding.left + group->padding.right
                                    : group->padding.top + group->padding.bottom;
        float content = 0.0f;
        const LayoutChildren children(rect);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float size = Preferred(children[i], axis);
            // Sizes add up along the stacking axis and the largest counts across it: children of
            // 30 and 50 need 80 or 50.
            content = along ? content + size : std::max(content, size);
        }
        if (along && children.size() > 1) content += group->spacing * static_cast<float>(children.size() - 1);
        return pad + content;
    }
    if (const Ref<LayoutElement> element = rect.gameObject().GetComponent<LayoutElement>()) {
        const float value = axis == 0 ? element->preferredWidth : element->preferredHeight;
        // A negative preference means no answer, and the next source is tried; zero is a real
        // size.
        if (value >= 0.0f) return value;
    }
    if (const Ref<Text> text = rect.gameObject().GetComponent<Text>()) {
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    }
    return axis == 0 ? rect.rect().width : rect.rect().height;
}

// Solves for the size delta that yields `size` under the present anchors. A width of 300 with a
// delta of -20 means the anchors span 320, so a size of 100 needs a delta of -220.
void SetSize(RectTransform& rect, int axis, float size) {
    Vector2 delta = rect.sizeDelta();
    // Only a rectangle with equal anchors along the axis has its size in the size delta alone.
    const float stretched = axis == 0 ? rect.rect().width - delta.x : rect.rect().height - delta.y;
    (axis == 0 ? delta.x : delta.y) = size - stretched;
    rect.setSizeDelta(delta);
}

// Declared ahead because Resolve and ResolveBelow call each other.
void Resolve(RectTransform& rect);

// Every active rectangle below the transform is resolved: also those under an object without a
// rectangle (the UI root's camera holds the panels) and those their parent's group leaves out.
void ResolveBelow(const Transform& transform) {
    for (int i = 0; i < transform.childCount(); ++i) {
        Transform& child = transform.GetChild(i);
        // An inactive object is skipped together with everything under it.
        if (!child.gameObject().activeSelf()) continue;
        if (auto* rect = child.As<RectTransform>()) {
            Resolve(*rect);
        } else {
            ResolveBelow(child);
        }
    }
}

void Resolve(RectTransform& rect) {
    // Fitting comes first, because the group below divides up rect.rect(), which the fitter may
    // change.
    if (const Ref<ContentSizeFitter> fitter = rect.gameObject().GetComponent<ContentSizeFitter>()) {
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
            SetSize(rect, 0, Preferred(rect, 0));
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
            SetSize(rect, 1, Preferred(rect, 1));
    }
    if (const Ref<LayoutGroup> group = rect.gameObject().GetComponent<LayoutGroup>()) {
        // Lives only to the end of this block, so its arena entries are gone before ResolveBelow
        // descends.
        const LayoutChildren children(rect);
        const int along = group->vertical() ? 1 : 0;
        const Rect area = rect.rect();
        const float inner[2] = {area.width - group->padding.left - group->padding.right,
                                area.height - group->padding.top - group->padding.bottom};
        const bool control[2] = {group->childControlWidth, group->childControlHeight};
        const bool expand[2] = {group->childForceExpandWidth, group->childForceExpandHeight};
        // Used before any deeper level runs, so one pair of lists serves every level.
        static std::vector<float> sizes[2];
        sizes[0].clear();
        sizes[1].clear();
        float used = 0.0f;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const RectTransform& child = children[i];
            for (int axis = 0; axis < 2; ++axis) {
                // On an axis the group does not control, the child keeps its current size, which
                // still counts towards the space used.
                float size = control[axis] ? Preferred(child, axis)
                                           : (axis == 0 ? child.rect().width : child.rect().height);
                // Across the stacking axis an expanding child fills the whole inner extent; along
                // it, the spare room is shared out below.
                if (axis != along && expand[axis] && control[axis]) size = inner[axis];
                sizes[axis].push_back(size);
            }
            used += sizes[along].back();
        }
        if (children.size() > 1) used += group->spacing * static_cast<float>(children.size() - 1);
        if (expand[along] && control[along] && !children.empty()) {
            // Each child gets an equal share: 300 inside with 240 used by 3 children adds 20 to
            // each. When they overflow, the share is 0 and nothing shrinks.
            const float extra = std::max(0.0f, inner[along] - used) / static_cast<float>(children.size());
            for (float& size : sizes[along]) size += extra;
        }
        float cursor = along == 0 ? group->padding.left : group->padding.top;
        for (std::size_t i = 0; i < children.size(); ++i) {
            RectTransform& child = children[i];
            const float w = sizes[0][i];
            const float h = sizes[1][i];
            // With both anchors on the parent's top left corner, the size delta is the size itself
            // and positions count from that corner.
            child.setAnchorMin({0.0f, 1.0f});
            child.setAnchorMax({0.0f, 1.0f});
            child.setSizeDelta({w, h});
            const float left = along == 0 ? cursor : group->padding.left;
            const float top = along == 1 ? cursor : group->padding.top;
            // The position is that of the pivot, with y pointing up. For top 10, height 40 and
            // pivot y 0.5, y is -(10 + 0.5 * 40) = -30.
            child.setAnchoredPosition({left + child.pivot().x * w, -(top + (1.0f - child.pivot().y) * h)});
            cursor += (along == 0 ? w : h) + group->spacing;
        }
    }
    // Runs after placement, so nested groups divide the sizes they have just been given.
    ResolveBelow(rect);
}

}  // namespace

LayoutSettings::LayoutSettings() {
    settingsHolders().insert(this);
}

LayoutSettings::~LayoutSettings() {
    settingsHolders().erase(this);
}

// A setting that affects layout must be listed here, or SettingsChanged will not notice an edit to
// it.
LayoutSettings::Values LayoutGroup::values() const {
    return {static_cast<float>(padding.left),
            static_cast<float>(padding.right),
            static_cast<float>(padding.top),
            static_cast<float>(padding.bottom),
            spacing,
            Flag(childControlWidth),
            Flag(childControlHeight),
            Flag(childForceExpandWidth),
            Flag(childForceExpandHeight),
            Flag(vertical())};
}

LayoutSettings::Values LayoutElement::values() const {
    return {preferredWidth, preferredHeight, Flag(ignoreLayout)};
}

LayoutSettings::Values ContentSizeFitter::values() const {
    return {static_cast<float>(horizontalFit), static_cast<float>(verticalFit)};
}

bool LayoutRebuilder::SettingsChanged() {
    bool changed = false;
    for (LayoutSettings* holder : settingsHolders()) {
        const LayoutSettings::Values now = holder->values();
        // The loop goes on after the first difference so that each holder stores its current
        // values; stopping early would report the remaining edits again on the next call.
        if (holder->seen_ == now) continue;
        holder->seen_ = now;
        changed = true;
    }
    return changed;
}

std::uint64_t LayoutRebuilder::updateCount() {
    return updates;
}

void LayoutRebuilder::ForceUpdate(RectTransform& root) {
    // Counts calls, including those that leave every rectangle as it was.
    ++updates;
    Resolve(root);
    root.NoteLayout();
}
// Measures from the present settings and sizes without placing anything, so no ForceUpdate is
// started.
float LayoutRebuilder::PreferredWidth(const RectTransform& rect) {
    return Preferred(rect, 0);
}
float LayoutRebuilder::PreferredHeight(const RectTransform& rect) {
    return Preferred(rect, 1);
}

}  // namespace platform
