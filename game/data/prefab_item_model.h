#pragma once
// A granted item shown by a prefab of its own: the catalog item id and the asset name of its catalog
// entry.
#include <string>

class PrefabItemModel {
public:
    std::string ItemId;
    std::string AssetName;
};
