/*
 * Turns download requests into coroutines and delivers their outcome as text. The public calls
 * differ only in how they form the address and who hears the result; all of them end in
 * DownloadRoutine. That routine owns its own WebRequestRunner, so downloads running side by side
 * share no request state. It waits for the response, then passes on the body or writes it to a
 * file and passes on the path. The timeout is read when a download starts, so changing it does not
 * affect those already under way.
 */
#include "game/framework/web_request_component.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "game/framework/debug_log.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/web_request_runner.h"
#include "platform/core/game_object.h"
#include "platform/core/type_name.h"
#include "platform/net/web_request.h"

namespace {

// A failure written out with its type and message.
std::string FullText(const std::exception& e) {
    // The reference is polymorphic, so typeid names the exception's actual type, in the compiler's
    // own spelling.
    return std::string(typeid(e).name()) + ": " + e.what();
}

// Copies the stream into the file through one buffer, writing exactly what each read gave.
void CopyToFile(std::istream& in, std::ofstream& out, std::size_t bufferBytes) {
    std::vector<char> buffer(bufferBytes);
    for (;;) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A short last read sets the stream's fail state although it delivered data, so the loop
        // goes by the count. With a 51200-byte buffer, 120000 bytes arrive as 51200, 51200 and
        // 17600, then 0 ends the loop.
        const std::streamsize read = in.gcount();
        if (read < 1) break;
        out.write(buffer.data(), read);
        if (!out) throw std::runtime_error("the file could not be written");
    }
}

}  // namespace

