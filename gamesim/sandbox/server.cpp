// The sandbox's server: cpp-httplib on 127.0.0.1 only, the page's static files (read once at
// start, never a path from a request), the stream of frames as server-sent events, and the
// page's requests handed to the game, each checked first to come from the page itself
// (sandbox/guard.h). The game plays on the main thread; Ctrl+C stops both.
#include "sandbox/server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/os.h"
#include "sandbox/connections.h"
#include "sandbox/live_game.h"
#include "sandbox/guard.h"
#include "scenario/trigger_points.h"
#include "scenario/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int DefaultPort = 8765;
constexpr std::size_t LargestRequestBody = 128 * 1024;
constexpr int MostStreams = 6; // each holds one of the server's threads while it is open
// Connections served at once, each on a thread of its own; more wait for one to end. Idle ones
// end soon: a connection has two seconds to start a request, and two for each read.
constexpr std::size_t MostConnections = 256;
constexpr int RequestStartSeconds = 2;
constexpr int ReadSeconds = 2;
// Where the page's file index.html takes this run's token.
constexpr const char* TokenPlaceholder = "{{page-token}}";

std::atomic<bool> stopRequested{false};

void RequestStop(int) {
    stopRequested = true;
}

struct ServeOptions {
    int port = DefaultPort;
    std::string pluginDirectory;
    std::string gameDirectory;
    std::vector<std::string> plugins;
};

int UsageError(const std::string& reason) {
    std::fprintf(stderr,
                 "gamesim serve: %s\nusage: gamesim serve [--port N] [--plugins DIR] "
                 "[--dir GAMEDIR] [PLUGIN...]\n",
                 reason.c_str());
    return 2;
}

// The page's files, by the path they are served at.
struct PageFile {
    const char* path;
    const char* file;
    const char* type;
};
const PageFile PageFiles[] = {
    {"/", "index.html", "text/html; charset=utf-8"},
    {"/sandbox.css", "sandbox.css", "text/css; charset=utf-8"},
    {"/sandbox.js", "sandbox.js", "text/javascript; charset=utf-8"},
    {"/screen.js", "screen.js", "text/javascript; charset=utf-8"},
    {"/world_map.js", "world_map.js", "text/javascript; charset=utf-8"},
    {"/keys.js", "keys.js", "text/javascript; charset=utf-8"},
    {"/panel.js", "panel.js", "text/javascript; charset=utf-8"},
    {"/gamepad.js", "gamepad.js", "text/javascript; charset=utf-8"},
};

// The places `at KIND N` stands at, for the page's list and map.
std::string PlacesJson() {
    Json places = Json::array();
    for (const char* kind : {"store", "restaurant", "fridge", "motel"}) {
        for (int n = 1; n <= TriggerPointCount(kind); ++n) {
            const TriggerPoint point = TriggerPointOf(kind, n);
            places.push_back(Json{{"kind", kind},
                                  {"number", n},
                                  {"name", TriggerPointName(kind, n)},
                                  {"x", point.x},
                                  {"y", point.y},
                                  {"z", point.z}});
        }
    }
    return places.dump();
}

void Answer(httplib::Response& response, const SandboxAnswer& answer) {
    response.status = answer.status;
    response.set_content(answer.body +
                             (answer.body.empty() || answer.body.back() == '\n' ? "" : "\n"),
                         "text/plain; charset=utf-8");
}

// The request's body as a JSON object, or an answer saying why it is not one.
bool JsonBody(const httplib::Request& request, Json* body, std::string* why) {
    try {
        *body = Json::parse(request.body);
    } catch (const Json::exception& error) {
        *why = std::string("the request is not valid JSON: ") + error.what();
        return false;
    }
    if (!body->is_object()) {
        *why = "the request is JSON but not an object";
        return false;
    }
    return true;
}

std::vector<std::string> HeaderValues(const httplib::Request& request, const char* name) {
    std::vector<std::string> values;
    const auto range = request.headers.equal_range(name);
    for (auto i = range.first; i != range.second; ++i) {
        values.push_back(i->second);
    }
    return values;
}

