/*
 * Runs one web request at a time without blocking and records its outcome in a shared State.
 * CreateRequest comes first, then optionally the body, then the response, and CheckResult last to
 * sort the error. Each asynchronous call gets a fresh State, which Poll examines until either the
 * completion or the deadline has ended it. The same sequence is offered as coroutines and as
 * FlowStep steps, both built on BeginResponse, Poll and EndRequest.
 */
#include "game/framework/web_request_runner.h"

#include <utility>

#include "game/framework/debug_log.h"
#include "game/framework/flow_step.h"
#include "platform/core/time.h"

std::shared_ptr<platform::net::HttpWebRequest> WebRequestRunner::CreateRequest(std::string address) {
    classified_ = false;
    softFailure_ = false;
    const auto scheme = address.find(':');
    if (address.empty() || scheme == std::string::npos || scheme == 0)
        throw std::invalid_argument("WebRequestRunner: not an absolute address: " + address);
    auto request = platform::net::HttpWebRequest::Create(std::move(address));
    request->SetMethod(kMethod);
    state_.reset();
    return request;
}

void WebRequestRunner::OnResponse(const std::shared_ptr<State>& state) {
    // Completion and watchdog can both get here; exchange lets only the first through, so the call
    // is ended and its result written once.
    if (state->ended_.exchange(true)) return;
    try {
        state->Response = state->Request->EndGetResponse();
    } catch (const platform::net::WebException& e) {
        state->Error = std::string(kErrorPrefix) + e.what();
    } catch (const std::exception& e) {
        state->Error = std::string(kErrorPrefix) + e.what();
    }
    // Stored last, with release order, so that a thread which reads the flag with acquire order
    // also sees the Response or Error written before it.
    state->completed_.store(true, std::memory_order_release);
}

void WebRequestRunner::OnRequestStream(const std::shared_ptr<State>& state) {
    if (state->ended_.exchange(true)) return;
    try {
        // Keeps a pointer to the request's own stream, not a copy; SendBodyRoutine appends through
        // it and then clears it.
        state->RequestStream = &state->Request->EndGetRequestStream();
    } catch (const platform::net::WebException& e) {
        state->Error = std::string(kStreamErrorPrefix) + e.what();
    }
    state->completed_.store(true, std::memory_order_release);
}

void WebRequestRunner::OnWatchdog(const std::shared_ptr<State>& state, bool timedOut) {
    if (timedOut) state->Request->Abort();
}

void WebRequestRunner::RegisterWatchdog(State& state) const {
    // Dividing by 1000.0 keeps fractions of a second: 1500 milliseconds become 1.5.
    state.deadline_ = platform::Time::realtimeSinceStartup() + watchdogMilliseconds_ / 1000.0;
}

bool WebRequestRunner::Poll(const std::shared_ptr<State>& state) {
    // Sampled once so that the watchdog and the forced end below act on the same answer. If the
    // completion slips in after this, the exchange on ended_ settles which of them records the
    // result.
    const bool completed = state->IsCompleted();
    if (!state->watched_ && (completed || platform::Time::realtimeSinceStartup() >= state->deadline_)) {
        // Makes this branch run once per call, however often Poll is repeated.
        state->watched_ = true;
        OnWatchdog(state, !completed);
        // An aborted call's end fails at once with the cancellation, recorded as the error; the late
        // completion then finds the call ended.
        if (!completed) state->streamCall_ ? OnRequestStream(state) : OnResponse(state);
    }
    // Read again because the forced end above may have just completed the call.
    return state->IsCompleted();
}

std::shared_ptr<WebRequestRunner::State> WebRequestRunner::BeginResponse(
    std::shared_ptr<platform::net::HttpWebRequest> request) {
    responseFinished_ = false;
    auto state = std::make_shared<State>();
    state->Request = std::move(request);
    state_ = state;
    // The state and its deadline are filled in before the call begins, since the completion may
    // arrive at any time after that.
    RegisterWatchdog(*state);
    // Weak: the request keeps its completion, and the state keeps the request.
    state->Request->BeginGetResponse([weak = std::weak_ptr<State>(state)] {
        if (const std::shared_ptr<State> alive = weak.lock()) OnResponse(alive);
    });
    return state;
}

