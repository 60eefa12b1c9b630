#include "game/backend/services/challenge_service.h"

#include <nlohmann/json.hpp>

#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_opponent_record.h"
#include "platform/backend/record_json.h"

void ChallengeService::LoadOpponentsFromText(const std::string& text, const IItemCatalog& catalog) {
    const auto records = platform::backend::RecordJson::Read<std::vector<DojoOpponentRecord>>(
        nlohmann::ordered_json::parse(text));
    std::shared_ptr<std::vector<std::shared_ptr<DojoOpponentModel>>> opponents =
        DojoOpponentModel::BuildOpponents(records, catalog);
    state_.set_Opponents(std::move(opponents));
}
