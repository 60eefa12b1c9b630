#pragma once
// The model of the service-driven screens: the player's data, the backend and the account data, a
// value of the screen's and whether it has subscribed to its services.
#include <string>

#include "game/data/tracked_object.h"

class ApiService;
class MainDataService;
class UserDataStore;

class ScreenDataContext : public TrackedObject {
public:
    UserDataStore* get_UserData() const { return userData_; }
    void set_UserData(UserDataStore* userData) { userData_ = userData; }
    int get_Value() const { return value_; }
    void set_Value(int value) { value_ = value; }
    bool get_Subscribed() const { return subscribed_; }
    void set_Subscribed(bool subscribed) { subscribed_ = subscribed; }
    ApiService* get_Api() const { return api_; }
    void set_Api(ApiService* api) { api_ = api; }
    MainDataService* get_MainData() const { return mainData_; }
    void set_MainData(MainDataService* mainData) { mainData_ = mainData; }
    bool get_FirstFlag() const { return firstFlag_; }
    void set_FirstFlag(bool flag) { firstFlag_ = flag; }
    bool get_SecondFlag() const { return secondFlag_; }
    void set_SecondFlag(bool flag) { secondFlag_ = flag; }
    // For logs.
    std::string ToString() const {
        return std::string("ScreenDataContext (value ") + std::to_string(value_) +
               (subscribed_ ? ", subscribed)" : ")");
    }

private:
    UserDataStore* userData_ = nullptr;
    int value_ = 0;
    bool subscribed_ = false;
    ApiService* api_ = nullptr;
    MainDataService* mainData_ = nullptr;
    bool firstFlag_ = false;
    bool secondFlag_ = false;
};
