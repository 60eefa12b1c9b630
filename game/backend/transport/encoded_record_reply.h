#pragma once

// A custom-backend reply that carries one encoded record, which the receiving service decodes, and a
// note that no code reads.

#include <string>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct EncodedRecordReply {
    std::string Record;
    std::string Note;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::encoded_record::kRecord,
                                     &EncodedRecordReply::Record),
        platform::backend::JsonField(platform::backend::title_contract::encoded_record::kNote,
                                     &EncodedRecordReply::Note));
};
