#pragma once
// The player's data store the screens read. The backend set-up installs the API service's store; none
// before (the screens then show nothing of the player).

class UserDataStore;

class ScreenServices {
public:
    static UserDataStore* UserData() { return userData_; }
    static void set_UserData(UserDataStore* store) { userData_ = store; }

private:
    static inline UserDataStore* userData_ = nullptr;
};