// Every request is checked before it is routed, and so before its body is read; every answer
// carries the guard headers and, when it is an error, says why.
void Guard(httplib::Server& server, int port, const std::string& token) {
    server.set_pre_routing_handler(
        [port, token](const httplib::Request& request, httplib::Response& response) {
            RequestFacts facts;
            facts.method = request.method;
            facts.hosts = HeaderValues(request, "Host");
            facts.origins = HeaderValues(request, "Origin");
            facts.contentTypes = HeaderValues(request, "Content-Type");
            facts.tokens = HeaderValues(request, PageTokenHeader);
            facts.contentLengths = HeaderValues(request, "Content-Length");
            facts.transferEncoding = request.has_header("Transfer-Encoding");
            const PageRefusal refusal = CheckRequest(facts, port, token);
            if (!refusal) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            Answer(response, {refusal.status, refusal.reason});
            // Its body, if any, is never read: the client is asked to close the connection. (Should
            // it send more on it, every request that follows is checked the same way.)
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        });
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        for (std::size_t i = 0; i < GuardHeaderCount; ++i) {
            response.set_header(GuardHeaders[i].name, GuardHeaders[i].value);
        }
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            Answer(response, {response.status, ErrorText(response.status)});
        }
    });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
            std::string what = "unknown";
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                what = error.what();
            } catch (...) {
            }
            Answer(response, {500, "the sandbox failed: " + what});
        });
}

void Routes(httplib::Server& server, SandboxGame& game, const std::vector<std::string>& pages) {
    for (std::size_t i = 0; i < std::size(PageFiles); ++i) {
        const std::string& content = pages[i];
        const char* type = PageFiles[i].type;
        server.Get(PageFiles[i].path,
                   [&content, type](const httplib::Request&, httplib::Response& response) {
                       response.set_header("Cache-Control", "no-store");
                       response.set_content(content, type);
                   });
    }
    const std::string places = PlacesJson();
    server.Get("/api/places", [places](const httplib::Request&, httplib::Response& response) {
        response.set_content(places, "application/json");
    });
    server.Post("/api/command",
                [&game](const httplib::Request& request, httplib::Response& response) {
                    // {"line": "a scenario line"}
                    Json body;
                    std::string why;
                    if (!JsonBody(request, &body, &why)) {
                        Answer(response, {400, why});
                    } else if (!body.contains("line") || !body["line"].is_string()) {
                        Answer(response, {400, "expected {\"line\": TEXT}"});
                    } else {
                        Answer(response, game.Perform(body["line"].get<std::string>()));
                    }
                });
    server.Post("/api/restart",
                [&game](const httplib::Request& request, httplib::Response& response) {
                    // {"settings": "text of Larderwick.ini"} writes it first; {"settings": null}
                    // keeps it.
                    Json body;
                    std::string why;
                    if (!JsonBody(request, &body, &why)) {
                        Answer(response, {400, why});
                        return;
                    }
                    if (!body.contains("settings") ||
                        !(body["settings"].is_null() || body["settings"].is_string())) {
                        Answer(response, {400, "expected {\"settings\": TEXT or null}"});
                        return;
                    }
                    if (body["settings"].is_null()) {
                        Answer(response, game.Restart(nullptr));
                    } else {
                        const std::string settings = body["settings"].get<std::string>();
                        Answer(response, game.Restart(&settings));
                    }
                });
    server.Get("/api/recording", [&game](const httplib::Request&, httplib::Response& response) {
        Answer(response, game.Download());
        if (response.status == 200) {
            response.set_header("Content-Disposition", "attachment; filename=\"sandbox.scn\"");
        }
    });
    auto streams = std::make_shared<std::atomic<int>>(0);
    server.Get("/api/stream",
               [&game, streams](const httplib::Request&, httplib::Response& response) {
                   if (++*streams > MostStreams) {
                       --*streams;
                       Answer(response, {503, "too many pages are open"});
                       return;
                   }
                   auto cursor = std::make_shared<StreamCursor>();
                   response.set_header("Cache-Control", "no-store");
                   response.set_chunked_content_provider(
                       "text/event-stream",
                       [&game, cursor](std::size_t, httplib::DataSink& sink) {
                           std::string message;
                           if (game.NextMessage(cursor.get(), &message, std::chrono::seconds(1))) {
                               message = "data: " + message + "\n\n";
                               return sink.write(message.data(), message.size());
                           }
                           if (game.Stopping()) {
                               return false;
                           }
                           static const char still[] = ": still here\n\n";
                           return sink.write(still, sizeof(still) - 1);
                       },
                       [streams](bool) { --*streams; });
               });
}

