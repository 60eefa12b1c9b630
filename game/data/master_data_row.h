#pragma once

// The contract of a master-data row: a table row parsed from JSON names its key and builds the definition
// the store keeps. The row is discarded after the conversion.

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

// An int for the int-keyed tables, a string for the string-keyed ones.
using MasterKey = std::variant<std::int32_t, std::string>;

// A damaged table or row; the text names the table, the row and the column where it can.
class MasterDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IMasterDataRow {
public:
    virtual ~IMasterDataRow() = default;
    virtual MasterKey GetKey() const = 0;
    // A std::shared_ptr to the new definition, or empty when the row stands for nothing. MasterDataError
    // when a column does not convert.
    virtual std::any ToDefinition() const = 0;
};
