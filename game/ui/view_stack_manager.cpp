/*
 * Loads the game's panels and dialogs from resources, places them under the UI root and shows or
 * hides them by name. A load runs in LoadRoutine, which copies the prefab, has Attach name, parent
 * and hide it, and then hands the copy to a completion. Panels end in LoadedPanels and pass
 * through SetVisible whenever they are shown or hidden; dialogs end in OpenDialogs until their
 * CloseCallback takes them out. InitializeRoutine must have found the parents before new copies
 * can be placed under them. Button clicks pass through here too, so that a ViewOpener on a button
 * can act.
 */
#include "game/ui/view_stack_manager.h"

#include <algorithm>
#include <memory>

#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/ui/dialog_base.h"
#include "game/ui/message_dialog.h"
#include "game/ui/panel_sort_order.h"
#include "game/ui/panel_view.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_opener.h"
#include "platform/core/layer_mask.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace {

// Sets the layer on the object and its whole subtree, since a layer is set object by object and a
// child left behind would stay on the old one.
void SetLayerRecursively(platform::GameObject& object, int layer) {
    object.setLayer(layer);
    platform::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        SetLayerRecursively(transform.GetChild(i).gameObject(), layer);
}

// Compares addresses. A null item would match an entry whose object is gone, so callers check for
// null first.
template <class T>
bool Contains(const std::vector<platform::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == item; });
}

platform::Transform* TransformOf(std::string_view name) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(name);
    return object ? &object->transform() : nullptr;
}

}  // namespace

// Tells the orderer an object's sort order. An object without PanelSortOrder gives no value, which
// is distinct from an order of 0.
ViewStackManager::ViewStackManager()
    : orderer_([](const platform::GameObject& object) -> std::optional<int> {
          const platform::Ref<PanelSortOrder> order = object.GetComponent<PanelSortOrder>();
          return order ? std::optional<int>(order->SortOrder) : std::nullopt;
      }) {}

void ViewStackManager::EnsureInitialized() {
    if (!state_.Initialized) state_.Init();
}

void ViewStackManager::Awake() {
    // The boxes the backend and the models open reach the views only once installed.
    SystemDialog::InstallForLowerLayers();
    MessageHub::AddListener<platform::GameObject*>(UiNames::kViewEnabled,
                                                   {this, &ViewStackManager::OnViewEnabled});
    MessageHub::AddListener<platform::GameObject*>(UiNames::kViewDisabled,
                                                   {this, &ViewStackManager::OnViewDisabled});
    MessageHub::AddListener<platform::GameObject*>(UiNames::kPanelDestroyed,
                                                   {this, &ViewStackManager::OnPanelDestroyed});
    for (const char* name :
         {UiNames::kViewEnabled, UiNames::kViewDisabled, UiNames::kPanelCreated, UiNames::kPanelDestroyed}) {
        MessageHub::MarkPermanent(name);
    }
    EnsureInitialized();
    // Finding the root can take several frames, so the work goes on after Awake returns;
    // kViewStackReady marks its successful end.
    StartCoroutine(InitializeRoutine());
}

void ViewStackManager::OnDestroy() {
    MessageHub::RemoveListener<platform::GameObject*>(UiNames::kViewEnabled,
                                                      {this, &ViewStackManager::OnViewEnabled});
    MessageHub::RemoveListener<platform::GameObject*>(UiNames::kViewDisabled,
                                                      {this, &ViewStackManager::OnViewDisabled});
    MessageHub::RemoveListener<platform::GameObject*>(UiNames::kPanelDestroyed,
                                                      {this, &ViewStackManager::OnPanelDestroyed});
    SingletonBehaviour::OnDestroy();
}

