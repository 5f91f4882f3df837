// The emulated game's host: frames and virtual time, scriptWait, keyboard messages and the
// asynchronous key state, the native-call checks, and the KeyStateTable driven by it.
#include <gtest/gtest.h>

#include <vector>

#include "game.h"
#include "keys.h"
#include "natives.h"

namespace {

// GetTickCount at each resumption of WaitingScript, in order; it is global, so each test clears it
// before loading the script.
std::vector<std::uint32_t> wakeTicks;
// The milliseconds WaitingScript passes to scriptWait, set from the test parameter before the
// script is loaded.
std::uint32_t waitToUse = 0;

void WaitingScript() {
    while (true) {
        wakeTicks.push_back(GetTickCount());
        scriptWait(waitToUse);
    }
}

// Registers the script main and, when given, a keyboard handler between BeginLoading and
// EndLoading, with a null module; a null handler registers no handler at all.
void LoadScript(Game& game, const char* name, ScriptMainFn main,
                KeyboardHandlerFn handler = nullptr) {
    game.BeginLoading(name, nullptr);
    scriptRegister(nullptr, main);
    if (handler != nullptr) {
        keyboardHandlerRegister(handler);
    }
    game.EndLoading();
}

// A frame's tick is boot plus the frame's whole milliseconds, rounded down: frame 1 at 60 fps is
// 1000 + 16 (not 17), frame 3 is 1000 + 50.
TEST(Frames, TickOfFrameFollowsFpsAndBoot) {
    Game game;
    game.SetFps(60);
    game.SetBoot(1000);
    EXPECT_EQ(game.TickOfFrame(0), 1000u);
    EXPECT_EQ(game.TickOfFrame(1), 1016u);
    EXPECT_EQ(game.TickOfFrame(3), 1050u);
    EXPECT_EQ(game.TickOfFrame(60), 2000u);
}

struct WaitCase {
    std::uint32_t waitMs;
    std::vector<std::uint32_t> expected; // ticks at which the script ran (boot 0, 60 fps)
};

// The case's name in `ctest -N` and in a failure, rather than its bytes.
std::string WaitName(const WaitCase& c) {
    return "Wait" + std::to_string(c.waitMs) + "ms";
}
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << WaitName(c);
}

class ScriptWaitTest : public ::testing::TestWithParam<WaitCase> {};

// With boot 0 at 60 fps, the frames fall at 0, 16, 33, 50, 66, 83 and 100, and a wait resumes at
// the first frame at least that long after the last wake. For 17 ms: 0, then 33 (16 is too soon),
// 50, 83 (66 is short of 67), 100.
TEST_P(ScriptWaitTest, ScriptResumesAtFirstFrameThatLongAfter) {
    Game game;
    game.SetBoot(0);
    wakeTicks.clear();
    waitToUse = GetParam().waitMs;
    LoadScript(game, "waiter", WaitingScript);
    game.RunFrames(7);
    EXPECT_EQ(wakeTicks, GetParam().expected);
    EXPECT_TRUE(game.faults.empty());
}

// A wait of 0 and of 16 both wake every frame, because each frame is at least 16 ms after the one
// before.
INSTANTIATE_TEST_SUITE_P(Waits, ScriptWaitTest,
                         ::testing::Values(WaitCase{0, {0, 16, 33, 50, 66, 83, 100}},
                                           WaitCase{16, {0, 16, 33, 50, 66, 83, 100}},
                                           WaitCase{17, {0, 33, 50, 83, 100}},
                                           WaitCase{50, {0, 50, 100}}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                             return WaitName(info.param);
                         });

void ReturningScript() {}

// The game runs three frames but records only one fault, whose text contains "returned".
TEST(Faults, ReturningScriptMainIsAFault) {
    Game game;
    LoadScript(game, "quitter", ReturningScript);
    game.RunFrames(3);
    ASSERT_EQ(game.faults.size(), 1u);
    EXPECT_NE(game.faults[0].find("returned"), std::string::npos);
}

void UnknownHashScript() {
    nativeInit(0x1234567812345678ull);
    nativeCall();
    while (true) {
        scriptWait(0);
    }
}

void WrongCountScript() {
    nativeInit(PLAYER_PED_ID.hash);
    nativePush64(1);
    nativeCall();
    while (true) {
        scriptWait(0);
    }
}

std::uint64_t lateRead = 0;

void LateReadScript() {
    nativeInit(PLAYER_ID.hash);
    const std::uint64_t* first = nativeCall();
    PLAYER_PED_ID();
    lateRead = first[0]; // PLAYER_ID answered 0, but that result is gone now
    while (true) {
        scriptWait(0);
    }
}

