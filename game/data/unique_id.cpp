/*
 * Builds each id from three parts joined without a separator, then hashed.
 */
#include "game/data/unique_id.h"

#include <chrono>

#include "game/data/i_account_service.h"
#include "game/data/hash_util.h"
#include "game/framework/service_locator.h"

std::string UniqueId::Make(std::string_view text) {
    const IAccountService* account = ServiceLocator::Find<IAccountService>();
    // Nanoseconds, so two ids made in one millisecond still differ.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The finer the clock's tick, the less two calls share a value; within one tick only a
    // different player or text sets two ids apart.
    const std::string time =
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return HashUtil::Md5Hex((account ? account->PlayFabId() : std::string()) + time + std::string(text));
}
