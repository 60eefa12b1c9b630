#pragma once

// The one place that brings screens up and down. Views are prefabs under one resource folder, known by
// name. A panel is created once per name and then shown and hidden (by activation or by layer); a
// dialog is created for each opening and destroyed when it closes. Every attached view starts hidden.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/component_lookup.h"
#include "game/framework/singleton_behaviour.h"
#include "game/ui/message_dialog_request.h"
#include "game/ui/sibling_order_registry.h"
#include "game/ui/view_stack_state.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

class PanelView;
class DialogBase;
class MessageDialog;
namespace platform {
class Camera;
class Canvas;
}  // namespace platform

class ViewStackManager : public SingletonBehaviour<ViewStackManager> {
public:
    using ObjectCallback = std::function<void(platform::GameObject*)>;
    using DialogCallback = std::function<void(DialogBase*)>;
    using FailureCallback = std::function<void()>;

    ViewStackManager();

    ViewStackState& State() { return state_; }
    const ViewStackState& State() const { return state_; }
    void EnsureInitialized();

    // Queries.
    platform::GameObject* FindPanel(std::string_view name) const;
    bool IsVisible(const platform::GameObject* object) const;
    bool IsShown(std::string_view name) const { return IsVisible(FindPanel(name)); }
    DialogBase* FindDialog(std::string_view name) const;
    const std::vector<platform::Ref<DialogBase>>& OpenDialogs() const { return state_.OpenDialogs; }
    platform::GameObject* FindTrackedView(std::string_view name) const;
    void RefreshShownPanels();
    // Whether a panel of that name is being loaded.
    bool IsLoading(std::string_view name) const { return pendingLoads_.count(std::string(name)) != 0; }

    // Showing and hiding panels.
    void Show(std::string_view name, bool hideOthers, ObjectCallback callback);
    void ShowKeepingOthers(std::string_view name, ObjectCallback callback) {
        Show(name, false, std::move(callback));
    }
    void Hide(std::string_view name);
    void HidePanel(platform::GameObject* object) { SetVisible(object, false); }
    void HideAllBut(const platform::GameObject* object);
    void HideAllExcept(std::string_view name);
    void HideAll();
    void Toggle(std::string_view name, bool hideOthers);
    void ShowObject(platform::GameObject* object, bool hideOthers);
    void ShowLoaded(platform::GameObject* object, const ObjectCallback& callback);
    // By activation, or by layer for a panel in layer mode.
    void SetVisible(platform::GameObject* object, bool visible, const ObjectCallback& callback = nullptr);

    // Dialogs. A failure handler, when given, runs once when the prefab cannot be loaded or has no
    // dialog component.
    void Open(std::string_view prefabName, DialogCallback callback, FailureCallback onFailure = nullptr);
    void OpenImmediate(std::string_view prefabName, DialogCallback callback,
                       FailureCallback onFailure = nullptr);
    // Opens the request's prefab, sets the message dialog up with it, hands it to the callback and
    // activates it.
    void OpenDialogRequest(const MessageDialogRequest& request, std::function<void(MessageDialog*)> callback,
                           FailureCallback onFailure = nullptr);
    // False, with an error, when the object has no dialog component.
    bool AttachDialog(platform::GameObject* object, const DialogCallback& callback);
    void OnDialogClosed(DialogBase& dialog);

    // Loads, instantiates and attaches a view (hidden, not registered) at once; null when missing.
    platform::GameObject* InstantiateView(std::string_view name, const ObjectCallback& onCreated);

    // Boot.
    static platform::Ref<platform::GameObject> InstantiateRoot(std::string_view folder,
                                                               std::string_view name);
    // A missing prefab is logged and skipped; the preload still completes.
    void PreloadPanels(std::vector<std::string> names, bool waitFrame, std::function<void(bool)> callback);
    void InitializePanels();
    void RetainOnly(const std::vector<std::string>& names);
    void BindButtonClicks(platform::GameObject& object, bool add);

    // Registers a loaded panel that carries a PanelView and orders it among its siblings.
    void RegisterPanel(platform::GameObject& object);
    // Lists a loaded panel object as it is.
    void AddLoadedPanel(platform::GameObject& panel);

    template <class T>
    T* FindPanelComponent() const {
        return ComponentLookup::FindIn<T>(state_.LoadedPanels);
    }
    template <class T>
    std::vector<T*> FindPanelComponents() const {
        return ComponentLookup::FindAllIn<T>(state_.LoadedPanels);
    }

    bool get_BackEnabled() const { return backEnabled_; }
    void set_BackEnabled(bool enabled) { backEnabled_ = enabled; }

    // Where a dragged list cell goes while it moves: above every panel.
    platform::Transform* TopLayer() const { return topLayer_.get(); }
    void SetTopLayer(platform::Transform* layer) { topLayer_ = layer; }
    // Set by the home screen while it is entered.
    std::function<void()> HomeCallback;

    const std::string& LastClickedName() const { return lastClickedName_; }
    platform::GameObject* LastClickedObject() const { return lastClickedObject_.get(); }
    platform::Camera* RootCamera() const { return rootCamera_.get(); }
    // The canvas on the UI root, and every canvas under it (the root's own first), for those that
    // hand them cameras or sort orders; captured at initialisation.
    platform::Canvas* RootCanvas() const { return rootCanvas_.get(); }
    const std::vector<platform::Ref<platform::Canvas>>& RootComponents() const { return rootComponents_; }
    const SiblingOrderRegistry& Orderer() const { return orderer_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct LoadRequest {
        std::string name;
        bool registerPanel = false;
        bool waitFrame = false;
        bool dialog = false;
    };

    platform::Routine InitializeRoutine();
    struct PendingLoad {
        LoadRequest request;
        ObjectCallback completion;
        FailureCallback onFailure;
    };

    void StartLoad(LoadRequest request, ObjectCallback completion, FailureCallback onFailure);
    platform::Routine LoadRoutine(std::shared_ptr<PendingLoad> load);
    platform::Routine PreloadRoutine(std::vector<std::string> names, bool waitFrame,
                                     std::function<void(bool)> callback);
    void LoadNextPreload(std::shared_ptr<std::size_t> counter,
                         std::shared_ptr<std::vector<std::string>> names, bool waitFrame);
    std::string PathOf(std::string_view name) const;
    void Attach(platform::GameObject* object, std::string_view name, bool registerPanel, bool dialog);
    void PlaceDialog(platform::GameObject& object, const DialogBase& dialog);
    void OnButtonClicked(platform::Button& button);

    void OnViewEnabled(platform::GameObject* const& object);
    void OnViewDisabled(platform::GameObject* const& object);
    void OnPanelDestroyed(platform::GameObject* const& object);

    ViewStackState state_;
    SiblingOrderRegistry orderer_;
    // One load per panel name in flight; the callbacks of every Show that waits for it, in call order.
    std::map<std::string, std::vector<ObjectCallback>, std::less<>> pendingLoads_;
    struct ButtonBinding {
        platform::Ref<platform::Button> button;
        platform::Button::ListenerId id;
    };
    std::vector<ButtonBinding> buttonBindings_;
    std::string lastClickedName_;
    platform::Ref<platform::GameObject> lastClickedObject_;
    platform::Ref<platform::Camera> rootCamera_;
    platform::Ref<platform::Canvas> rootCanvas_;
    std::vector<platform::Ref<platform::Canvas>> rootComponents_;
    platform::Ref<platform::Transform> topLayer_;
    bool backEnabled_ = true;
};
