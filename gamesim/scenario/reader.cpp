// Reading scenario files: each line split into words and checked by its command's parser
// (commands.cpp), `file` blocks taken whole, and the rules that span lines (the
// commands that must come before the first run, a plug-in loaded twice), so that the runner only
// ever sees well-formed commands.
#include "scenario/reader.h"

#include <map>

#include "scenario/each.h"
#include "scenario/syntax.h"
#include "scenario/whole_file.h"

using namespace scenario_syntax;

std::string ScenarioError::Message() const {
    if (line > 0) {
        return path + ":" + std::to_string(line) + ": " + reason;
    }
    return path + ": " + reason;
}

bool ParseScenario(const std::string& path, const std::string& text, Scenario* scenario,
                   ScenarioError* error) {
    scenario->path = path;
    scenario->commands.clear();
    // A byte-order mark, which some editors put at the top of a UTF-8 file, is not a command.
    static const std::string ByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = text.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0;
    std::vector<ExpandedLine> lines;
    {
        int line = 0;
        std::string reason;
        if (!ExpandEachBlocks(SplitLines(marked ? text.substr(ByteOrderMark.size()) : text), &lines,
                              &line, &reason)) {
            *error = ScenarioError{path, line, reason};
            return false;
        }
    }
    // The plug-ins named so far, with their lines: a look-up per command keeps reading a long
    // scenario (a soak's, a long recording) in time linear in its length.
    std::map<std::string, int> plugins;
    bool ranAlready = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int lineNumber = lines[n].line;
        std::vector<Token> words;
        std::string reason;
        const auto fail = [&](const std::string& why) {
            // A line of a table's body says which row it failed for.
            *error = ScenarioError{path, lineNumber,
                                   lines[n].rowLine > 0 ? why + " (for the row of line " +
                                                              std::to_string(lines[n].rowLine) + ")"
                                                        : why};
            return false;
        };
        if (!Tokenize(lines[n].text, &words, &reason)) {
            return fail(reason);
        }
        if (words.empty()) {
            continue;
        }
        const CommandSyntax* syntax = FindCommand(words[0]);
        if (!syntax) {
            return fail("unknown command \"" + words[0].text + "\"");
        }
        const int count = static_cast<int>(words.size()) - 1;
        if (count < syntax->least || count > syntax->most) {
            return fail(std::string(syntax->name) + " takes " + std::to_string(syntax->least) +
                        (syntax->most > syntax->least ? " to " + std::to_string(syntax->most)
                                                      : std::string()) +
                        " argument" + (syntax->most > 1 ? "s" : "") + ", not " +
                        std::to_string(count));
        }
        if (syntax->beforeRunOnly && ranAlready) {
            return fail(std::string(syntax->name) + " must come before the first run");
        }
        Command command;
        command.op = syntax->op;
        command.line = lineNumber;
        command.source = Trimmed(lines[n].text);
        if (!syntax->parse(Args{words, &command, &reason})) {
            return fail(reason);
        }
        if (command.op == Op::File) {
            // The file's lines are taken as they stand, up to a line holding only "end".
            std::size_t endLine = n + 1;
            while (endLine < lines.size() && Trimmed(lines[endLine].text) != "end") {
                command.body.push_back(lines[endLine].text);
                ++endLine;
            }
            if (endLine == lines.size()) {
                return fail("file " + command.word + " has no end line");
            }
            n = endLine;
        }
        if (command.op == Op::Plugin) {
            const auto [earlier, first] = plugins.emplace(command.word, command.line);
            if (!first) {
                return fail("plugin " + command.word + " is loaded already (line " +
                            std::to_string(earlier->second) + ")");
            }
            if (plugins.count(NoPlugin) && plugins.size() > 1) {
                return fail("plugin none plays with no plug-in: it cannot go with another");
            }
        }
        // A tap lets a frame pass too, so it loads the plug-ins as a run does.
        ranAlready = ranAlready || command.op == Op::Run || command.op == Op::KeyTap ||
                     command.op == Op::PadTap;
        scenario->commands.push_back(std::move(command));
    }
    return true;
}

bool LoadScenario(const std::string& path, Scenario* scenario, ScenarioError* error) {
    std::string text;
    if (!ReadWholeFile(path, &text)) {
        *error = ScenarioError{path, 0, "cannot read the file"};
        return false;
    }
    if (!ParseScenario(path, text, scenario, error)) {
        return false;
    }
    // A scenario file that forgot its plug-ins would play the bare game and could pass unseen.
    for (const Command& command : scenario->commands) {
        if (command.op == Op::Plugin) {
            return true;
        }
    }
    *error = ScenarioError{path, 0,
                           "no plugin line: name the plug-ins to load (plugin Larderwick), or "
                           "write plugin none to play without one"};
    return false;
}
