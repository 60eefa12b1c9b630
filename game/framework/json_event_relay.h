#pragma once

// Turns a server's text payload into a record and publishes it on the message hub under one event name.
// Server text is outside input: every parse or conversion error is logged, none escapes.

#include <any>
#include <exception>
#include <string>

#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/text_payload.h"
#include "platform/core/field_codec.h"

// Record is anything the JSON library converts to (the JSON tree itself by default).
template <class Record = platform::Json>
class JsonEventRelay {
public:
    static constexpr const char* kEventName = "JsonEventRelay.Received";
    static constexpr const char* kUnknownPayload = "JsonEventRelay: the payload has no text form";

    // The payload is a TextPayload or a std::string; an empty one is ignored.
    void Handle(const std::any& payload) const {
        if (!payload.has_value()) return;
        try {
            const std::string* text = std::any_cast<std::string>(&payload);
            if (const TextPayload* wrapped = std::any_cast<TextPayload>(&payload)) text = &wrapped->GetText();
            if (!text) {
                DebugLog::Log(kUnknownPayload);
                return;
            }
            const Record record = platform::Json::parse(*text).template get<Record>();
            MessageHub::Broadcast<Record>(kEventName, record);
        } catch (const std::exception& error) {
            DebugLog::Log(std::string(error.what()));
        }
    }
};