// Both scripts are loaded and run in the same frame, so the faults appear in load order.
TEST(Faults, UnknownHashAndWrongArgumentCountAreFaults) {
    Game game;
    LoadScript(game, "unknown", UnknownHashScript);
    LoadScript(game, "miscount", WrongCountScript);
    game.RunFrames(1);
    ASSERT_EQ(game.faults.size(), 2u);
    EXPECT_NE(game.faults[0].find("unknown native hash 0x1234567812345678"), std::string::npos);
    EXPECT_NE(game.faults[1].find("PLAYER_PED_ID called with 1 arguments, takes 0"),
              std::string::npos);
}

// The pointer from the first nativeCall is read after PLAYER_PED_ID's call; the game fills that
// old result with the pattern checked below instead of leaving 0 there.
TEST(Faults, ResultReadAfterTheNextCallIsPoisoned) {
    Game game;
    LoadScript(game, "late", LateReadScript);
    game.RunFrames(1);
    EXPECT_EQ(lateRead, 0xDEADBEEFDEADBEEFull);
}

// No script is running here, so the native is called from the test's own thread.
TEST(Faults, NativeOffAScriptFibreIsAFault) {
    Game game;
    PLAYER_PED_ID();
    ASSERT_EQ(game.faults.size(), 1u);
    EXPECT_NE(game.faults[0].find("off a script fibre"), std::string::npos);
}

struct Message {
    DWORD key;
    int wasDown, isUp;
    std::uint32_t tick;
};
std::vector<Message> messages;

void RecordingHandler(DWORD key, std::uint16_t, std::uint8_t, int, int, int wasDown, int isUp) {
    messages.push_back({key, wasDown, isUp, GetTickCount()});
}

void IdleScript() {
    while (true) {
        scriptWait(0);
    }
}

// 36 frames at 60 fps end at tick 600. The press carries wasDown 0, each repeat wasDown 1, and the
// release isUp 1.
TEST(Keyboard, HeldKeyRepeatsAfter500msThenEvery33ms) {
    Game game;
    game.SetBoot(0);
    messages.clear();
    LoadScript(game, "idle", IdleScript, RecordingHandler);
    game.KeyDown('E');
    game.RunFrames(36); // 600 ms
    game.KeyUp('E');
    std::vector<std::uint32_t> ticks;
    for (const Message& m : messages) {
        ticks.push_back(m.tick);
    }
    // Press at 0; repeats due at 500, 533, 566 and 599 are delivered between frames, at the
    // first frame tick at or past each; the release follows at 600.
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{0, 500, 533, 566, 600, 600}));
    EXPECT_EQ(messages.front().wasDown, 0);
    EXPECT_EQ(messages[1].wasDown, 1);
    EXPECT_EQ(messages.back().isUp, 1);
}

// Two seconds of holding produce only the press and the release.
TEST(Keyboard, RepeatOffSendsOnlyPressAndRelease) {
    Game game;
    messages.clear();
    game.SetKeyRepeat(false);
    LoadScript(game, "idle", IdleScript, RecordingHandler);
    game.KeyDown('E');
    game.RunFrames(120);
    game.KeyUp('E');
    EXPECT_EQ(messages.size(), 2u);
}

// 0x8001 is the down bit together with the pressed-since-last-asked bit. The second call sees only
// the down bit, because the first call cleared the low bit.
TEST(Keyboard, AsyncStateHasDownBitAndPressedSinceLastAsked) {
    Game game;
    EXPECT_EQ(GetAsyncKeyState('B'), 0);
    game.KeyDown('B');
    EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState('B')), 0x8001u);
    EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState('B')), 0x8000u);
    game.KeyUp('B');
    EXPECT_EQ(GetAsyncKeyState('B'), 0);
    game.KeyDown('B');
    game.KeyUp('B');
    EXPECT_EQ(GetAsyncKeyState('B'), 1); // pressed and released since the last call
    // Codes outside 0-255 answer 0.
    EXPECT_EQ(GetAsyncKeyState(256), 0);
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
}

// The table holds codes 0-254: a message or a question about any other code touches nothing,
// and the keys inside go on as before.
TEST(KeyStateTable, CodesOutsideTheTableAreNeverHeldOrPressed) {
    Game game;
    // Code 255 is just outside the table, so this message records nothing.
    RecordKeyMessage(255, 1, 0, 0, 0, 0, 0);
    for (const int key : {-1, 255, 1000}) {
        EXPECT_FALSE(KeyPressWaiting(key)) << key;
        TakeKeyPress(key);
        ClearKeyRecord(key);
        EXPECT_FALSE(KeyHeld(key)) << key;
        EXPECT_FALSE(KeyJustReleased(key)) << key;
    }
    // Code 254 is the last code inside the table and behaves as any held key would.
    RecordKeyMessage(254, 1, 0, 0, 0, 0, 0);
    EXPECT_TRUE(KeyPressWaiting(254));
    EXPECT_TRUE(KeyHeld(254));
    TakeKeyPress(254);
    EXPECT_FALSE(KeyPressWaiting(254));
    ClearKeyRecord(254);
    EXPECT_FALSE(KeyHeld(254));
}

} // namespace
