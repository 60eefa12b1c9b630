#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a time, the handler
// answering each request; it records what it was asked and stops when destroyed. Test use only.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_http {

struct Request {
    std::string method;
    std::string target;  // path and query as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct Response {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // before answering
    bool drop = false;                   // close the connection without answering
};

class LoopbackHttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    // Listens on an ephemeral port of 127.0.0.1.
    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "/") const;
    std::vector<Request> requests() const;

private:
    void Serve();
    void Answer(int connection);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace testing_http
