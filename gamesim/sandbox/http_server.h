// The sandbox's HTTP server: every connection on one thread of its own that never waits (Boost's
// Asio and Beast), so no number of idle or slow connections holds anything but their sockets.
// Each request's head and body are bounded before they are read; a head must come whole within a
// short time; a refused request closes its connection, its body never read as a request. The
// page's own requests (they carry this run's token) outrank every other client: a worker kept for
// them, a stream slot taken from another client when all are held, a connection never closed to
// make room. What a request means is the site's (server.cpp); how it travels is this file's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SandboxGame;

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// A request as the site sees it: the head, and the body once it is read.
struct HttpRequest {
    std::string method;
    std::string path;  // the target up to a '?'
    std::string query; // after the '?'
    HeaderList headers;
    std::string body;
    // Every value of a header, its name in any case.
    std::vector<std::string> Values(const char* name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string type = "text/plain; charset=utf-8";
    std::string body;
    HeaderList headers;
};

// What a request's head asks of the server.
enum class Handling {
    Refuse, // the refusal is answered and the connection closed, the body never read
    Now,    // answered on the server's thread: nothing that waits
    Game,   // answered on a worker, since it waits for the game
    Stream, // the frames of the game as server-sent events
};

struct HttpSite {
    // Looks at a request's head, before its body is read; `refusal` for Refuse.
    std::function<Handling(const HttpRequest& head, HttpAnswer* refusal)> classify;
    // Whether the request carries this run's token: it comes from the sandbox's own page.
    std::function<bool(const HttpRequest& head)> fromPage;
    // The answer to a request that is not refused, with its body read.
    std::function<HttpAnswer(const HttpRequest& request)> answer;
    // Headers every answer carries.
    HeaderList always;
};

class HttpServer {
  public:
    explicit HttpServer(SandboxGame& game);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on 127.0.0.1:`port` (0: any free port); the port, or 0 when it is taken.
    int Listen(int port);
    // Serves `site` on threads of its own until Stop.
    void Start(HttpSite site);
    void Stop();

    struct Parts; // the server's insides (sandbox/http_parts.h)

  private:
    std::unique_ptr<Parts> parts_;
};
