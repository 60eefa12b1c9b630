#pragma once

// Kinds that hold only the common values.

#include "game/data/catalog_item_def.h"

// The unlock progress of a fighter.
class FighterItemDef : public CatalogItemDef {};
class BasicItemDef : public CatalogItemDef {};
