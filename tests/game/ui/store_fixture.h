/*
 * Prepares the services and scene a store test needs and records what the store asks of its
 * backend. StoreTest restarts the runtime, registers the services, sets the StoreServices hooks to
 * lambdas and builds the UI root before it fetches the view stack. The hooks that act and
 * RecordingProducts append to the same calls list, so one comparison checks the order across them.
 * They answer inside the call, so a purchase chain reaches its callback without a tick.
 */
#pragma once
// A UI root with the view stack, the sample dialog prefabs, the typed object registry, a recording
// real-money store and the store's backend calls, for the store page and offer tests.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/catalog_item_def.h"
#include "game/backend/playfab/i_product_registry.h"
#include "game/backend/playfab/store_item.h"
#include "game/framework/service_locator.h"
#include "game/data/typed_object_registry.h"
#include "game/ui/dialog_base.h"
#include "game/ui/store/store_names.h"
#include "game/ui/store/store_services.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "tests/platform/core/runtime_fixture.h"

namespace store_testing {

class RecordingProducts : public IProductRegistry {
public:
    void RegisterProducts(const std::vector<std::string>&, FlowStep::Ptr) override {}
    bool IsInitialized() const override { return true; }
    void BuyProduct(const std::string& productId, SuccessCallback onSuccess,
                    FailureCallback onFailure) override {
        // Recorded before the outcome is chosen, so a declined purchase also leaves its entry.
        calls->push_back("buy " + productId);
        if (fail) {
            onFailure("declined");
        } else {
            onSuccess(productId);
        }
    }
    std::string GetPriceText(const std::string& productId) const override { return "$ " + productId; }

    // Not owned. It must point at a list before BuyProduct runs; StoreTest sets it before
    // registering the object.
    std::vector<std::string>* calls = nullptr;
    bool fail = false;
};

// The display name derives from the id, so "gold" shows as "name of gold". An empty price map
// makes an item without a price in any currency.
inline StoreItem MakeItem(const std::string& id, ItemType type, std::map<std::string, std::uint32_t> prices) {
    auto definition = std::make_shared<CatalogItemDef>();
    definition->set_ItemId(id);
    definition->set_DisplayName("name of " + id);
    definition->set_ItemType(type);
    return StoreItem(std::move(definition), PriceTable(std::move(prices)));
}

class StoreTest : public platform::testing::RuntimeTest {
protected:
    StoreTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
        // Comes before any object is created, so the set-up below belongs to the restarted
        // runtime.
        restart(chosen);
        RegisterUiTypes(platform::TypeRegistry::instance());
        SystemDialog::Reset();
        ServiceLocator::Clear();
        ServiceLocator::Register(
            platform::GameObject::Create("registry")->AddComponent<TypedObjectRegistry>());
        products.calls = &calls;
        ServiceLocator::Register<IProductRegistry>(products);
        StoreServices& services = StoreServices::Instance();
        services.Reset();
        // operator[] gives 0 for a currency the test has not set, so an unset balance counts as
        // empty.
        services.set_BalanceLookup([this](const std::string& code) { return balances[code]; });
        services.set_CounterReload([this](const StoreServices::DoneCallback& onDone, const std::string&) {
            calls.push_back("reload");
            onDone();
        });
        // Succeeds at once and leaves the error callback unused. The entry names both item and
        // currency, so a test can tell which price was paid.
        services.set_VirtualPurchase([this](const StoreItem& item, const std::string& code,
                                            const StoreServices::DoneCallback& onSuccess,
                                            const StoreServices::ErrorCallback&, const std::string&) {
            calls.push_back("server " + item.get_Definition()->get_ItemId() + " " + code);
            onSuccess();
        });
        services.set_GrantedReport([this](const CatalogItemDef& definition, const std::string&) {
            calls.push_back("report " + definition.get_ItemId());
        });
        platform::Ref<platform::GameObject> root = platform::GameObject::Create(UiNames::kUiRootName);
        platform::Ref<platform::GameObject> camera = platform::GameObject::Create(UiNames::kCameraObjectName);
        camera->AddComponent<platform::Camera>();
        camera->transform().SetParent(&root->transform());
        platform::GameObject::Create(UiNames::kDialogParentName)->transform().SetParent(&root->transform());
        stack = ViewStackManager::Instance();
        tick(2);
    }
    // The hooks capture this and the locator was given the products member, so both are emptied
    // before the members are destroyed.
    ~StoreTest() override {
        StoreServices::Instance().Reset();
        SystemDialog::Reset();
        ServiceLocator::Clear();
    }

    // Counts by object name, so a second copy of the purchase dialog would show as 2, which a
    // lookup for one dialog cannot reveal.
    std::size_t OpenPurchaseDialogs() const {
        std::size_t count = 0;
        for (const auto& dialog : stack->OpenDialogs()) {
            if (dialog && dialog->gameObject().name() == StoreNames::kPurchaseDialog) ++count;
        }
        return count;
    }

    std::map<std::string, std::int64_t> balances;
    std::vector<std::string> calls;
    RecordingProducts products;
    platform::Ref<ViewStackManager> stack;
};

}  // namespace store_testing
