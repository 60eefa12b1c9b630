#pragma once
// The server's reply to a typed call: {"response": payload, "auxiliar": player update (may be absent)}.
// The payload is a backend record (RecordJson) or any type nlohmann reads.
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "game/data/player_update_record.h"
#include "platform/backend/record_json.h"

template <class T>
class ApiEnvelope {
public:
    const std::optional<T>& get_Data() const { return data_; }
    void set_Data(std::optional<T> data) { data_ = std::move(data); }
    const std::optional<PlayerUpdateRecord>& get_Update() const { return update_; }
    void set_Update(std::optional<PlayerUpdateRecord> update) { update_ = std::move(update); }

    // RecordJsonError or nlohmann's errors when the value is no envelope or a member does not read as
    // its type. A null "response" reads as no data.
    static ApiEnvelope FromJson(const nlohmann::ordered_json& json) {
        using platform::backend::RecordJson;
        if (!json.is_object()) throw platform::backend::RecordJsonError("/: the reply is not an object");
        ApiEnvelope envelope;
        const auto response = json.find("response");
        if (response != json.end() && !response->is_null()) {
            if constexpr (requires { T::kJsonFields; }) {
                envelope.data_ = RecordJson::Read<T>(*response, "/response");
            } else {
                envelope.data_ = response->template get<T>();
            }
        }
        const auto auxiliar = json.find("auxiliar");
        if (auxiliar != json.end() && !auxiliar->is_null()) {
            envelope.update_ = RecordJson::Read<PlayerUpdateRecord>(*auxiliar, "/auxiliar");
        }
        return envelope;
    }

private:
    std::optional<T> data_;
    std::optional<PlayerUpdateRecord> update_;
};
