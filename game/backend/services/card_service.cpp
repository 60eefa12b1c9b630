/*
 * Turns a card removal into one server call: local checks first, then both instance ids as the
 * parameter, then the caller's callbacks.
 */
#include "game/backend/services/card_service.h"

#include "game/backend/api_service.h"
#include "game/data/inventory_item.h"
#include "game/data/model_dialogs.h"

void CardService::RemoveCard(const std::string& fighterInstanceId, const std::shared_ptr<InventoryItem>& card,
                             SuccessAction onSuccess, ErrorAction onError) {
    // The first check that fails picks the text: without a transport, an empty fighter id is still
    // reported as kNoTransport. The card has to be tested here because its InstanceId is read
    // below.
    const char* refusal = !transport_ ? kNoTransport : !card ? kNoCardItem : fighterInstanceId.empty() ? kNoFighter : nullptr;
    if (refusal) {
        if (onError) onError(refusal);
        return;
    }
    namespace items = platform::backend::title_contract::fighter_items;
    nlohmann::ordered_json parameter = nlohmann::ordered_json::object();
    parameter[items::kRemoveFighter] = fighterInstanceId;
    parameter[items::kRemoveCard] = card->InstanceId;
    ApiService::Send(
        *transport_, kRemoveFunction, std::move(parameter),
        [onSuccess](const nlohmann::ordered_json&) {
            if (onSuccess) onSuccess();
        },
        std::move(onError), ModelDialogs::ServerErrorPolicy());
}
