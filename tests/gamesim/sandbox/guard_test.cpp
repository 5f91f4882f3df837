// Who may ask what of the sandbox: the address it printed in every request's Host, and for a
// change of the game its own origin, JSON and this run's token; requests whose length reads two
// ways are refused.
#include <gtest/gtest.h>

#include "sandbox/guard.h"

namespace {

// CheckRequest is given this port separately from the request, and PagePost's Host and Origin both
// name it. The "another port" and "another origin" cases are refused only because their ports
// differ from this value.
constexpr int Port = 8765;
// This is 32 lowercase hex characters, the same shape NewPageToken must produce. The "wrong token"
// case changes only the last character, so a match has to cover the whole value, not a prefix or
// the length.
const std::string Token = "0123456789abcdef0123456789abcdef";

// A request as the page sends it; each case changes what it tries.
RequestFacts PagePost() {
    // Each field is a list, so a case can give a header twice or drop it entirely. With one
    // Content-Length of "20" and no Transfer-Encoding, the request's length reads only one way.
    RequestFacts r;
    r.method = "POST";
    r.hosts = {"127.0.0.1:8765"};
    r.origins = {"http://127.0.0.1:8765"};
    r.contentTypes = {"application/json"};
    r.tokens = {Token};
    r.contentLengths = {"20"};
    return r;
}

} // namespace

TEST(SandboxGuard, ThePagesOwnRequestsPass) {
    // A status of 0 means the request is accepted.
    EXPECT_EQ(CheckRequest(PagePost(), Port, Token).status, 0);
    RequestFacts local = PagePost();
    // Host and Origin move to localhost together. The "an origin of the other name" case below
    // shows that an Origin must name the same host the Host header used, not merely one of the
    // two.
    local.hosts = {"localhost:8765"};
    local.origins = {"http://localhost:8765"};
    // A charset parameter after the JSON media type is still accepted, while
    // "text/plain;charset=UTF-8" is refused with 415.
    local.contentTypes = {"application/json; charset=UTF-8"};
    EXPECT_EQ(CheckRequest(local, Port, Token).status, 0);
    // This request is built from scratch rather than from PagePost, so it carries no Origin,
    // Content-Type, token or length.
    RequestFacts get;
    get.method = "GET";
    get.hosts = {"127.0.0.1:8765"};
    EXPECT_EQ(CheckRequest(get, Port, Token).status, 0) << "a GET needs no origin or token";
}

