// Checks of the sandbox page's requests: one scenario line each, parsed by the scenario reader,
// then held to what a player at the controls may do.
#include "sandbox/requests.h"

#include <algorithm>
#include <iterator>

#include "scenario/op_table.h"
#include "scenario/syntax.h"

namespace {

// Control characters other than a tab, and a line end where one is not allowed.
bool HasControl(const std::string& text, bool lineEndsAllowed) {
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool lineEnd = c == '\n' || c == '\r';
        if ((u < 0x20 && c != '\t' && !(lineEndsAllowed && lineEnd)) || u == 0x7F) {
            return true;
        }
    }
    return false;
}

PageRefusal Refused(int status, const std::string& reason) {
    return PageRefusal{status, reason};
}

// Parses text the page sent as a scenario, which must hold exactly one command.
PageRefusal ParseOne(const std::string& text, Command* command) {
    Scenario scenario;
    ScenarioError error;
    if (!ParseScenario("page", text, &scenario, &error)) {
        return Refused(400, error.reason);
    }
    if (scenario.commands.size() != 1) {
        return Refused(400, scenario.commands.empty() ? "no command" : "more than one command");
    }
    *command = std::move(scenario.commands.front());
    return {};
}

} // namespace

PageRefusal CheckPageCommand(const std::string& line, Command* command) {
    if (line.size() > MaxPageCommandLength) {
        return Refused(413, "a command is at most " + std::to_string(MaxPageCommandLength) +
                                " characters");
    }
    if (HasControl(line, false)) {
        return Refused(400, "a command is one line without control characters");
    }
    Command parsed;
    if (PageRefusal refusal = ParseOne(line, &parsed)) {
        return refusal;
    }
    if (!PageMaySend(parsed.op)) {
        return Refused(403, "the page cannot send \"" + parsed.source + "\"");
    }
    if (parsed.op == Op::ReadOnly && parsed.word != "Larderwick.ini") {
        return Refused(403, "only Larderwick.ini can be made read-only from the page");
    }
    // The keyboard's virtual keys run from 1 to 254; the scenario language takes more, for tests
    // of codes no keyboard sends.
    if ((parsed.op == Op::KeyDown || parsed.op == Op::KeyUp) &&
        (parsed.number[0] < 1 || parsed.number[0] > 254)) {
        return Refused(400, "unknown key code " + std::to_string(parsed.number[0]) +
                                ": virtual keys run from 1 to 254");
    }
    *command = std::move(parsed);
    return {};
}

PageRefusal CheckSettingsFileName(const std::string& name) {
    if (std::find(std::begin(PageSettingsFiles), std::end(PageSettingsFiles), name) ==
        std::end(PageSettingsFiles)) {
        return Refused(403, "the page can write only Larderwick.ini and Supperwell.ini");
    }
    return {};
}

PageRefusal CheckSettingsFile(const std::string& name, const std::string& text, Command* command) {
    if (PageRefusal refusal = CheckSettingsFileName(name)) {
        return refusal;
    }
    if (text.size() > MaxSettingsFileLength) {
        return Refused(413, name + " is at most " + std::to_string(MaxSettingsFileLength) +
                                " bytes here");
    }
    if (HasControl(text, true)) {
        return Refused(400, name + " holds text lines only, without control characters");
    }
    // The lines as the `file` block will hold them, each line's end (LF or CRLF) taken off. The
    // block goes into the recording, which the scenario reader reads again: every line must read
    // back as it is, so none may end the block (a line reading "end" once the reader has trimmed
    // its blanks) and no carriage return may stand but in a line's end (the reader drops one
    // before each line feed, and would read "end\r" as "end").
    std::vector<std::string> body;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r' && end < text.size()) {
            line.pop_back();
        }
        if (line.find('\r') != std::string::npos) {
            return Refused(400, name + " line " + std::to_string(body.size() + 1) +
                                    " holds a carriage return that does not end the line");
        }
        if (scenario_syntax::Trimmed(line) == "end") {
            return Refused(400, name + " line " + std::to_string(body.size() + 1) +
                                    " reads \"end\", which would end the file in the recording");
        }
        body.push_back(std::move(line));
        start = end + 1;
    }
    std::string block = "file " + name + "\n";
    for (const std::string& line : body) {
        block += line + "\n";
    }
    block += "end\n";
    Command parsed;
    if (PageRefusal refusal = ParseOne(block, &parsed)) {
        return refusal;
    }
    if (parsed.body != body) {
        return Refused(400, name + " would not read back as it is"); // a safety net
    }
    *command = std::move(parsed);
    return {};
}

std::string QuotedScenarioString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string ScenarioName(const std::string& name) {
    const bool plain =
        !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "abcdefghijklmnopqrstuvwxyz"
                                                "0123456789_.-") == std::string::npos;
    return plain ? name : QuotedScenarioString(name);
}
