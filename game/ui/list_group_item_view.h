/*
 * Gives scroll list items their bound data, selection and click handling, with hooks for derived
 * items to override. SetData stores the data and then calls Refresh; OnClick calls OnClicked and
 * then the Clicked listeners. Awake has to run before the button or the selection has any effect
 * on the item.
 */
#pragma once

// The base of the items of the scroll list views: like a list item, without lock, click callback or
// selection marker, and able to hold child items.

#include <memory>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "game/framework/observable_value.h"
#include "game/ui/selection_highlight.h"
#include "platform/core/object.h"

namespace platform {
class Button;
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace platform

class ListGroupItemView : public BaseBehaviour {
public:
    MulticastDelegate<ListGroupItemView&> Clicked;
    int Index = 0;
    // Checked at each click, so it can be changed at any time without touching the button
    // listener.
    bool Clickable = true;
    platform::Ref<platform::Button> Button;
    platform::Ref<platform::Graphic> Highlight;
    // Assigned, or looked up in Awake.
    platform::Ref<platform::RectTransform> RectTransform;
    std::vector<platform::Ref<ListGroupItemView>> Children;
    std::vector<platform::Ref<ListGroupItemView>> ShownChildren;
    std::vector<platform::Ref<platform::Component>> ChildViews;

    ObservableValue<bool>& Selected() { return *selected_; }
    // Null until Awake has looked the component up.
    platform::CanvasGroup* CanvasGroup() const { return canvasGroup_.get(); }
    const platform::Ref<platform::Object>& Data() const { return data_; }

    void SetData(platform::Ref<platform::Object> data);
    void OnClick();

    virtual void OnChildData(const platform::Ref<platform::Object>& child) { (void)child; }
    virtual void OnDataChanged() {}
    virtual void OnTick() {}
    virtual void Refresh() {}
    virtual void OnClicked() {}
    virtual void OnSelectedChanged(bool selected);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Passes the value on to the virtual hook, so an override in a derived item receives the
    // selection changes.
    void OnSelectedValue(const bool& selected) { OnSelectedChanged(selected); }

    // Created with the object, so Selected() can be used before Awake.
    std::unique_ptr<ObservableValue<bool>> selected_ = std::make_unique<ObservableValue<bool>>();
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::Ref<platform::Object> data_;
    SelectionHighlight highlight_;
    // Set in Awake and needed by OnDestroy to remove the same listener.
    std::uint64_t clickListener_ = 0;
};