TEST(SandboxGuard, EverythingElseIsRefusedWithWhy) {
    // Each case has a label for the failure message, an edit applied to a fresh PagePost, the
    // status it must draw, and a fragment the reason must contain.
    const struct {
        const char* what;
        void (*change)(RequestFacts&);
        int status;
        const char* reason;
    } cases[] = {
        {"another site's name (DNS rebinding)",
         [](RequestFacts& r) { r.hosts = {"evil.example:8765"}; }, 421,
         "answers only as 127.0.0.1:8765"},
        {"no Host", [](RequestFacts& r) { r.hosts.clear(); }, 421, "answers only"},
        {"two Hosts", [](RequestFacts& r) { r.hosts.push_back("127.0.0.1:8765"); }, 421,
         "answers only"},
        {"another port", [](RequestFacts& r) { r.hosts = {"127.0.0.1:8766"}; }, 421,
         "answers only"},
        {"a GET by another name",
         [](RequestFacts& r) {
             // Even a GET, which needs no origin or token, is refused with 421 for a foreign Host.
             // The Host check therefore applies to every method.
             r.method = "GET";
             r.hosts = {"evil.example:8765"};
         },
         421, "answers only"},
        {"another origin", [](RequestFacts& r) { r.origins = {"http://127.0.0.1:9000"}; }, 403,
         "only the sandbox's own page"},
        {"an origin of the other name",
         [](RequestFacts& r) { r.origins = {"http://localhost:8765"}; }, 403, "own page"},
        {"no origin", [](RequestFacts& r) { r.origins.clear(); }, 403, "own page"},
        {"origin null (a sandboxed frame)", [](RequestFacts& r) { r.origins = {"null"}; }, 403,
         "own page"},
        {"a simple request's text",
         [](RequestFacts& r) { r.contentTypes = {"text/plain;charset=UTF-8"}; }, 415, "JSON"},
        {"a form", [](RequestFacts& r) { r.contentTypes = {"application/x-www-form-urlencoded"}; },
         415, "JSON"},
        {"no type", [](RequestFacts& r) { r.contentTypes.clear(); }, 415, "JSON"},
        {"no token", [](RequestFacts& r) { r.tokens.clear(); }, 403, "X-Sandbox-Token"},
        {"a wrong token", [](RequestFacts& r) { r.tokens = {"0123456789abcdef0123456789abcdee"}; },
         403, "X-Sandbox-Token"},
        {"a short token", [](RequestFacts& r) { r.tokens = {"0123"}; }, 403, "X-Sandbox-Token"},
        {"an empty token", [](RequestFacts& r) { r.tokens = {""}; }, 403, "X-Sandbox-Token"},
        {"a preflight", [](RequestFacts& r) { r.method = "OPTIONS"; }, 405, "GET and POST only"},
        {"two lengths", [](RequestFacts& r) { r.contentLengths.push_back("20"); }, 400,
         "length is given twice"},
        {"a length and chunks", [](RequestFacts& r) { r.transferEncodings = {"chunked"}; }, 400,
         "given twice"},
        {"a coding other than chunks",
         [](RequestFacts& r) {
             // The Content-Length is removed so that the refusal comes from the coding itself, not
             // from the length being given two ways.
             r.contentLengths.clear();
             r.transferEncodings = {"gzip, chunked"};
         },
         400, "not chunked alone"},
        {"a length of two numbers", [](RequestFacts& r) { r.contentLengths = {"20, 20"}; }, 400,
         "not a number"},
    };
    // Each case starts from a fresh PagePost, so exactly one thing is wrong and the expected
    // status names the check that must catch it.
    for (const auto& c : cases) {
        RequestFacts request = PagePost();
        c.change(request);
        // The reason is matched with find, so only the quoted fragment is fixed and the wording
        // around it may change.
        const PageRefusal refusal = CheckRequest(request, Port, Token);
        EXPECT_EQ(refusal.status, c.status) << c.what;
        EXPECT_NE(refusal.reason.find(c.reason), std::string::npos)
            << c.what << ": " << refusal.reason;
    }
}

TEST(SandboxGuard, TokensAreNewEachRun) {
    // Two tokens made in the same process must differ, so a token cannot be a constant.
    const std::string a = NewPageToken(), b = NewPageToken();
    EXPECT_EQ(a.size(), 32u);
    // find_first_not_of returns npos only when every character is a lowercase hex digit. An
    // uppercase letter would fail this check.
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos) << a;
    EXPECT_NE(a, b);
}

TEST(SandboxGuard, EveryErrorHasAText) {
    // The list includes codes that none of the cases above produce (404, 413, 414, 500, 503, 418).
    // ErrorText must still return a non-empty text for each of them.
    for (int status : {400, 403, 404, 405, 413, 414, 415, 421, 500, 503, 418}) {
        EXPECT_FALSE(ErrorText(status).empty()) << status;
    }
    // This scans every guard header value for the CSP directive frame-ancestors 'none', which
    // forbids any page from framing the response. The header's position in the table does not
    // matter.
    bool framing = false;
    for (std::size_t i = 0; i < GuardHeaderCount; ++i) {
        framing = framing || std::string(GuardHeaders[i].value).find("frame-ancestors 'none'") !=
                                 std::string::npos;
    }
    EXPECT_TRUE(framing);
}
