// A player update (the reply's update record) through MainDataService::OnPlayerUpdate on a wallet of
// two currencies. A record that reads changes only the currencies the wallet holds and never leaves a
// balance below 0; one that does not read is the reply's error path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/backend/playfab/wallet_balance_source.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/player_update_record.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;
    static const platform::Ref<MainDataService> service = [] {
        ServiceLocator::Register(std::make_shared<WalletBalanceSource>());
        auto created = platform::GameObject::Create("Main")->AddComponent<MainDataService>();
        created->Wallet = std::make_unique<Wallet>();
        return created;
    }();
    service->Wallet->set_Balances({{"SC", 100}, {Wallet::kExperienceCode, 2000000000}});
    const auto json = nlohmann::ordered_json::parse(
        reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (json.is_discarded()) return 0;
    PlayerUpdateRecord update;
    try {
        update = platform::backend::RecordJson::Read<PlayerUpdateRecord>(json, "update");
    } catch (const std::exception&) {
        return 0;
    }
    service->OnPlayerUpdate(update);
    const auto& balances = service->Wallet->get_Balances();
    if (balances.get_Count() != 2) std::abort();
    for (const auto& [code, balance] : balances) {
        (void)code;
        if (balance < 0) std::abort();
    }
    return 0;
}
