/*
 * Serves account queries from two stored strings and runs the success callback of each request
 * before the request returns. Error callbacks and retry policies are ignored, so code under test
 * cannot reach its failure paths through this class.
 */
#pragma once
// An account service that is always logged in as one player and never calls the backend.
#include <string>
#include <utility>

#include "game/data/i_account_service.h"

class FixedAccountService : public IAccountService {
public:
    explicit FixedAccountService(std::string playerId) : playerId_(std::move(playerId)) {}

    const std::string& PlayFabId() const override { return playerId_; }
    const std::string& LoginTicket() const override { return ticket_; }
    std::optional<std::string> FacebookId() const override { return std::nullopt; }
    bool IsFacebookLinked() const override { return false; }
    // Neither login reads its id or token: the stored player stays the same. An empty callback is
    // skipped.
    void LoginWithCustomId(const std::string&, LoginCallback onSuccess, ApiErrorCallback,
                           RetryPolicy) override {
        if (onSuccess) onSuccess(false);
    }
    void LoginWithFacebook(const std::string&, LoginCallback onSuccess, ApiErrorCallback,
                           RetryPolicy) override {
        if (onSuccess) onSuccess(false);
    }
    // Linking reports success but stores nothing, so IsFacebookLinked still returns false
    // afterwards.
    void LinkFacebook(const std::string&, std::function<void()> onSuccess, ApiErrorCallback, RetryPolicy,
                      bool) override {
        if (onSuccess) onSuccess();
    }
    void UnlinkFacebook(std::function<void()> onSuccess, ApiErrorCallback, RetryPolicy) override {
        if (onSuccess) onSuccess();
    }
    // The player id doubles as the display name.
    void GetDisplayName(NameCallback onSuccess, ApiErrorCallback, RetryPolicy) override {
        if (onSuccess) onSuccess(playerId_);
    }

private:
    std::string playerId_;
    std::string ticket_ = "ticket";
};