platform::Routine ViewStackManager::InitializeRoutine() {
    platform::Ref<platform::GameObject> root = platform::GameObject::Find(UiNames::kUiRootName);
    // A view of the UI root wakes the stack while the root's copy is still being made, before
    // InstantiateRoot names it: look again once that frame has run.
    if (!root) {
        co_await platform::NextFrame();
        root = platform::GameObject::Find(UiNames::kUiRootName);
    }
    if (!root) {
        DebugLog::LogWarning("ViewStackManager: no UI root '{0}'", UiNames::kUiRootName);
        co_return;
    }
    rootCanvas_ = root->GetComponent<platform::Canvas>();
    // The argument true includes inactive canvases, which matters because the root may still be
    // switched off at this point.
    rootComponents_ = root->GetComponentsInChildren<platform::Canvas>(true);
    if (const platform::Ref<platform::GameObject> cameraObject =
            platform::GameObject::Find(UiNames::kCameraObjectName)) {
        rootCamera_ = cameraObject->GetComponent<platform::Camera>();
    }
    if (!root->activeSelf()) root->SetActive(true);
    // Gives the root, perhaps activated just now, one frame before its parts are looked up by
    // name.
    co_await platform::NextFrame();

    platform::Transform* panelParent = TransformOf(state_.PanelParentName);
    const platform::Ref<platform::GameObject> cameraObject =
        platform::GameObject::Find(state_.CameraObjectName);
    platform::Transform* dialogParent = TransformOf(state_.DialogParentName);
    // All three parts are checked before any is stored, so a root lacking one leaves the parents
    // and the camera as they were and kViewStackReady is not sent.
    if (!panelParent || !cameraObject || !dialogParent) {
        DebugLog::LogError("ViewStackManager: the UI root lacks '{0}', '{1}' or '{2}'",
                           state_.PanelParentName, state_.CameraObjectName, state_.DialogParentName);
        co_return;
    }
    state_.PanelParent = panelParent;
    state_.UiCamera = cameraObject->GetComponent<platform::Camera>();
    state_.DialogParent = dialogParent;
    // Panels listed up to now are hidden before the ready message, so a listener that shows one in
    // response is not undone.
    HideAll();
    MessageHub::Broadcast<bool>(UiNames::kViewStackReady, true);
}

// -- Queries --

platform::GameObject* ViewStackManager::FindPanel(std::string_view name) const {
    // The first live match wins. Null can also mean that the panel is still loading, which Show
    // tells apart through pendingLoads_.
    for (const auto& panel : state_.LoadedPanels) {
        if (panel && panel->name() == name) return panel.get();
    }
    return nullptr;
}

bool ViewStackManager::IsVisible(const platform::GameObject* object) const {
    return object && Contains(state_.LoadedPanels, object) && object->activeSelf();
}

DialogBase* ViewStackManager::FindDialog(std::string_view name) const {
    // Searches dialogs that AttachDialog has listed and that have not reported their closing; one
    // still loading is not found.
    for (const auto& dialog : state_.OpenDialogs) {
        if (dialog && dialog->gameObject().name() == name) return dialog.get();
    }
    return nullptr;
}

// Searches views announced by kViewEnabled, not the loaded panels; a miss is logged and gives
// null.
platform::GameObject* ViewStackManager::FindTrackedView(std::string_view name) const {
    for (const auto& view : state_.TrackedViews) {
        if (view && view->name() == name) return view.get();
    }
    DebugLog::Log(gameObject().name() + UiNames::kNoTrackedView + std::string(name));
    return nullptr;
}

void ViewStackManager::RefreshShownPanels() {
    const auto shown = state_.ShownPanels;  // a refresh may show or hide panels
    for (const auto& view : shown) {
        if (view) view->Refresh();
    }
}

// -- Showing and hiding --

void ViewStackManager::Show(std::string_view name, bool hideOthers, ObjectCallback callback) {
    // One step serves both a panel at hand and one still to be loaded. The others are hidden when
    // the panel arrives, not when it is asked for, so the old screen stays up during the load.
    ObjectCallback show = [this, hideOthers, callback = std::move(callback)](platform::GameObject* panel) {
        if (hideOthers) HideAllBut(panel);
        ShowLoaded(panel, callback);
    };
    if (platform::GameObject* panel = FindPanel(name)) {
        show(panel);
        return;
    }
    // A panel is created at most once per name: a second caller waits for the load in flight.
    const auto pending = pendingLoads_.find(name);
    // Two calls for the same name before the load ends give one StartLoad and a list of two
    // waiters, run in call order on the one panel. Each waiter keeps its own hideOthers and
    // callback.
    if (pending != pendingLoads_.end()) {
        pending->second.push_back(std::move(show));
        return;
    }
    const std::string key(name);
    pendingLoads_[key].push_back(std::move(show));
    ObjectCallback completion = [this, key](platform::GameObject* panel) {
        // A panel outside the boot's preload list: its buttons are bound as the preloaded panels' are,
        // so that its openers act.
        if (panel) BindButtonClicks(*panel, true);
        // The list leaves the map before the waiters run. A waiter that calls Show for the same
        // name therefore cannot change the vector being walked here.
        const auto node = pendingLoads_.extract(key);
        if (node.empty()) return;
        for (const ObjectCallback& waiter : node.mapped()) waiter(panel);
    };
    // A failed load drops its waiters without calling them. Erasing the name is what lets a later
    // Show try again instead of queueing behind a load that has ended.
    FailureCallback failure = [this, key] { pendingLoads_.erase(key); };
    // The flags after the name are registerPanel, waitFrame and dialog. Registering the panel is
    // what makes the next Show find it instead of loading another copy.
    StartLoad(LoadRequest{key, true, false, false}, std::move(completion), std::move(failure));
}

