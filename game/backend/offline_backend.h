#pragma once
// The backend interfaces the API service resolves, registered without a login: offline nothing may be
// sent, and every call through them is refused or answered locally.

class OfflineBackend {
public:
    OfflineBackend() = delete;

    static void Register();
};