// A value outside the enumeration matches no case and gives an empty string.
std::string WebRequestComponent::MethodText(WebRequestMethod method) {
    std::string name;
    switch (method) {
        case WebRequestMethod::Post:
            name = "Post";
            break;
        case WebRequestMethod::Get:
            name = "Get";
            break;
        case WebRequestMethod::Put:
            name = "Put";
            break;
        case WebRequestMethod::Delete:
            name = "Delete";
            break;
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

std::string WebRequestComponent::BuildQuery(const Parameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        // The text is empty only before the first pair, which picks the lead character: (a, 1) and
        // (b, 2) give "?a=1&b=2". Pairs keep their order, and repeated keys are kept.
        query += query.empty() ? kQueryLead : kQueryPairs;
        query += platform::net::WebRequest::EscapeURL(key);
        query += kQueryKeyValue;
        query += platform::net::WebRequest::EscapeURL(value);
    }
    return query;
}

WebRequestComponent::TextCallback WebRequestComponent::ToObject(const std::string& objectName,
                                                                const std::string& message) {
    return [objectName, message](const std::string& text) {
        // The object is looked up when the result arrives, not when the request is made, so it may
        // be created, replaced or destroyed in the meantime. The text travels as a std::string
        // inside std::any, and the receiver must take it out as that type.
        const platform::Ref<platform::GameObject> target = platform::GameObject::Find(objectName);
        if (!target) return;
        target->SendMessage(message, std::any(text), platform::SendMessageOptions::DontRequireReceiver);
    };
}

void WebRequestComponent::GetToObject(const std::string& path, const Parameters* parameters,
                                      const std::string& objectName, const std::string& successMessage,
                                      const std::string& failureMessage) {
    // Base and path are joined with nothing between them, so one of them must supply the slash.
    // Null parameters and an empty list both add no query.
    const std::string address = get_BaseUrl() + path + (parameters ? BuildQuery(*parameters) : std::string());
    StartCoroutine(DownloadRoutine(address, MethodText(WebRequestMethod::Get),
                                   ToObject(objectName, failureMessage), {},
                                   ToObject(objectName, successMessage)));
}

void WebRequestComponent::Get(const std::string& path, TextCallback onSuccess, TextCallback onFailure) {
    // The empty list adds nothing, so any query must already be part of the path.
    const std::string address = get_BaseUrl() + path + BuildQuery({});
    DebugLog::Log(kGetPrefix + address);
    StartCoroutine(DownloadRoutine(address, MethodText(WebRequestMethod::Get), std::move(onFailure), {},
                                   std::move(onSuccess)));
}

// Takes the address as complete, without the base address, and the method in any letter case:
// "post" is sent as "POST".
void WebRequestComponent::RequestToObject(const std::string& address, const std::string& objectName,
                                          const std::string& successMessage,
                                          const std::string& failureMessage, std::string_view method) {
    std::string upper(method);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    StartCoroutine(DownloadRoutine(address, upper, ToObject(objectName, failureMessage), {},
                                   ToObject(objectName, successMessage)));
}

void WebRequestComponent::Request(const std::string& address, TextCallback onSuccess, TextCallback onFailure,
                                  std::string_view method) {
    std::string upper(method);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    StartCoroutine(DownloadRoutine(address, upper, std::move(onFailure), {}, std::move(onSuccess)));
}

// The file path is what switches DownloadRoutine to writing a file; an empty one would deliver the
// body text instead.
void WebRequestComponent::DownloadToFile(const std::string& address, const std::string& filePath,
                                         TextCallback onSuccess, TextCallback onFailure) {
    StartCoroutine(DownloadRoutine(address, MethodText(WebRequestMethod::Get), std::move(onFailure), filePath,
                                   std::move(onSuccess)));
}

// Parameters are taken by value so that the coroutine owns them across its suspensions, after the
// caller's strings are gone.
platform::Routine WebRequestComponent::DownloadRoutine(std::string address, std::string method,
                                                       TextCallback onFailure, std::string filePath,
                                                       TextCallback onSuccess) {
    const auto fail = [&](const std::string& why) {
        if (onFailure) onFailure(kFailPrefix + address + kFailMiddle + why);
    };
    LoadTimeProfiler::Begin(kProfileBlock, false);
    DebugLog::Log(kStartPrefix + address + kStartSuffix);
    WebRequestRunner runner;
    std::shared_ptr<platform::net::HttpWebRequest> request;
    bool started = false;
    try {
        request = runner.CreateRequest(address);
        request->SetTimeout(timeoutSeconds_);
        // Must follow CreateRequest, which puts its own default method on the request.
        request->SetMethod(method);
        started = true;
    } catch (const std::exception& e) {
        // A rejected address is reported here and `started` stays false, so the wait is skipped
        // but the profile block below is still closed.
        fail(FullText(e));
    }
    if (started) {
        co_await runner.ResponseRoutine(request);
        const std::shared_ptr<WebRequestState>& state = runner.get_State();
        if (state->Error) {
            fail(*state->Error);
        } else {
            // The try also covers the success callbacks: an exception thrown by onSuccess is
            // reported through onFailure.
            try {
                const std::string& body = state->Response->ReadToEnd();
                if (!filePath.empty()) {
                    const std::filesystem::path temporary = filePath + kTemporarySuffix;
                    {
                        // Binary mode keeps the bytes as received, and trunc discards what an
                        // earlier failed attempt left under the temporary name. The enclosing
                        // scope closes the file before it is renamed.
                        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                        if (!out) throw std::runtime_error("cannot open " + temporary.string());
                        std::istringstream in(body);
                        CopyToFile(in, out, kCopyBufferBytes);
                    }
                    // Checked explicitly because rename can silently replace an existing file. The
                    // temporary file stays behind in this case.
                    if (std::filesystem::exists(filePath))
                        throw std::runtime_error("a file is in the way at " + filePath);
                    std::filesystem::rename(temporary, filePath);
                    if (onSuccess) onSuccess(filePath);
                } else if (onSuccess) {
                    onSuccess(body);
                }
            } catch (const std::exception& e) {
                fail(FullText(e));
            }
        }
    }
    // Reached after success as well as after a reported failure; the request is null only if
    // creating it threw.
    if (request) request->Abort();
    LoadTimeProfiler::End(kProfileBlock);
}