void ViewStackManager::Hide(std::string_view name) {
    // Acts on listed panels; for a name still loading nothing is found, and the queued show runs
    // when the load ends.
    if (platform::GameObject* panel = FindPanel(name)) SetVisible(panel, false);
}

void ViewStackManager::HideAllBut(const platform::GameObject* object) {
    // Works on a copy because hiding runs the panels' own hooks, and a hook that adds or removes a
    // panel would invalidate the loop over the live list.
    const auto panels = state_.LoadedPanels;
    for (const auto& panel : panels) {
        // Panels hidden before are passed on as well; SetVisible then reports OnHidden with
        // changed false.
        if (panel && panel.get() != object) SetVisible(panel.get(), false);
    }
}

// Compares names, not objects, so every listed panel that bears the name is spared.
void ViewStackManager::HideAllExcept(std::string_view name) {
    const auto panels = state_.LoadedPanels;
    for (const auto& panel : panels) {
        if (panel && panel->name() != name) SetVisible(panel.get(), false);
    }
}

void ViewStackManager::HideAll() {
    // Null equals no live panel, so none is spared.
    HideAllBut(nullptr);
}

// Unlike Show, this does not load a missing panel; with hideOthers the others are still hidden.
void ViewStackManager::Toggle(std::string_view name, bool hideOthers) {
    platform::GameObject* panel = FindPanel(name);
    if (IsVisible(panel)) {
        SetVisible(panel, false);
        return;
    }
    if (panel) {
        ShowObject(panel, hideOthers);
    } else if (hideOthers) {
        HideAll();
    }
}

void ViewStackManager::ShowObject(platform::GameObject* object, bool hideOthers) {
    if (hideOthers) HideAllBut(object);
    ShowLoaded(object, nullptr);
}

void ViewStackManager::ShowLoaded(platform::GameObject* object, const ObjectCallback& callback) {
    if (object) {
        SetVisible(object, true, callback);
    } else if (callback) {
        callback(nullptr);
    }
}

