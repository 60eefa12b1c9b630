/*
 * Copies the answer out of a finished request, first refusing one still running or ended without a
 * response.
 */
#include "game/backend/transport/web_response.h"

WebResponse<void>::WebResponse(const platform::net::WebRequest& request) {
    if (!request.isDone()) throw std::logic_error(kNotDone);
    if (request.isNetworkError()) throw std::logic_error(kTransportError);
    ResponseCode = request.responseCode();
    Headers = request.responseHeaders();
    Text = request.text();
}
