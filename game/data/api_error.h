#pragma once
// The error every backend error callback receives: the HTTP status of a failed exchange, or 200 for a
// failure that is no HTTP failure (the function failed, or the call never left the client).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class ApiError {
public:
    static constexpr std::int32_t kStatusOk = 200;
    static constexpr std::int32_t kBadRequest = 400;

    ApiError(std::string message, std::int32_t code) : message_(std::move(message)), code_(code) {}

    const std::string& get_Message() const { return message_; }
    void set_Message(std::string message) { message_ = std::move(message); }
    std::int32_t get_Code() const { return code_; }
    void set_Code(std::int32_t code) { code_ = code; }
    bool IsStatusOk() const { return code_ == kStatusOk; }
    bool IsBadRequest() const { return code_ == kBadRequest; }

private:
    std::string message_;
    std::int32_t code_;
};

// Takes a transport error over: may run the retry action now or later, or report the error itself.
using RetryPolicy = std::function<bool(const ApiError& error, std::function<void()> retry)>;
using ApiErrorCallback = std::function<void(const ApiError&)>;

// The error callback that hands on the message alone.
inline ApiErrorCallback MessageOnly(std::function<void(const std::string& message)> onError) {
    return [onError = std::move(onError)](const ApiError& error) {
        if (onError) onError(error.get_Message());
    };
}