// The single path for showing and hiding. It updates ShownPanels, changes the layer or the active
// flag, calls the view's hook and lastly the callback, so the callback sees the finished state. An
// object without PanelView is just activated or deactivated. A null object does nothing but pass
// null to the callback.
void ViewStackManager::SetVisible(platform::GameObject* object, bool visible,
                                  const ObjectCallback& callback) {
    if (!object) {
        if (callback) callback(nullptr);
        return;
    }
    const bool wasActive = object->activeSelf();
    const platform::Ref<PanelView> view = object->GetComponent<PanelView>();
    if (view) {
        if (!visible) {
            // Clears out views that no longer exist along with this one.
            std::erase_if(state_.ShownPanels, [&](const auto& entry) { return !entry || entry == view; });
        } else if (!Contains(state_.ShownPanels, view.get())) {
            state_.ShownPanels.push_back(view);
        }
    }
    bool changed = wasActive != visible;
    bool byLayer = view && view->HideByLayer;
    if (byLayer) {
        // A panel hidden by layer stays active and moves between the layer named like the UI root
        // and the hidden layer.
        const int layer =
            platform::LayerMask::NameToLayer(visible ? UiNames::kUiRootName : UiNames::kHiddenLayerName);
        // NameToLayer gives a negative number for an unknown name; the active flag then does the
        // work, and the changed value computed from it above still holds.
        if (layer < 0) {
            DebugLog::LogError("ViewStackManager: no layer for '{0}'; hiding it by activation",
                               object->name());
            byLayer = false;
        } else {
            // The layer, not the active flag, tells whether anything changes. If the hidden layer
            // were 9, hiding a panel on layer 5 gives true and hiding it again gives false, with
            // no second message.
            changed = object->layer() != layer;
            if (changed && visible) {
                SetLayerRecursively(*object, layer);
                object->BroadcastMessage(UiNames::kShowMessage, {},
                                         platform::SendMessageOptions::RequireReceiver);
            } else if (changed) {
                object->BroadcastMessage(UiNames::kHideMessage, {},
                                         platform::SendMessageOptions::RequireReceiver);
                // The order mirrors showing: there the layer is set before the message, here after
                // it, so the receivers of both messages run while the panel is on the visible
                // layer.
                SetLayerRecursively(*object, layer);
            }
        }
    }
    if (!byLayer && wasActive != visible) object->SetActive(visible);
    if (view) {
        // The hook runs even when nothing changed: showing a panel already visible calls OnShown
        // with false, so the view can tell a repeat from a real appearance.
        if (visible) {
            view->OnShown(changed);
        } else {
            view->OnHidden(changed);
        }
    }
    if (callback) callback(object);
}

// -- Loading and attaching --

std::string ViewStackManager::PathOf(std::string_view name) const {
    return state_.ResourceFolder + UiNames::kPathSeparator + std::string(name);
}

void ViewStackManager::StartLoad(LoadRequest request, ObjectCallback completion, FailureCallback onFailure) {
    // The load's state lives outside the coroutine frame: its arguments are plain handles.
    auto load = std::make_shared<PendingLoad>(
        PendingLoad{std::move(request), std::move(completion), std::move(onFailure)});
    StartCoroutine(LoadRoutine(load));
}

// Loads one prefab without blocking and ends in one of two ways: onFailure when there is no such
// prefab, or completion with the attached copy. The shared record keeps the request and both
// callbacks alive across the waits.
platform::Routine ViewStackManager::LoadRoutine(std::shared_ptr<PendingLoad> load) {
    const platform::ResourceRequest request = platform::Resources::LoadAsync(PathOf(load->request.name));
    const auto done = [request] { return request.isDone(); };
    co_await platform::WaitUntil(done);
    const platform::Ref<platform::GameObject> prefab = request.assetAs<platform::GameObject>();
    if (!prefab) {
        DebugLog::LogError(UiNames::kMissingView + PathOf(load->request.name));
        const FailureCallback onFailure = std::move(load->onFailure);
        if (onFailure) onFailure();
        co_return;
    }
    const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab);
    Attach(copy.get(), load->request.name, load->request.registerPanel, load->request.dialog);
    // With waitFrame the copy exists for a frame before the completion sees it; otherwise both
    // happen in the same frame.
    if (load->request.waitFrame) co_await platform::NextFrame();
    const ObjectCallback completion = std::move(load->completion);
    if (completion) completion(copy.get());
}

// Prepares a new copy: name, parent, listing, then hidden. Whoever asked for it has to show it
// afterwards. A dialog without a dialog parent falls back to the panel parent, and with neither
// the copy stays where it was created.
void ViewStackManager::Attach(platform::GameObject* object, std::string_view name, bool registerPanel,
                              bool dialog) {
    if (!object) return;
    // The lookups compare object names, so the copy must bear the name it was requested by.
    object->setName(std::string(name));
    platform::Transform* parent = dialog ? state_.DialogParent.get() : state_.PanelParent.get();
    if (!parent) parent = state_.PanelParent.get();
    // The argument false keeps the local position, rotation and scale set in the prefab instead of
    // preserving the world placement.
    if (parent) object->transform().SetParent(parent, false);
    if (dialog) {
        // Dialogs get their click listeners here; panels get theirs in Show's completion or in
        // InitializePanels.
        BindButtonClicks(*object, true);
        if (const platform::Ref<DialogBase> base = object->GetComponent<DialogBase>())
            PlaceDialog(*object, *base);
    }
    if (registerPanel) RegisterPanel(*object);
    SetVisible(object, false);
}