bool ParseOptions(int argc, char** argv, ServeOptions* options, int* status) {
    options->pluginDirectory = ExecutableDirectory();
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--port" || word == "--plugins" || word == "--dir") {
            if (i + 1 >= argc) {
                *status = UsageError(word + " needs a value");
                return false;
            }
            const std::string value = argv[++i];
            if (word == "--port") {
                const bool digits = !value.empty() && value.size() <= 5 &&
                                    value.find_first_not_of("0123456789") == std::string::npos;
                if (!digits || std::stoi(value) > 65535) {
                    *status = UsageError("--port takes 0 to 65535 (0: any free port), not \"" +
                                         value + "\"");
                    return false;
                }
                options->port = std::stoi(value);
            } else {
                (word == "--plugins" ? options->pluginDirectory : options->gameDirectory) = value;
            }
        } else if (word.rfind("-", 0) == 0) {
            *status = UsageError("unknown option \"" + word + "\"");
            return false;
        } else {
            options->plugins.push_back(word);
        }
    }
    if (options->plugins.empty()) {
        options->plugins = {"Larderwick", "Supperwell"};
    }
    for (const std::string& name : options->plugins) {
        const fs::path path = fs::path(options->pluginDirectory) / PluginFileName(name);
        std::error_code failed;
        if (!fs::is_regular_file(path, failed)) {
            std::fprintf(stderr, "gamesim serve: no plug-in %s at %s\n", name.c_str(),
                         path.string().c_str());
            *status = 2;
            return false;
        }
    }
    options->pluginDirectory = fs::absolute(options->pluginDirectory).string();
    return true;
}

} // namespace

int Serve(int argc, char** argv) {
    ServeOptions options;
    int status = 0;
    if (!ParseOptions(argc, argv, &options, &status)) {
        return status;
    }
    const fs::path pageFolder = fs::path(LW_SOURCE_DIR) / "gamesim" / "sandbox" / "page";
    std::vector<std::string> pages(std::size(PageFiles));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!ReadWholeFile(pageFolder / PageFiles[i].file, &pages[i])) {
            std::fprintf(stderr, "gamesim serve: cannot read the page %s\n",
                         (pageFolder / PageFiles[i].file).string().c_str());
            return 2;
        }
    }

    // The page's token for this run, put where index.html asks for it.
    const std::string token = NewPageToken();
    std::string& index = pages[0];
    const std::size_t placeholder = index.find(TokenPlaceholder);
    if (placeholder == std::string::npos) {
        std::fprintf(stderr, "gamesim serve: the page has no place for its token\n");
        return 2;
    }
    index.replace(placeholder, std::string(TokenPlaceholder).size(), token);

    httplib::Server server;
    server.new_task_queue = [] { return new ConnectionThreads(MostConnections); };
    server.set_payload_max_length(LargestRequestBody);
    server.set_read_timeout(ReadSeconds);
    server.set_write_timeout(5);
    server.set_keep_alive_timeout(RequestStartSeconds);
    // The library's default, SO_REUSEPORT, would let a second server share a port that is in
    // use; SO_REUSEADDR alone still takes a port left in TIME_WAIT by a server just stopped.
    server.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Loopback only: the sandbox runs plug-ins and writes a game folder on this machine.
    int port = options.port;
    const bool bound = port == 0 ? (port = server.bind_to_any_port("127.0.0.1")) > 0
                                 : server.bind_to_port("127.0.0.1", port);
    if (!bound) {
        std::fprintf(stderr, "gamesim serve: cannot listen on 127.0.0.1:%d: the port is taken\n",
                     options.port);
        return 2;
    }

    const bool temporary = options.gameDirectory.empty();
    const std::string gameDirectory =
        temporary ? MakeTemporaryDirectory() : fs::absolute(options.gameDirectory).string();
    std::error_code made;
    fs::create_directories(gameDirectory, made);
    int result = 0;
    {
        SandboxGame game(SandboxOptions{options.pluginDirectory, gameDirectory, options.plugins});
        std::string error;
        if (!game.Open(&error)) {
            std::fprintf(stderr, "gamesim serve: %s\n", error.c_str());
            result = 2;
        } else {
            Guard(server, port, token);
            Routes(server, game, pages);
            std::signal(SIGINT, RequestStop);
            std::signal(SIGTERM, RequestStop);
            std::signal(SIGPIPE, SIG_IGN);
            std::thread listening([&server] { server.listen_after_bind(); });
            // A stop before the server runs would not reach it, and the join would wait forever.
            for (int i = 0; i < 500 && !server.is_running(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::printf("gamesim serve: open http://127.0.0.1:%d/ (game folder %s; Ctrl+C stops)\n",
                        port, gameDirectory.c_str());
            std::fflush(stdout);
            game.Play(stopRequested);
            server.stop();
            listening.join();
            std::printf("gamesim serve: stopped\n");
        }
    }
    if (temporary) {
        std::error_code removed;
        fs::remove_all(gameDirectory, removed);
    }
    return result;
}
