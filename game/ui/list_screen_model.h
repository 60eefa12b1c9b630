#pragma once
// The model of a list screen: the player's data and the entries the screen lists.
#include <any>
#include <vector>

#include "game/data/tracked_object.h"

class UserDataStore;

class ListScreenModel : public TrackedObject {
public:
    UserDataStore* get_UserData() const { return userData_; }
    void set_UserData(UserDataStore* userData) { userData_ = userData; }

    const std::vector<std::any>& get_Items() const { return items_; }
    void Add(std::any item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }

private:
    UserDataStore* userData_ = nullptr;
    std::vector<std::any> items_;
};
