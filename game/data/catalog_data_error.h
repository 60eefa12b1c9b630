#pragma once

// Catalog data the client cannot build a definition from; the text names the item.

#include <stdexcept>

class CatalogDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
