// What keeps the sandbox to its own page. The server listens on loopback, but every page the
// browser shows can send requests there, and a name of another site can be made to resolve to
// 127.0.0.1 (DNS rebinding). So every request must name the server by the address it printed,
// and every request that changes the game must come from the sandbox's own origin, as JSON (which
// a page of another origin cannot send without a preflight, refused here), with the token the
// server wrote into its page for this run. Requests whose length could be read two ways are
// refused too. Pure functions over the request's headers, so they can be tested without a server.
#pragma once

#include <string>
#include <vector>

#include "sandbox/requests.h"

// The headers of a request that the checks look at.
struct RequestFacts {
    std::string method;
    std::vector<std::string> hosts;             // every Host header
    std::vector<std::string> origins;           // every Origin header
    std::vector<std::string> contentTypes;      // every Content-Type header
    std::vector<std::string> tokens;            // every X-Sandbox-Token header
    std::vector<std::string> contentLengths;    // every Content-Length header
    std::vector<std::string> transferEncodings; // every Transfer-Encoding header
};

// The header the page sends its token in.
constexpr const char* PageTokenHeader = "X-Sandbox-Token";

// Whether `given` is this run's token (compared in constant time).
bool IsPageToken(const std::string& given, const std::string& token);

// A new token for one run of the server: 128 random bits as 32 hexadecimal digits.
std::string NewPageToken();

// Status 0 when the request may go on; else 400 (ambiguous length), 421 (another host), 403 (not
// the page), 405 (a method the sandbox has no use for) or 415 (not JSON), with why.
PageRefusal CheckRequest(const RequestFacts& request, int port, const std::string& token);

// The headers every answer carries: no framing by any page, no outside sources, no guessing of a
// content type, no reading of an answer by a page of another origin.
struct HeaderLine {
    const char* name;
    const char* value;
};
extern const HeaderLine GuardHeaders[];
extern const std::size_t GuardHeaderCount;

// The text for an error answer that has none of its own, by status.
std::string ErrorText(int status);