void WebRequestRunner::EndRequest(const platform::net::HttpWebRequest& request) {
    if (state_ && state_->Error) DebugLog::Log(request.RequestUri() + kLogJoin + *state_->Error);
    // Set with or without an error; GetRoutine waits for this flag before it sorts the result.
    responseFinished_ = true;
}

// An error containing either soft marker only raises softFailure_; any other is logged as an
// error. classified_ is set in each case, including success, so it says the check has run, not
// that something failed.
void WebRequestRunner::CheckResult(std::string_view address) {
    if (state_ && state_->Error) {
        const std::string& error = *state_->Error;
        if (error.find(kSoftMarkers[0]) != std::string::npos ||
            error.find(kSoftMarkers[1]) != std::string::npos) {
            softFailure_ = true;
        } else {
            DebugLog::LogError(std::string(address) + kLogJoin + error);
        }
    }
    classified_ = true;
}

platform::Routine WebRequestRunner::SendBodyRoutine(std::shared_ptr<platform::net::HttpWebRequest> request,
                                                    std::vector<std::uint8_t> bytes) {
    auto state = std::make_shared<State>();
    state->Request = request;
    state_ = state;
    // Must be set before the first Poll, which uses it to choose between ending a stream call and
    // a response call on timeout.
    state->streamCall_ = true;
    RegisterWatchdog(*state);
    request->BeginGetRequestStream([weak = std::weak_ptr<State>(state)] {
        if (const std::shared_ptr<State> alive = weak.lock()) OnRequestStream(alive);
    });
    while (!Poll(state)) co_await platform::NextFrame{};
    if (!state->Error) {
        try {
            // An empty body still opens the stream but appends nothing.
            if (!bytes.empty() && state->RequestStream) {
                state->RequestStream->insert(state->RequestStream->end(), bytes.begin(), bytes.end());
            }
            state->RequestStream = nullptr;
        } catch (const std::exception&) {
            // Kept in this call's State, which the next BeginResponse replaces in state_, so it
            // has to be read before then.
            state->Error = kBodyWriteError;
        }
    } else {
        DebugLog::Log(request->RequestUri() + kLogJoin + *state->Error);
    }
}

platform::Routine WebRequestRunner::ResponseRoutine(std::shared_ptr<platform::net::HttpWebRequest> request) {
    const std::shared_ptr<State> state = BeginResponse(request);
    while (!Poll(state)) co_await platform::NextFrame{};
    EndRequest(*request);
}

platform::Routine WebRequestRunner::GetRoutine(std::string address) {
    std::shared_ptr<platform::net::HttpWebRequest> request = CreateRequest(address);
    co_await ResponseRoutine(request);
    while (!responseFinished_) co_await platform::NextFrame{};
    CheckResult(address);
}

// The steps capture this runner, so it must outlive the chain. The address is copied into them
// because they run after this method returns.
void WebRequestRunner::AddGetSteps(FlowStep& chain, std::string address) {
    chain.Then(kCreateStep, [this, address] {
        pending_ = CreateRequest(address);
        return true;
    });
    chain.Then(kResponseStep, [this](FlowStep& step, double) {
        // pending_ carries the request over from the create step; the exchange empties it, so one
        // request is not begun twice.
        if (pending_) AddResponseSteps(step, std::exchange(pending_, nullptr));
        return true;
    });
    chain.Then(kCheckStep, [this, address] {
        CheckResult(address);
        return true;
    });
}

void WebRequestRunner::AddResponseSteps(FlowStep& step,
                                        std::shared_ptr<platform::net::HttpWebRequest> request) {
    // A shared holder for a State that does not exist yet: the begin step fills it when it runs,
    // and the wait step reads the same holder.
    auto state = std::make_shared<std::shared_ptr<State>>();
    step.Then(kBeginStep, [this, request, state] {
        *state = BeginResponse(request);
        return true;
    });
    step.Then(kWaitStep, [this, request, state] {
        // Returns false while the holder is empty or the call is still open, so EndRequest runs
        // only once the call has ended.
        if (!*state || !Poll(*state)) return false;
        EndRequest(*request);
        return true;
    });
}
