#pragma once

// An entry with an icon and a text, picked by a computed amount (table IconTexts).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct IconTextRow : IMasterDataRow {
    std::string name;
    std::int32_t id = 0;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::string iconName;
    std::string text;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class IconTextDefinition {
public:
    explicit IconTextDefinition(const IconTextRow& row)
        : Name(row.name), ValueA(row.valueA), ValueB(row.valueB), IconName(row.iconName), Text(row.text) {}

    std::string Name;
    std::int32_t ValueA;
    std::int32_t ValueB;
    std::string IconName;
    std::string Text;
};

inline std::any IconTextRow::ToDefinition() const {
    return std::make_shared<IconTextDefinition>(*this);
}
