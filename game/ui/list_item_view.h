#pragma once

// The base of the items of the generic list views: bound data, an index, an observable selection with
// a highlight and a marker, and a click path through a button.

#include <functional>
#include <memory>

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

class ListItemView : public BaseBehaviour {
public:
    MulticastDelegate<ListItemView&> Clicked;
    int Index = 0;
    std::function<void(ListItemView&)> ClickCallback;
    bool Locked = false;
    bool Clickable = true;
    // Assigned by the item's prefab or its owner before Awake.
    platform::Ref<platform::Button> Button;
    platform::Ref<platform::Graphic> Highlight;
    platform::Ref<platform::Component> SelectionMarker;

    ObservableValue<bool>& Selected() { return *selected_; }
    platform::CanvasGroup* CanvasGroup() const { return canvasGroup_.get(); }
    void SetCanvasGroup(platform::CanvasGroup* group);
    platform::RectTransform* RectTransform() const { return rectTransform_.get(); }
    void SetRectTransform(platform::RectTransform* rect);
    const platform::Ref<platform::Object>& Data() const { return data_; }

    void SetData(platform::Ref<platform::Object> data);
    // The button's handler.
    void OnClick();

    virtual void OnUpdate() {}
    virtual void OnDataChanged() {}
    virtual void OnTick() {}
    virtual void OnShown(bool shown) { (void)shown; }
    virtual void Refresh() {}
    virtual void OnClicked() {}
    virtual void OnSelectedChanged(bool selected);

protected:
    // Keeps the data without the redraw SetData runs.
    void StoreData(platform::Ref<platform::Object> data) { data_ = std::move(data); }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSelectedValue(const bool& selected) { OnSelectedChanged(selected); }

    std::unique_ptr<ObservableValue<bool>> selected_ = std::make_unique<ObservableValue<bool>>();
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::Ref<platform::RectTransform> rectTransform_;
    platform::Ref<platform::Object> data_;
    SelectionHighlight highlight_;
    std::uint64_t clickListener_ = 0;
};
