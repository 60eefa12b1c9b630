#pragma once

// A kind of inbox message (table InboxMessages, keyed by the message id).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

struct InboxMessageRow : IMasterDataRow {
    std::string id;
    std::int32_t aux = 0;
    std::string textA;
    std::string textB;
    std::string extra;
    std::string kind;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class InboxMessageDefinition {
public:
    explicit InboxMessageDefinition(const InboxMessageRow& row)
        : Id(row.id),
          Aux(row.aux),
          TextA(row.textA),
          TextB(row.textB),
          Extra(row.extra),
          Kind(MasterDataConvert::Strict<InboxMessageKind>(row.kind, "kind")) {}

    const std::string& get_TextA() const { return TextA; }
    const std::string& get_TextB() const { return TextB; }

    std::string Id;
    std::int32_t Aux;
    std::string TextA;
    std::string TextB;
    std::string Extra;
    InboxMessageKind Kind;
};

inline std::any InboxMessageRow::ToDefinition() const {
    return std::make_shared<InboxMessageDefinition>(*this);
}
