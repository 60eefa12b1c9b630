#pragma once
// The local backend of a headless host on a data directory: the title's data from a world directory and
// the players in the SQLite file of the data directory, installed as the current backend client for as
// long as the host lives. Its web routes (installed by the host) go with it.
#include <filesystem>

#include "platform/backend/backend_client.h"
#include "platform/backend/local_backend.h"
#include "platform/net/local_http_router.h"

class LocalBackendHost {
public:
    LocalBackendHost(const std::filesystem::path& dataDirectory, const std::filesystem::path& worldDirectory)
        : backend_(OptionsFor(dataDirectory, worldDirectory)) {
        platform::backend::BackendClient::SetCurrent(&backend_);
    }
    ~LocalBackendHost() {
        // The routes read the backend's player.
        platform::net::LocalHttpRouter::Instance().Clear();
        platform::backend::BackendClient::SetCurrent(nullptr);
    }
    LocalBackendHost(const LocalBackendHost&) = delete;
    LocalBackendHost& operator=(const LocalBackendHost&) = delete;

    platform::backend::LocalBackend& backend() { return backend_; }

private:
    static platform::backend::LocalBackendOptions OptionsFor(const std::filesystem::path& dataDirectory,
                                                             const std::filesystem::path& worldDirectory) {
        platform::backend::LocalBackendOptions options;
        options.titleDataDirectory = worldDirectory;
        options.databaseFile = platform::backend::LocalBackend::DatabaseFileIn(dataDirectory);
        return options;
    }

    platform::backend::LocalBackend backend_;
};
