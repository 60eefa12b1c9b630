/*
 * Answers HTTP requests over a real loopback socket. The constructor binds, listens and starts a
 * thread; there Serve accepts one connection at a time and Answer reads the request, logs it, runs
 * the handler and sends the reply. The request log is shared with the test's threads under a
 * mutex, and the atomic stopping_ flag ends the loops when the object is destroyed.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace testing_http {

namespace {

// 16 MiB, or 16,777,216 bytes; it limits both the whole buffered request, headers included, and
// the declared body length.
constexpr std::size_t kMaxRequestBytes = 16u << 20;

std::string Lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        // An unlisted status still gets a valid status line: 503 is sent as "503 Status".
        default: return "Status";
    }
}

void SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take just part of the text, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("loopback server: no socket");
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("loopback server: cannot listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket listens and port_ is set, so the thread sees a complete
    // server.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The flag is set before the shutdown so that Serve finds it on its next check. The socket is
    // closed after the join, when the thread no longer uses the descriptor.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<Request> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        pollfd watch{listener_, POLLIN, 0};
        // The 50 ms limit bounds how long an idle Serve takes to notice stopping_.
        if (::poll(&watch, 1, 50) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Answer(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::Answer(int connection) {
    std::string buffer;
    char chunk[8192];
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    Request request;
    // Reads until the headers and the declared body are in, the peer closes, or 5 s pass quietly.
    for (;;) {
        // The blank-line separator adds four bytes: with headerEnd 60 and a body of 10, reading
        // ends at 74 bytes.
        if (headerEnd != std::string::npos && buffer.size() >= headerEnd + 4 + contentLength) break;
        pollfd watch{connection, POLLIN, 0};
        // Each return inside this loop gives up before the request is logged or handled, and Serve
        // then closes the connection.
        if (::poll(&watch, 1, 5000) <= 0 || stopping_) return;
        const ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0) return;
        buffer.append(chunk, static_cast<std::size_t>(n));
        if (buffer.size() > kMaxRequestBytes) return;
        // Headers are parsed once, when the separator first shows up. The search covers the whole
        // buffer because the separator can be split between two reads.
        if (headerEnd == std::string::npos && (headerEnd = buffer.find("\r\n\r\n")) != std::string::npos) {
            std::size_t lineEnd = buffer.find("\r\n");
            const std::string first = buffer.substr(0, lineEnd);
            // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the method is "GET" and the
            // target "/a?b=1".
            const std::size_t space1 = first.find(' ');
            const std::size_t space2 = first.find(' ', space1 + 1);
            request.method = first.substr(0, space1);
            request.target = first.substr(space1 + 1, space2 - space1 - 1);
            while (lineEnd < headerEnd) {
                const std::size_t next = buffer.find("\r\n", lineEnd + 2);
                const std::string line = buffer.substr(lineEnd + 2, next - lineEnd - 2);
                if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
                    std::string value = line.substr(colon + 1);
                    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
                    // A repeated header keeps its last value.
                    request.headers[Lower(line.substr(0, colon))] = value;
                }
                lineEnd = next;
            }
            if (auto it = request.headers.find("content-length"); it != request.headers.end())
                contentLength = std::min<std::size_t>(std::stoul(it->second), kMaxRequestBytes);
        }
    }
    // Without a Content-Length the body is empty, and bytes past the declared length are dropped.
    request.body = buffer.substr(headerEnd + 4, contentLength);
    {
        // The lock ends before the handler runs, so a handler may call requests() and will find
        // its own request there.
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    const Response response = handler_ ? handler_(request) : Response{404, "", {}, {}};
    if (response.delay.count() > 0) {
        // Waiting in 5 ms steps lets destruction cut a long delay short.
        const auto until = std::chrono::steady_clock::now() + response.delay;
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (stopping_) return;
    }
    if (response.drop) return;
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    head += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    // A HEAD reply keeps the body's Content-Length but leaves the body out.
    SendAll(connection, head + "\r\n" + (request.method == "HEAD" ? std::string() : response.body));
}

}  // namespace testing_http
