#include "game/framework/web_request_runner.h"

#include "game/framework/debug_log.h"
#include "platform/core/time.h"

std::shared_ptr<platform::net::HttpWebRequest> WebRequestRunner::CreateRequest(std::string url) {
    return platform::net::HttpWebRequest::Create(std::move(url));
}

platform::Routine WebRequestRunner::Wait(const platform::net::HttpWebRequest& request, bool response,
                                         bool& timedOut) {
    const double until = platform::Time::realtimeSinceStartup() + kTimeoutMilliseconds / 1000.0;
    timedOut = false;
    while (!(response ? request.IsResponseReady() : request.IsRequestStreamReady())) {
        if (platform::Time::realtimeSinceStartup() >= until) {
            timedOut = true;
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

void WebRequestRunner::Fail(const std::string& message) {
    result_->Response = nullptr;
    result_->Error = kErrorPrefix + message;
}

platform::Routine WebRequestRunner::SendBodyRoutine(std::shared_ptr<platform::net::HttpWebRequest> request,
                                                    std::vector<std::uint8_t> bytes) {
    result_ = State{request, nullptr, nullptr, std::nullopt};
    request->BeginGetRequestStream();
    bool timedOut = false;
    co_await Wait(*request, false, timedOut);
    if (timedOut) request->Abort();
    try {
        std::vector<std::uint8_t>& stream = request->EndGetRequestStream();
        stream.insert(stream.end(), bytes.begin(), bytes.end());
        result_->RequestStream = &stream;
    } catch (const platform::net::WebException& e) {
        Fail(e.what());
    }
}

platform::Routine WebRequestRunner::ResponseRoutine(std::shared_ptr<platform::net::HttpWebRequest> request) {
    if (!result_) result_ = State{request, nullptr, nullptr, std::nullopt};
    request->BeginGetResponse();
    bool timedOut = false;
    co_await Wait(*request, true, timedOut);
    if (timedOut) request->Abort();
    try {
        result_->Response = request->EndGetResponse();
    } catch (const platform::net::WebException& e) {
        Fail(e.what());
    }
    EndRequest();
}

void WebRequestRunner::EndRequest() const {
    if (result_ && result_->Error) DebugLog::Log(*result_->Error);
}
