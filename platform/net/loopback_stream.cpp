/*
 * Runs one non-blocking TCP connection as a small state machine. A stream starts as Connecting,
 * with either a listening socket or a connection attempt, and update() moves it on to Connected.
 * send() queues bytes in pending_ and flush() writes them out in order, at once when connected and
 * otherwise from update(). Errors that end the stream go through fail(), which makes it Gone for
 * good, so the owner has to keep calling update() and watch the state.
 */
#include "platform/net/loopback_stream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::net {

namespace {

sockaddr_in loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool makeNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

int openSocket() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (!makeNonBlocking(fd)) {
        ::close(fd);
        return -1;
    }
    // Frames are small and sent once per step: waiting to merge them only adds latency.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return fd;
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Reads errno, so it must run before any other call that could change it, such as close().
std::string errorText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<LoopbackStream> LoopbackStream::listen(uint16_t port, std::string* why) {
    std::unique_ptr<LoopbackStream> stream(new LoopbackStream());
    stream->listener_ = openSocket();
    const int on = 1;
    sockaddr_in address = loopback(port);
    socklen_t length = sizeof(address);
    // The chain stops at the first failure, so no later step here overwrites its errno. With port
    // 0, getsockname() replaces the 0 in address with the port the system picked, which becomes
    // port_.
    if (stream->listener_ < 0 ||
        ::setsockopt(stream->listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
        ::bind(stream->listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(stream->listener_, 1) != 0 ||
        ::getsockname(stream->listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (why) *why = errorText("listen on 127.0.0.1");
        return nullptr;
    }
    stream->port_ = ntohs(address.sin_port);
    return stream;
}

std::unique_ptr<LoopbackStream> LoopbackStream::connect(uint16_t port, std::chrono::milliseconds patience,
                                                        std::string* why) {
    std::unique_ptr<LoopbackStream> stream(new LoopbackStream());
    stream->peerPort_ = port;
    stream->deadline_ = std::chrono::steady_clock::now() + patience;
    // A refused connection still counts as started, so the caller may get a stream that is
    // Connecting; port 0 or any other socket error gives null.
    if (port == 0 || !stream->startConnect()) {
        if (why) *why = port == 0 ? "no port to connect to" : stream->error_;
        return nullptr;
    }
    return stream;
}

LoopbackStream::~LoopbackStream() {
    close();
}

bool LoopbackStream::startConnect() {
    closeFd(socket_);
    socket_ = openSocket();
    if (socket_ < 0) {
        fail(errorText("socket"));
        return false;
    }
    const sockaddr_in address = loopback(peerPort_);
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        connecting_ = false;
        state_ = State::Connected;
        return true;
    }
    if (errno == ECONNREFUSED) {
        // Nobody listens yet: try again at a later update.
        closeFd(socket_);
    } else if (errno != EINPROGRESS) {
        fail(errorText("connect to 127.0.0.1"));
        return false;
    }
    // Two cases end here: an attempt in progress keeps socket_, a refused one leaves it at -1, and
    // update() tells them apart by that.
    connecting_ = true;
    return true;
}

// The first reason is kept, so a later failure cannot hide the cause. Unsent bytes are dropped, as
// no socket is left to write them to.
void LoopbackStream::fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    state_ = State::Gone;
    closeFd(socket_);
    closeFd(listener_);
    pending_.clear();
}

LoopbackStream::State LoopbackStream::update() {
    if (state_ == State::Gone) return state_;
    if (listener_ >= 0 && socket_ < 0) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            socket_ = fd;
            const int on = 1;
            ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            closeFd(listener_);  // one peer only
            state_ = State::Connected;
            // Bytes given to send() before the peer arrived go out now.
            flush();
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            fail(errorText("accept"));
        }
        return state_;
    }
    if (connecting_) {
        const bool late = std::chrono::steady_clock::now() >= deadline_;
        if (socket_ < 0) {
            if (late) {
                // No call has just failed here, so errno is set by hand for errorText() to read.
                errno = ECONNREFUSED;
                fail(errorText("connect to 127.0.0.1"));
            } else {
                startConnect();
            }
            return state_;
        }
        // The socket turns writable when the attempt ends, well or badly, and SO_ERROR helps tell
        // which. The zero timeout keeps update() from blocking.
        pollfd poller{socket_, POLLOUT, 0};
        if (::poll(&poller, 1, 0) <= 0) return state_;
        int code = 0;
        socklen_t length = sizeof(code);
        ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &code, &length);
        sockaddr_in peer{};
        socklen_t peerLength = sizeof(peer);
        // A connection is made only when the peer is known; the error may have been reported already.
        if (code == 0 && ::getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0) {
            connecting_ = false;
            state_ = State::Connected;
            flush();
        } else if (!late) {
            startConnect();  // the listener is not up yet
        } else {
            errno = code != 0 ? code : ECONNREFUSED;
            fail(errorText("connect to 127.0.0.1"));
        }
        return state_;
    }
    if (state_ == State::Connected) flush();
    return state_;
}

void LoopbackStream::flush() {
    while (!pending_.empty()) {
        const ssize_t sent = ::send(socket_, pending_.data(), pending_.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // After a partial write only the rest stays: 600 of 1000 bytes sent leaves 400, still
            // in order.
            pending_.erase(pending_.begin(), pending_.begin() + sent);
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return;
        } else {
            fail(errorText("send"));
            return;
        }
    }
}

bool LoopbackStream::send(const void* bytes, size_t length) {
    if (state_ == State::Gone || (bytes == nullptr && length > 0)) return false;
    // The call takes all or nothing, and the limit is checked before writing: with 1,000,000 bytes
    // waiting, 48,576 more fit, while 48,577 are refused and the stream stays as it was.
    if (pending_.size() + length > kMaxPending) return false;
    const auto* data = static_cast<const uint8_t*>(bytes);
    pending_.insert(pending_.end(), data, data + length);
    if (state_ == State::Connected) flush();
    return state_ != State::Gone;
}

size_t LoopbackStream::receive(void* buffer, size_t capacity) {
    if (state_ != State::Connected || buffer == nullptr || capacity == 0) return 0;
    const ssize_t count = ::recv(socket_, buffer, capacity, 0);
    if (count > 0) return static_cast<size_t>(count);
    // Zero means the peer has ended its side; capacity 0, which could also read nothing, was ruled
    // out above.
    if (count == 0) {
        fail("the peer closed the connection");
    } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        fail(errorText("receive"));
    }
    return 0;
}

void LoopbackStream::close() {
    // One last non-blocking try: what the socket does not take now is never sent.
    if (state_ == State::Connected) flush();
    closeFd(socket_);
    closeFd(listener_);
    state_ = State::Gone;
}

}  // namespace platform::net
