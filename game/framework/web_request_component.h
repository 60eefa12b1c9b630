#pragma once
// Downloads text or a file from base address + path + query, each download in its own coroutine on a
// WebRequestRunner. Results go to two text callbacks, or as engine messages to a scene object found
// by name (dropped when there is none). The derived component supplies the path and the base address.
// Failures never leave the routine: each reaches the failure callback once, with the address in it.
// A file is written beside its path with a suffix and moved into place once complete. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"

// The request methods; downloads without a body use member 1.
enum class WebRequestMethod { Post = 0, Get = 1, Put = 2, Delete = 3 };

class WebRequestComponent : public platform::Behaviour {
public:
    using TextCallback = std::function<void(const std::string&)>;
    // In enumeration order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr int kDefaultTimeoutSeconds = 10;
    static constexpr std::size_t kCopyBufferBytes = 51200;
    static constexpr const char* kTemporarySuffix = ".download";
    static constexpr const char* kQueryLead = "?";
    static constexpr const char* kQueryKeyValue = "=";
    static constexpr const char* kQueryPairs = "&";
    static constexpr const char* kProfileBlock = "WebRequestComponent.Download";
    static constexpr const char* kStartPrefix = "WebRequestComponent: downloading ";
    static constexpr const char* kStartSuffix = " ...";
    static constexpr const char* kGetPrefix = "WebRequestComponent: GET ";
    static constexpr const char* kFailPrefix = "WebRequestComponent: the download of ";
    static constexpr const char* kFailMiddle = " failed: ";

    int get_Timeout() const { return timeoutSeconds_; }
    void set_Timeout(int seconds) { timeoutSeconds_ = seconds; }

    // The path text (the data cache's manifest path) and the base address.
    virtual std::string get_Path() const = 0;
    virtual std::string get_BaseUrl() const = 0;

    void GetToObject(const std::string& path, const Parameters* parameters, const std::string& objectName,
                     const std::string& successMessage, const std::string& failureMessage);
    // Logs the full address first.
    void Get(const std::string& path, TextCallback onSuccess, TextCallback onFailure);
    void RequestToObject(const std::string& address, const std::string& objectName,
                         const std::string& successMessage, const std::string& failureMessage,
                         std::string_view method);
    void Request(const std::string& address, TextCallback onSuccess, TextCallback onFailure,
                 std::string_view method);
    // Success receives the file path.
    void DownloadToFile(const std::string& address, const std::string& filePath, TextCallback onSuccess,
                        TextCallback onFailure);

    // Empty without parameters; otherwise kQueryLead, then key kQueryKeyValue value pairs joined by
    // kQueryPairs, keys and values percent-encoded.
    static std::string BuildQuery(const Parameters& parameters);
    // The method's name, upper case.
    static std::string MethodText(WebRequestMethod method);

protected:
    platform::Routine DownloadRoutine(std::string address, std::string method, TextCallback onFailure,
                                      std::string filePath, TextCallback onSuccess);

private:
    static TextCallback ToObject(const std::string& objectName, const std::string& message);

    int timeoutSeconds_ = kDefaultTimeoutSeconds;
};
