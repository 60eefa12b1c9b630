#pragma once
// A page that keeps the player's data and the server key-value store in its screen model and marks
// the store entered each time the page is entered; and a toggle button that reports its item's data
// with the toggle's new state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/bound_view.h"
#include "game/ui/button_view.h"
#include "game/ui/list_item_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class ServerKeyValueStore;
class UserDataStore;
class ViewStackManager;

namespace platform {
class Toggle;
}

class ServerValueScreenModel : public ScreenModel {
public:
    UserDataStore* UserData = nullptr;
    ServerKeyValueStore* KeyValueStore = nullptr;

    std::string ToString() const override { return "ServerValueScreenModel"; }
};

class ServerValueScreenView : public BoundView {
public:
    void SetModel(std::shared_ptr<ScreenModel> model) { Bind(std::move(model)); }
};

class ServerValueScreen : public ViewController {
public:
    const platform::Ref<ServerValueScreenView>& get_View() const { return view_; }
    void set_View(platform::Ref<ServerValueScreenView> view) { view_ = std::move(view); }
    const std::shared_ptr<ServerValueScreenModel>& get_Model() const { return model_; }
    void set_Model(std::shared_ptr<ServerValueScreenModel> model) { model_ = std::move(model); }
    ViewStackManager* get_ViewStack() const { return viewStack_; }
    std::int32_t get_Flags() const { return flags_; }
    void set_Flags(std::int32_t flags) { flags_ = flags; }

    void Initialize();
    void Start() override;
    // Every entry marks the store entered, also when it is already.
    void OnEnter(bool changed) override;

private:
    platform::Ref<ServerValueScreenView> view_;
    std::shared_ptr<ServerValueScreenModel> model_;
    ViewStackManager* viewStack_ = nullptr;
    std::int32_t flags_ = 0;
};

class ToggleItemButton : public ButtonView {
public:
    using ToggledCallback = std::function<void(const platform::Ref<platform::Object>& data, bool on)>;

    platform::Ref<ListItemView> Item;
    platform::Ref<platform::Toggle> Toggle;
    ToggledCallback OnToggled;

    // Nothing without a callback.
    void OnToggleChanged(bool on);
    void OnValueChanged(bool on) { OnToggleChanged(on); }

protected:
    void Awake() override;
};
