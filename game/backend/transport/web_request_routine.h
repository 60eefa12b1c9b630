#pragma once
// One custom-backend request in flight: sends it, then sorts the outcome into success (codes 200 to
// 399: the reply is parsed, its update part applied, the success handler called), HTTP error (below 200,
// 400 and above, or a body that does not parse: the HTTP-error handler gets the plain response) and
// transport error (handed to the transport-error handler with a retry action; without one it is logged).
// Its steps are defined with the client, in web_request_client.h, which is the header to include.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/backend/transport/web_response.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/net/web_request.h"

class WebRequestClient;

template <class T>
class WebRequestRoutine : public std::enable_shared_from_this<WebRequestRoutine<T>> {
public:
    using RetryAction = std::function<void()>;
    using TransportErrorHandler = std::function<void(RetryAction retry)>;
    using SuccessHandler = std::function<void(const WebResponse<T>& response)>;
    using HttpErrorHandler = std::function<void(const WebResponse<>& response)>;

    WebRequestRoutine(WebRequestClient& client, std::shared_ptr<platform::net::WebRequest> request,
                      TransportErrorHandler onTransportError, SuccessHandler onSuccess,
                      HttpErrorHandler onHttpError);

    // The coroutine; it keeps the routine alive until the outcome is delivered.
    static platform::Routine Run(std::shared_ptr<WebRequestRoutine> self);

    // 0 until the request has answered.
    std::int64_t get_ResponseCode() const { return responseCode_; }
    const platform::net::WebRequest& get_Request() const { return *request_; }

private:
    void Complete();
    // Re-sends a fresh copy of the finished request on the same client with the same handlers.
    void Retry();

    platform::Ref<WebRequestClient> client_;
    std::shared_ptr<platform::net::WebRequest> request_;
    TransportErrorHandler onTransportError_;
    SuccessHandler onSuccess_;
    HttpErrorHandler onHttpError_;
    std::int64_t responseCode_ = 0;
};