// Puts the dialog before the first sibling of higher priority and after those of equal priority.
// With siblings of priority 1, 5, 5 and 9, a new dialog of 5 counts three, stops at the 9 and
// takes index 3. Needs the parent to be set already.
void ViewStackManager::PlaceDialog(platform::GameObject& object, const DialogBase& dialog) {
    platform::Transform* parent = object.transform().parent();
    if (!parent) return;
    int index = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        platform::GameObject& child = parent->GetChild(i).gameObject();
        // The dialog is itself a child by now; counting it would shift the index by one.
        if (&child == &object) continue;
        const platform::Ref<DialogBase> other = child.GetComponent<DialogBase>();
        // A sibling without a DialogBase does not stop the search but is counted, since it takes
        // up an index too.
        if (other && other->Priority > dialog.Priority) break;
        ++index;
    }
    object.transform().SetSiblingIndex(index);
}

void ViewStackManager::RegisterPanel(platform::GameObject& object) {
    // Objects without a PanelView are not listed, and the same object is listed once. The orderer
    // is told just for new entries, so it gets no duplicates.
    if (!object.GetComponent<PanelView>() || Contains(state_.LoadedPanels, &object)) return;
    state_.LoadedPanels.emplace_back(&object);
    orderer_.Insert(object);
}

// Lists a panel that was made elsewhere. No PanelView is required and the orderer is not told,
// unlike in RegisterPanel.
void ViewStackManager::AddLoadedPanel(platform::GameObject& panel) {
    if (!Contains(state_.LoadedPanels, &panel)) state_.LoadedPanels.emplace_back(&panel);
}

// -- Dialogs --

void ViewStackManager::Open(std::string_view prefabName, DialogCallback callback, FailureCallback onFailure) {
    // The failure callback is copied here because it may be needed at two points: LoadRoutine
    // calls it for a missing prefab, this completion for a copy without a DialogBase.
    ObjectCallback completion = [this, callback = std::move(callback),
                                 onFailure](platform::GameObject* object) {
        if (!AttachDialog(object, callback) && onFailure) onFailure();
    };
    // The dialog is not registered as a panel, so FindPanel and HideAll pass it by. It is still
    // hidden when the callback gets it, and the callback has to activate it.
    StartLoad(LoadRequest{std::string(prefabName), false, false, true}, std::move(completion),
              std::move(onFailure));
}

void ViewStackManager::OpenDialogRequest(const MessageDialogRequest& request,
                                         std::function<void(MessageDialog*)> callback,
                                         FailureCallback onFailure) {
    Open(
        request.PrefabName,
        [request, callback = std::move(callback), onFailure](DialogBase* dialog) {
            MessageDialog* message = dynamic_cast<MessageDialog*>(dialog);
            if (!message) {
                DebugLog::LogError("ViewStackManager: '{0}' is no message dialog", request.PrefabName);
                // AttachDialog has listed the dialog and set its CloseCallback by now, so it is
                // closed rather than just left.
                dialog->Close();
                if (onFailure) onFailure();
                return;
            }
            // The dialog is filled in and the caller has had its turn before activation, so its
            // first active moment already has the request's content.
            message->Setup(request);
            if (callback) callback(message);
            message->gameObject().SetActive(true);
        },
        onFailure);
}

void ViewStackManager::OpenImmediate(std::string_view prefabName, DialogCallback callback,
                                     FailureCallback onFailure) {
    // Loads in the calling frame: the callback or onFailure has run by the time this returns, at
    // the price of blocking for the load.
    const platform::Ref<platform::GameObject> prefab =
        platform::Resources::Load<platform::GameObject>(PathOf(prefabName));
    if (!prefab) {
        DebugLog::LogError(UiNames::kMissingView + PathOf(prefabName));
        if (onFailure) onFailure();
        return;
    }
    const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab);
    Attach(copy.get(), prefabName, false, true);
    if (!AttachDialog(copy.get(), callback) && onFailure) onFailure();
}

