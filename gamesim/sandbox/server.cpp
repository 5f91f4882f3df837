// The sandbox's site: its options, the page's static files (read once at start, never a path
// from a request), the stream of frames as server-sent events, and the page's requests handed to
// the game, each checked first to come from the page itself (sandbox/guard.h), served on
// 127.0.0.1 only by sandbox/http_server.h. The game plays on the main thread; Ctrl+C stops both.
#include "sandbox/server.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/os.h"
#include "sandbox/guard.h"
#include "sandbox/http_server.h"
#include "sandbox/live_game.h"
#include "scenario/trigger_points.h"
#include "scenario/whole_file.h"

namespace fs = std::filesystem;

namespace {

// Used when --port is absent; --port 0 lets Listen pick any free port, and Serve prints the one it
// got.
constexpr int DefaultPort = 8765;
// The most lines one command request performs together.
constexpr std::size_t MostLinesAtOnce = 32;
// Where the page's file index.html takes this run's token.
constexpr const char* TokenPlaceholder = "{{page-token}}";

// Set by RequestStop and read by game.Play on the main thread; nothing ever clears it, so once a
// signal arrives the play loop ends and Serve goes on to stop the server.
std::atomic<bool> stopRequested{false};

// The signal number is ignored: SIGINT and SIGTERM both only set the flag, leaving the stopping to
// the main thread.
void RequestStop(int) {
    stopRequested = true;
}

// Filled by ParseOptions. An empty gameDirectory makes Serve use a temporary folder and remove it
// at the end; an empty plugins list becomes Larderwick and Supperwell.
struct ServeOptions {
    int port = DefaultPort;
    std::string pluginDirectory;
    std::string gameDirectory;
    std::vector<std::string> plugins;
};

// The 2 returned is the exit status that ParseOptions hands back for Serve to return.
int UsageError(const std::string& reason) {
    std::fprintf(stderr,
                 "gamesim serve: %s\nusage: gamesim serve [--port N] [--plugins DIR] "
                 "[--dir GAMEDIR] [PLUGIN...]\n",
                 reason.c_str());
    return 2;
}

// The page's files, by the path they are served at, and where they are in the sources.
struct PageFile {
    const char* path;
    // Relative to SourceFolder(); Serve reads each one once at start and fails with status 2 if
    // any cannot be read.
    const char* file;
    const char* type;
};
// The order matters: pages[i] in Serve and pages_[i] in Site hold the text of entry i, and entry 0
// must stay index.html, since Serve writes the token into pages[0].
const PageFile PageFiles[] = {
    {"/", "gamesim/sandbox/page/index.html", "text/html; charset=utf-8"},
    {"/sandbox.css", "gamesim/sandbox/page/sandbox.css", "text/css; charset=utf-8"},
    {"/sandbox.js", "gamesim/sandbox/page/sandbox.js", "text/javascript; charset=utf-8"},
    {"/screen.js", "gamesim/sandbox/page/screen.js", "text/javascript; charset=utf-8"},
    {"/world_map.js", "gamesim/sandbox/page/world_map.js", "text/javascript; charset=utf-8"},
    {"/keys.js", "gamesim/sandbox/page/keys.js", "text/javascript; charset=utf-8"},
    {"/panel.js", "gamesim/sandbox/page/panel.js", "text/javascript; charset=utf-8"},
    {"/gamepad.js", "gamesim/sandbox/page/gamepad.js", "text/javascript; charset=utf-8"},
    {"/settings.js", "gamesim/sandbox/page/settings.js", "text/javascript; charset=utf-8"},
    // The commented samples players get, for the editor to start from.
    {"/samples/Larderwick.ini", "dist/Larderwick.ini", "text/plain; charset=utf-8"},
    {"/samples/Supperwell.ini", "dist/Supperwell.ini", "text/plain; charset=utf-8"},
};

// The places `at KIND N` stands at, for the page's list and map.
std::string PlacesJson() {
    // Every kind in PlaceKinds, with its points numbered from 1 to TriggerPointCount(kind) in
    // order; a kind with three points gives three objects numbered 1, 2 and 3. Site builds this
    // once, in its constructor.
    Json places = Json::array();
    for (const char* kind : PlaceKinds) {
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

// Adds one line end unless the body is empty or already ends with one: "no command" goes out as
// "no command\n", while "" stays empty.
HttpAnswer Text(int status, const std::string& body) {
    return {status,
            "text/plain; charset=utf-8",
            body + (body.empty() || body.back() == '\n' ? "" : "\n"),
            {}};
}

HttpAnswer Text(const SandboxAnswer& answer) {
    return Text(answer.status, answer.body);
}

// The request's body as a JSON object, or an answer saying why it is not one.
bool JsonBody(const HttpRequest& request, Json* body, std::string* why) {
    // Json::parse throws on malformed text; the exception's message becomes why, and nothing
    // reaches the game.
    try {
        *body = Json::parse(request.body);
    } catch (const Json::exception& error) {
        *why = std::string("the request is not valid JSON: ") + error.what();
        return false;
    }
    // Well-formed JSON that is not an object, such as [1] or "x", is refused too, since the
    // handlers look up keys in it.
    if (!body->is_object()) {
        *why = "the request is JSON but not an object";
        return false;
    }
    return true;
}

// The value of `name` in a query (`a=1&b=2`), or empty.
std::string QueryValue(const std::string& query, const std::string& name) {
    // Walks the &-separated pairs and returns the first whose text starts with name and '='. For
    // query "a=1&token=xyz" and name "token", the pair "a=1" is skipped, start moves to 4, and
    // "xyz" comes back. The value is returned as written, with no percent-decoding, and a pair
    // such as "xtoken=1" never matches, since the test is a prefix at 0.
    std::size_t start = 0;
    while (start <= query.size()) {
        // find returns npos after the last pair; min clamps it to the end so substr takes the
        // rest.
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        if (pair.rfind(name + "=", 0) == 0) {
            return pair.substr(name.size() + 1);
        }
        start = end + 1;
    }
    return std::string();
}

// What the sandbox answers, and how each request travels: every request is checked before its
// body is read; the game's requests wait for it on a worker; the page's stream carries the token
// in its address (an EventSource sends no headers of its own), so it outranks other clients'.
class Site {
  public:
    // pages is held by reference, so the vector must outlive the Site; Serve keeps both in one
    // scope.
    Site(SandboxGame& game, const std::vector<std::string>& pages, int port, std::string token)
        : game_(game), pages_(pages), port_(port), token_(std::move(token)), places_(PlacesJson()) {
    }

    // Runs on the headers alone, before any body is read, and gathers every value of each header
    // so CheckRequest sees repeated ones. The guard comes first; then a GET of the stream must
    // pass the Sec-Fetch-Site test; POSTs to /api/command and /api/restart and GET or HEAD of
    // /api/recording go to the game; everything else, wrong methods included, is answered at once
    // by Answer.
    Handling Classify(const HttpRequest& head, HttpAnswer* refusal) const {
        RequestFacts facts;
        facts.method = head.method;
        facts.hosts = head.Values("Host");
        facts.origins = head.Values("Origin");
        facts.contentTypes = head.Values("Content-Type");
        facts.tokens = head.Values(PageTokenHeader);
        facts.contentLengths = head.Values("Content-Length");
        facts.transferEncodings = head.Values("Transfer-Encoding");
        if (const PageRefusal refused = CheckRequest(facts, port_, token_)) {
            *refusal = Text(refused.status, refused.reason);
            return Handling::Refuse;
        }
        const bool get = head.method == "GET" || head.method == "HEAD";
        // Only GET opens the stream; a HEAD of it falls through to Now and gets 405 from Answer.
        if (head.path == "/api/stream" && head.method == "GET") {
            // A page of another site (a link, a popup, a frame) asking for the stream.
            const std::vector<std::string> site = head.Values("Sec-Fetch-Site");
            // A missing header is let through, and "none" is what a browser sends for an address
            // typed or opened directly; "same-site" and "cross-site" are refused.
            if (!site.empty() && site[0] != "same-origin" && site[0] != "none") {
                *refusal = Text(403, "only the sandbox's own page can open the stream");
                return Handling::Refuse;
            }
            return Handling::Stream;
        }
        if ((head.path == "/api/command" || head.path == "/api/restart") && head.method == "POST") {
            return Handling::Game;
        }
        if (head.path == "/api/recording" && get) {
            return Handling::Game;
        }
        return Handling::Now;
    }

    // Exactly one token header must match; two headers count as none, even if one of them is
    // right. The token query parameter is the other way in, the one the stream's address uses.
    bool FromPage(const HttpRequest& head) const {
        const std::vector<std::string> tokens = head.Values(PageTokenHeader);
        return (tokens.size() == 1 && IsPageToken(tokens[0], token_)) ||
               IsPageToken(QueryValue(head.query, "token"), token_);
    }

    HttpAnswer Answer(const HttpRequest& request) const {
        const bool get = request.method == "GET" || request.method == "HEAD";
        for (std::size_t i = 0; i < std::size(PageFiles); ++i) {
            if (request.path == PageFiles[i].path) {
                if (!get) {
                    return Text(405, ErrorText(405));
                }
                // no-store keeps a browser from reusing an index.html that holds an earlier run's
                // token.
                return {200, PageFiles[i].type, pages_[i], {{"Cache-Control", "no-store"}}};
            }
        }
        if (request.path == "/api/places") {
            return get ? HttpAnswer{200, "application/json", places_, {}}
                       : Text(405, ErrorText(405));
        }
        if (request.path == "/api/command" && request.method == "POST") {
            // {"line": "a scenario line"}
            Json body;
            std::string why;
            if (!JsonBody(request, &body, &why)) {
                return Text(400, why);
            }
            // "line" wins when both keys are there; a "line" that is not a string falls through to
            // the check of "lines".
            if (body.contains("line") && body["line"].is_string()) {
                return Text(game_.Perform(body["line"].get<std::string>()));
            }
            // {"lines": [...]}: what the page saw at once, as a gamepad's buttons in one poll.
            const bool lines = body.contains("lines") && body["lines"].is_array() &&
                               !body["lines"].empty() && body["lines"].size() <= MostLinesAtOnce &&
                               std::all_of(body["lines"].begin(), body["lines"].end(),
                                           [](const Json& line) { return line.is_string(); });
            // An empty list, more than MostLinesAtOnce entries, or any entry that is not a string,
            // such as {"lines": ["tap A", 5]}, ends here.
            if (!lines) {
                return Text(400, "expected {\"line\": TEXT} or {\"lines\": [TEXT, ...]} of at "
                                 "most " +
                                     std::to_string(MostLinesAtOnce) + " lines");
            }
            // The whole list goes to one Perform call, not one call per line.
            return Text(game_.Perform(body["lines"].get<std::vector<std::string>>()));
        }
        if (request.path == "/api/restart" && request.method == "POST") {
            return Restart(request);
        }
        if (request.path == "/api/recording" && get) {
            HttpAnswer answer = Text(game_.Download());
            // Only a successful download is marked as an attachment named sandbox.scn; a refusal
            // is shown as plain text.
            if (answer.status == 200) {
                answer.headers.emplace_back("Content-Disposition",
                                            "attachment; filename=\"sandbox.scn\"");
            }
            return answer;
        }
        // Known paths asked with the wrong method get 405, unknown paths 404. A GET of /api/stream
        // never gets here, since Classify hands it to the stream.
        if (request.path == "/api/command" || request.path == "/api/restart" ||
            request.path == "/api/recording" || request.path == "/api/stream") {
            return Text(405, ErrorText(405));
        }
        return Text(404, ErrorText(404));
    }

  private:
    // {"settings": "text of Larderwick.ini"} writes it first; {"settings": null} keeps it. With
    // "file": "Supperwell.ini" the text is Supperwell's own file instead; the other file stays.
    HttpAnswer Restart(const HttpRequest& request) const {
        Json body;
        std::string why;
        if (!JsonBody(request, &body, &why)) {
            return Text(400, why);
        }
        // "file" is optional but must be a string when present; "settings" must be present and be
        // either null or a string.
        const bool file = body.contains("file");
        if (!body.contains("settings") ||
            !(body["settings"].is_null() || body["settings"].is_string()) ||
            (file && !body["file"].is_string())) {
            return Text(400, "expected {\"settings\": TEXT or null, \"file\": NAME (optional)}");
        }
        const std::string name = file ? body["file"].get<std::string>() : "Larderwick.ini";
        // null passes no text, so the file named is kept as it stands; the name still goes to
        // Restart.
        if (body["settings"].is_null()) {
            return Text(game_.Restart(name, nullptr));
        }
        const std::string settings = body["settings"].get<std::string>();
        return Text(game_.Restart(name, &settings));
    }

    SandboxGame& game_;
    const std::vector<std::string>& pages_;
    const int port_;
    const std::string token_;
    const std::string places_;
};

// Every lambda captures site by reference; Serve calls server.Stop() before its Site leaves scope.
HttpSite SiteOf(const Site& site) {
    HttpSite http;
    http.classify = [&site](const HttpRequest& head, HttpAnswer* refusal) {
        return site.Classify(head, refusal);
    };
    http.fromPage = [&site](const HttpRequest& head) { return site.FromPage(head); };
    // Any std::exception thrown by Answer, from the JSON library or the game, becomes a 500 answer
    // instead of leaving the server's thread.
    http.answer = [&site](const HttpRequest& request) {
        try {
            return site.Answer(request);
        } catch (const std::exception& error) {
            return Text(500, std::string("the sandbox failed: ") + error.what());
        }
    };
    // Each of the GuardHeaderCount guard headers is copied into http.always.
    for (std::size_t i = 0; i < GuardHeaderCount; ++i) {
        http.always.emplace_back(GuardHeaders[i].name, GuardHeaders[i].value);
    }
    return http;
}

// Reads from argv[2] on, past the first two words. Options and plug-in names may come in any
// order, and a later --port, --plugins or --dir replaces an earlier one. Any other word starting
// with '-' is an unknown option, so no plug-in name here can begin with one. On failure *status
// holds the exit status and false is returned.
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
                // At most five digits keeps std::stoi from overflowing; "70000" passes that test
                // and fails the 65535 bound, "-1" and "8k" fail as not digits, and "0" is
                // accepted.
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
    // Every plug-in file must be a regular file before anything starts; with the error_code
    // overload, a failure to look is reported as a missing plug-in rather than thrown.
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

// The order: options, then every page file read, the token put in, the game folder chosen, the
// game and server made, the port taken, the folder created and the game opened. Signals are caught
// and the server started only once the game is open, and game.Play holds the main thread until a
// stop is asked; the inner block ends, destroying site, server and game, before a temporary folder
// is removed.
int Serve(int argc, char** argv) {
    ServeOptions options;
    int status = 0;
    if (!ParseOptions(argc, argv, &options, &status)) {
        return status;
    }
    const fs::path sourceFolder = fs::path(SourceFolder());
    std::vector<std::string> pages(std::size(PageFiles));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!ReadWholeFile(sourceFolder / PageFiles[i].file, &pages[i])) {
            std::fprintf(stderr, "gamesim serve: cannot read the page %s\n",
                         (sourceFolder / PageFiles[i].file).string().c_str());
            return 2;
        }
    }

    // The page's token for this run, put where index.html asks for it.
    const std::string token = NewPageToken();
    // Entry 0 of PageFiles is index.html; only the first placeholder in it is replaced.
    std::string& index = pages[0];
    const std::size_t placeholder = index.find(TokenPlaceholder);
    if (placeholder == std::string::npos) {
        std::fprintf(stderr, "gamesim serve: the page has no place for its token\n");
        return 2;
    }
    index.replace(placeholder, std::string(TokenPlaceholder).size(), token);

    // Loopback only: the sandbox runs plug-ins and writes a game folder on this machine.
    const bool temporary = options.gameDirectory.empty();
    const std::string gameDirectory =
        temporary ? MakeTemporaryDirectory() : fs::absolute(options.gameDirectory).string();
    int result = 0;
    {
        SandboxGame game(SandboxOptions{options.pluginDirectory, gameDirectory, options.plugins});
        HttpServer server(game);
        // Listen answers the port it took, or 0 when it could not listen; with --port 0 the
        // printed address carries the port actually taken.
        const int port = server.Listen(options.port);
        if (port == 0) {
            std::fprintf(stderr,
                         "gamesim serve: cannot listen on 127.0.0.1:%d: the port is taken\n",
                         options.port);
            return 2;
        }
        std::error_code made;
        // create_directories accepts a folder that exists already, and its failure is not checked
        // here; Open comes next.
        fs::create_directories(gameDirectory, made);
        std::string error;
        // A failed Open still reaches the end of the block, and so the removal of a temporary
        // folder, with status 2.
        if (!game.Open(&error)) {
            std::fprintf(stderr, "gamesim serve: %s\n", error.c_str());
            result = 2;
        } else {
            const Site site(game, pages, port, token);
            // Installed only now, so Ctrl+C before this point ends the process the default way.
            // SIGPIPE is ignored so that writing to a connection the browser has closed does not
            // end the process.
            std::signal(SIGINT, RequestStop);
            std::signal(SIGTERM, RequestStop);
            std::signal(SIGPIPE, SIG_IGN);
            server.Start(SiteOf(site));
            std::printf("gamesim serve: open http://127.0.0.1:%d/ (game folder %s; Ctrl+C stops)\n",
                        port, gameDirectory.c_str());
            std::fflush(stdout);
            // Blocks until stopRequested is set; requests are taken meanwhile off the main thread
            // and wait on the game there.
            game.Play(stopRequested);
            server.Stop();
            std::printf("gamesim serve: stopped\n");
        }
    }
    // Only a folder Serve made itself is removed, never one given with --dir; an error while
    // removing is ignored.
    if (temporary) {
        std::error_code removed;
        fs::remove_all(gameDirectory, removed);
    }
    return result;
}
