/*
 * Sets up a screen model with the user data and the key-value store, binds it to the view, and
 * marks the store on each entry. The toggle button below is separate and passes its changes on to
 * a callback.
 */
#include "game/screens/menu/server_value_screen.h"

#include "game/backend/api_service.h"
#include "game/backend/services/server_key_value_store.h"
#include "game/framework/service_locator.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/toggle.h"

void ServerValueScreen::Initialize() {
    model_ = std::make_shared<ServerValueScreenModel>();
    view_ = gameObject().GetComponent<ServerValueScreenView>();
    viewStack_ = ViewStackManager::Instance().get();
}

void ServerValueScreen::Start() {
    ViewController::Start();
    // A model that is already there is kept, and the lookups in Initialize are then not repeated.
    if (!model_) Initialize();
    if (view_) view_->SetModel(model_);
    model_->KeyValueStore = ServerKeyValueStore::Instance();
    const ApiService* api = ServiceLocator::Find<ApiService>();
    // Without an ApiService the model's UserData is null.
    model_->UserData = api ? api->get_UserData() : nullptr;
}

void ServerValueScreen::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    if (ServerKeyValueStore* store = ServerKeyValueStore::Instance()) store->set_Entered(true);
}

void ToggleItemButton::Awake() {
    ButtonView::Awake();
    if (Toggle) Toggle->AddListener([this](bool on) { OnToggleChanged(on); });
}

void ToggleItemButton::OnToggleChanged(bool on) {
    if (!OnToggled) return;
    // A button without an Item still reports, with an empty reference as data.
    OnToggled(Item ? Item->Data() : platform::Ref<platform::Object>(), on);
}