// Makes a fresh hidden copy on each call and lists it nowhere, so FindPanel does not know it and
// the caller must keep the pointer. For a missing prefab onCreated is not called and null is
// returned.
platform::GameObject* ViewStackManager::InstantiateView(std::string_view name,
                                                        const ObjectCallback& onCreated) {
    const platform::Ref<platform::GameObject> prefab =
        platform::Resources::Load<platform::GameObject>(PathOf(name));
    if (!prefab) {
        DebugLog::LogError(UiNames::kMissingView + PathOf(name));
        return nullptr;
    }
    const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab);
    Attach(copy.get(), name, false, false);
    if (onCreated) onCreated(copy.get());
    return copy.get();
}

bool ViewStackManager::AttachDialog(platform::GameObject* object, const DialogCallback& callback) {
    const platform::Ref<DialogBase> dialog = object ? object->GetComponent<DialogBase>() : nullptr;
    if (!dialog) {
        DebugLog::LogError("ViewStackManager: '{0}' has no dialog component", object ? object->name() : "");
        return false;
    }
    // Set, and the dialog listed, before the caller's callback runs, so a dialog closed within
    // that callback is still taken off the list.
    dialog->CloseCallback = [this](DialogBase& closed) { OnDialogClosed(closed); };
    state_.OpenDialogs.push_back(dialog);
    if (callback) callback(dialog.get());
    return true;
}

void ViewStackManager::OnDialogClosed(DialogBase& dialog) {
    std::erase_if(state_.OpenDialogs, [&](const auto& entry) { return !entry || entry.get() == &dialog; });
}

// -- Boot --

platform::Ref<platform::GameObject> ViewStackManager::InstantiateRoot(std::string_view folder,
                                                                      std::string_view name) {
    // Folder and name are joined without a separator, unlike in PathOf, so the folder must bring
    // its own.
    const platform::Ref<platform::GameObject> prefab =
        platform::Resources::Load<platform::GameObject>(std::string(folder) + std::string(name));
    if (!prefab) {
        DebugLog::LogError(UiNames::kMissingView + std::string(folder) + std::string(name));
        return nullptr;
    }
    const platform::Ref<platform::GameObject> anchor = platform::GameObject::Find(UiNames::kRootAnchorName);
    // The copy becomes a sibling of the anchor, not its child; without an anchor it has no parent.
    platform::Transform* parent = anchor ? anchor->transform().parent() : nullptr;
    const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab, parent, false);
    copy->setName(std::string(name));
    return copy;
}

void ViewStackManager::PreloadPanels(std::vector<std::string> names, bool waitFrame,
                                     std::function<void(bool)> callback) {
    StartCoroutine(PreloadRoutine(std::move(names), waitFrame, std::move(callback)));
}

platform::Routine ViewStackManager::PreloadRoutine(std::vector<std::string> names, bool waitFrame,
                                                   std::function<void(bool)> callback) {
    DebugLog::Log("ViewStackManager: preloading {0} panels", std::to_string(names.size()));
    // The counter and the names are shared with the load callbacks, which run from other
    // coroutines while this one waits.
    auto counter = std::make_shared<std::size_t>(0);
    auto shared = std::make_shared<std::vector<std::string>>(std::move(names));
    LoadNextPreload(counter, shared, waitFrame);
    while (*counter < shared->size()) co_await platform::NextFrame();
    DebugLog::Log("ViewStackManager: preload done");
    MessageHub::Broadcast<bool>(UiNames::kPreloadComplete, true);
    if (callback) callback(true);
}

// Loads the names one after another, each load starting the next. With three names the counter
// goes from 0 to 3; the call that finds 3 returns, and PreloadRoutine, waiting for the counter to
// reach the size, goes on.
void ViewStackManager::LoadNextPreload(std::shared_ptr<std::size_t> counter,
                                       std::shared_ptr<std::vector<std::string>> names, bool waitFrame) {
    if (*counter >= names->size()) return;
    const std::string name = (*names)[*counter];
    // Used both as the failure callback and as the last step of the completion. Each name thus
    // moves the counter by one whichever way its load ends; otherwise PreloadRoutine would wait
    // forever.
    FailureCallback next = [this, counter, names, waitFrame] {
        ++*counter;
        LoadNextPreload(counter, names, waitFrame);
    };
    ObjectCallback completion = [this, name, next](platform::GameObject*) {
        Hide(name);
        next();
    };
    // A missing prefab is skipped so the others still load.
    StartLoad(LoadRequest{name, true, waitFrame, false}, std::move(completion), std::move(next));
}

