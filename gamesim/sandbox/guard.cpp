// The sandbox's checks of where a request comes from, its token and the answers' guard headers.
#include "sandbox/guard.h"

#include <cstdio>
#include <random>

#include "scenario/letters.h"

namespace {

PageRefusal GuardRefusal(int status, const std::string& reason) {
    return PageRefusal{status, reason};
}

// The media type of a Content-Type value, without parameters, in lower case.
std::string MediaType(const std::string& value) {
    std::string type;
    for (char c : value.substr(0, value.find(';'))) {
        if (c != ' ' && c != '\t') {
            type += LowerLetter(c);
        }
    }
    return type;
}

// Compares every character, so the time taken says nothing of how much of a guess was right.
bool SameSecret(const std::string& given, const std::string& secret) {
    if (secret.empty()) {
        return false;
    }
    unsigned char difference = given.size() == secret.size() ? 0 : 1;
    for (std::size_t i = 0; i < given.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ secret[i % secret.size()]);
    }
    return difference == 0;
}

} // namespace

bool IsPageToken(const std::string& given, const std::string& token) {
    return SameSecret(given, token);
}

std::string NewPageToken() {
    std::random_device random;
    std::string token;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof(part), "%08x", static_cast<unsigned>(random()));
        token += part;
    }
    return token;
}

PageRefusal CheckRequest(const RequestFacts& request, int port, const std::string& token) {
    // Two lengths, or a length beside chunks, could be read one way here and another way by
    // something in between: the rest of the body would then be taken for a request of its own.
    if (request.contentLengths.size() > 1 ||
        (!request.contentLengths.empty() && !request.transferEncodings.empty())) {
        return GuardRefusal(400, "the request's length is given twice");
    }
    // Chunks are the one coding a request's body may come in; any other leaves its end unknown.
    if (request.transferEncodings.size() > 1 ||
        (!request.transferEncodings.empty() &&
         MediaType(request.transferEncodings[0]) != "chunked")) {
        return GuardRefusal(400, "the request's Transfer-Encoding is not chunked alone");
    }
    if (!request.contentLengths.empty() &&
        (request.contentLengths[0].empty() ||
         request.contentLengths[0].find_first_not_of("0123456789") != std::string::npos)) {
        return GuardRefusal(400, "Content-Length is not a number");
    }
    const std::string portText = std::to_string(port);
    const std::string host = request.hosts.size() == 1 ? request.hosts[0] : std::string();
    if (host != "127.0.0.1:" + portText && host != "localhost:" + portText) {
        return GuardRefusal(421, "this server answers only as 127.0.0.1:" + portText +
                                     " or localhost:" + portText);
    }
    if (request.method == "GET" || request.method == "HEAD") {
        return {};
    }
    if (request.method != "POST") {
        // Among them OPTIONS: a page of another origin asking leave to send JSON gets none.
        return GuardRefusal(405, "the sandbox takes GET and POST only");
    }
    if (request.origins.size() != 1 || request.origins[0] != "http://" + host) {
        return GuardRefusal(403, "only the sandbox's own page, at http://" + host +
                                     ", can change the game");
    }
    if (request.contentTypes.size() != 1 ||
        MediaType(request.contentTypes[0]) != "application/json") {
        return GuardRefusal(415, "the sandbox takes JSON (Content-Type: application/json)");
    }
    if (request.tokens.size() != 1 || !SameSecret(request.tokens[0], token)) {
        return GuardRefusal(403, std::string("the request lacks this run's ") + PageTokenHeader +
                                     ": reload the sandbox's page");
    }
    return {};
}

const HeaderLine GuardHeaders[] = {
    {"Content-Security-Policy",
     "default-src 'self'; img-src 'self' data:; object-src 'none'; base-uri 'none'; "
     "form-action 'none'; frame-ancestors 'none'"},
    {"X-Frame-Options", "DENY"},
    {"X-Content-Type-Options", "nosniff"},
    {"Cross-Origin-Resource-Policy", "same-origin"},
    {"Cross-Origin-Opener-Policy", "same-origin"},
    {"Referrer-Policy", "no-referrer"},
};
const std::size_t GuardHeaderCount = std::size(GuardHeaders);

std::string ErrorText(int status) {
    switch (status) {
    case 400:
        return "the request is malformed";
    case 404:
        return "the sandbox has no such page";
    case 405:
        return "the sandbox does not take this method here";
    case 413:
        return "the request is too large";
    case 414:
        return "the address is too long";
    case 500:
        return "the sandbox failed to answer";
    case 503:
        return "the sandbox is busy or stopping";
    default:
        return "the request failed (HTTP " + std::to_string(status) + ")";
    }
}
