/*
 * Stands in for the server's key-value storage and calls back before the call returns, so a test
 * needs no ticking. Reads count themselves and answer with the scripted error or else the value;
 * writes are logged and never change that value. Deleting and the other kinds of read do nothing
 * and call nobody back.
 */
#pragma once
// A key-value service that answers reads as the test scripts them and records writes; a scripted
// write failure goes to the retry policy once, whose retry writes again.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/playfab/i_key_value_service.h"

class ScriptedKeyValueService : public IKeyValueService {
public:
    std::optional<std::string> value;
    std::optional<ApiError> readError;
    std::optional<ApiError> writeFailure;
    std::vector<std::pair<std::string, std::string>> writes;
    int reads = 0;

    void SetValue(const std::string& key, const std::string& text, std::function<void()> onSuccess,
                  ApiErrorCallback, RetryPolicy retry) override {
        writes.emplace_back(key, text);
        // The write is already logged, so a failed save and its retry leave two entries. The
        // failure is cleared before the policy runs, so later writes succeed. The retry holds this
        // object and must not outlive it.
        if (writeFailure && retry) {
            const ApiError failure = *writeFailure;
            writeFailure.reset();
            retry(failure,
                  [this, key, text, onSuccess] { SetValue(key, text, onSuccess, nullptr, nullptr); });
            return;
        }
        if (onSuccess) onSuccess();
    }
    void GetValue(const std::string&, ValueCallback onSuccess, ApiErrorCallback onError,
                  RetryPolicy) override {
        ++reads;
        // The error wins over a scripted value and stays set, so each further read fails too.
        if (readError) {
            if (onError) onError(*readError);
        } else if (onSuccess) {
            onSuccess(value);
        }
    }
    void DeleteValue(const std::string&, std::function<void()>, ApiErrorCallback, RetryPolicy) override {}
    void GetReadOnlyValue(const std::string&, ValueCallback, ApiErrorCallback, RetryPolicy) override {}
    void GetValues(const std::vector<std::string>&, KeyValueCallback, KeyErrorCallback, RetryPolicy,
                   std::function<void()>) override {}
    void GetReadOnlyValues(const std::vector<std::string>&, KeyValueCallback, KeyErrorCallback, RetryPolicy,
                           std::function<void()>) override {}
};