void ViewStackManager::InitializePanels() {
    // A copy, since a view's Initialize may show or load panels and so change the list.
    const auto panels = state_.LoadedPanels;
    for (const auto& panel : panels) {
        if (!panel) continue;
        if (const platform::Ref<PanelView> view = panel->GetComponent<PanelView>()) {
            view->Initialize();
            // Safe to repeat for a panel bound earlier, because buttons already bound are passed
            // over.
            BindButtonClicks(*panel, true);
        }
    }
}

// Drops entries whose names are not given from the panel, shown and dialog lists. The objects are
// neither hidden nor destroyed; the stack just no longer finds them.
void ViewStackManager::RetainOnly(const std::vector<std::string>& names) {
    // A null object counts as not kept, so entries of destroyed objects go too.
    const auto kept = [&](const platform::GameObject* object) {
        return object && std::find(names.begin(), names.end(), object->name()) != names.end();
    };
    std::erase_if(state_.LoadedPanels, [&](const auto& panel) { return !kept(panel.get()); });
    std::erase_if(state_.ShownPanels, [&](const auto& view) { return !view || !kept(&view->gameObject()); });
    std::erase_if(state_.OpenDialogs,
                  [&](const auto& dialog) { return !dialog || !kept(&dialog->gameObject()); });
}

// Adds or removes the click listener on the object's buttons. A button has at most one binding, so
// repeated calls do not make one click act twice.
void ViewStackManager::BindButtonClicks(platform::GameObject& object, bool add) {
    // Bindings of destroyed buttons go first, so a new button at a reused address is bound again.
    std::erase_if(buttonBindings_, [](const ButtonBinding& binding) { return !binding.button; });
    // The argument true takes in inactive buttons, needed because Attach has usually hidden the
    // object by the time this runs.
    for (const platform::Ref<platform::Button>& button :
         object.GetComponentsInChildren<platform::Button>(true)) {
        const auto bound =
            std::find_if(buttonBindings_.begin(), buttonBindings_.end(),
                         [&](const ButtonBinding& binding) { return binding.button == button; });
        if (add && bound == buttonBindings_.end()) {
            platform::Button* target = button.get();
            buttonBindings_.push_back(
                {button, button->AddListener([this, target] { OnButtonClicked(*target); })});
        } else if (!add && bound != buttonBindings_.end()) {
            // The stored id is what identifies the listener to the button; it must be used before
            // the binding is erased.
            button->RemoveListener(bound->id);
            buttonBindings_.erase(bound);
        }
    }
}

// The opener runs last, so the click is announced and recorded before it changes any panel. During
// the broadcast the last-clicked fields still hold the previous click.
void ViewStackManager::OnButtonClicked(platform::Button& button) {
    platform::GameObject& object = button.gameObject();
    MessageHub::Broadcast<std::string>(UiNames::kButtonClicked, object.name());
    lastClickedName_ = object.name();
    lastClickedObject_ = &object;
    if (const platform::Ref<ViewOpener> opener = object.GetComponent<ViewOpener>()) opener->Execute();
}

// -- Hub handlers --

void ViewStackManager::OnViewEnabled(platform::GameObject* const& object) {
    // The view enabled last is the current one, whatever was current before.
    state_.CurrentView = object;
    state_.TrackedViews.emplace_back(object);
}

void ViewStackManager::OnViewDisabled(platform::GameObject* const& object) {
    // No earlier view is restored: after the current one is disabled there is none until another
    // is enabled.
    if (state_.CurrentView.get() == object) state_.CurrentView = nullptr;
    std::erase_if(state_.TrackedViews, [&](const auto& view) { return !view || view.get() == object; });
}

void ViewStackManager::OnPanelDestroyed(platform::GameObject* const& object) {
    // Objects that were not listed as panels are ignored, including their buttons.
    if (!object || !Contains(state_.LoadedPanels, object)) return;
    std::erase_if(state_.LoadedPanels, [&](const auto& panel) { return !panel || panel.get() == object; });
    // Takes the listeners off while the object can still be reached, and then removes it from the
    // orderer so that later insertions do not compare against it.
    BindButtonClicks(*object, false);
    orderer_.Remove(*object);
}
