// libFuzzer target: the scenario language's parser on any text. Whatever it is given, it must
// accept the text or name a line and a reason, never crash, hang or leak; and what it accepts
// must hold what the runner relies on (a run turns into frames, a failed parse names a line
// inside the text).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scenario/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Scenario scenario;
    ScenarioError error;
    if (!ParseScenario("fuzz.scn", text, &scenario, &error)) {
        const std::string message = error.Message();
        if (error.line < 0 || static_cast<std::size_t>(error.line) > size + 1 || message.empty()) {
            std::fprintf(stderr, "scenario_fuzz: bad error: %s\n", message.c_str());
            std::abort();
        }
        return 0;
    }
    for (const Command& command : scenario.commands) {
        if (command.op == Op::Run) {
            for (int fps : {1, 60, 1000})
                (void)RunFrames(command.run, fps);
        }
        if (command.op == Op::Expect)
            (void)CompareText(command.compare);
        // As gamesim prints an expected value: text that is no UTF-8 shown replaced, not thrown.
        (void)command.value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return 0;
}
