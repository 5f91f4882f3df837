// `expect` against a state document: dotted paths (keys with dots, indices, length, missing
// files) and the comparisons, including what a failed check reports as the actual value.
#include <gtest/gtest.h>

#include "scenario/expectation.h"

// This state is shared by several tests. It holds a key containing a dot ("Larderwick.ini"), a
// null status, an empty list, text with a tab, and a file with CRLF line ends.
static const Json State = Json::parse(R"({
  "frame": 120,
  "player": { "model": "player_zero", "health": 200, "x": 33.96, "in_vehicle": false },
  "screen": { "status": { "Larderwick": "Press E to shop.", "Supperwell": null },
              "menu": { "Larderwick": { "title": "24/7", "lines": ["P's & Q's\t$1", "EgoChaser\t$2"],
                                        "highlighted": 0 } } },
  "blips": [ { "sprite": 52 }, { "sprite": 93 } ],
  "files": { "Larderwick.ini": "[Options]\r\nMenuButton=78\r\n", "a": "x" },
  "faults": []
})");

// This builds an expect command directly, without the scenario reader, so checks are tested apart
// from parsing. The path goes in word.
static Command Expect(const std::string& path, Compare compare, const Json& value) {
    Command c;
    c.op = Op::Expect;
    c.word = path;
    c.compare = compare;
    c.value = value;
    return c;
}

TEST(ExpectationPaths, FindValues) {
    // A key containing a dot is still found whole. A missing file such as Supperwell.ini resolves
    // to null and LookUpPath succeeds, unlike a missing key elsewhere. length works on lists, on
    // objects ("files" has 2) and on texts ("24/7" has 4).
    const struct {
        const char* path;
        Json value;
    } cases[] = {
        {"frame", 120},
        {"player.health", 200},
        {"screen.status.Larderwick", "Press E to shop."},
        {"screen.status.Supperwell", nullptr},
        {"screen.menu.Larderwick.lines.1", "EgoChaser\t$2"},
        {"screen.menu.Larderwick.lines.length", 2},
        {"screen.menu.Larderwick.title.length", 4},
        {"blips.length", 2},
        {"blips.1.sprite", 93},
        {"files.Larderwick.ini", "[Options]\r\nMenuButton=78\r\n"},
        {"files.a", "x"},
        {"files.Supperwell.ini", nullptr}, // no such file
        {"files.length", 2},
        {"faults.length", 0},
    };
    for (const auto& c : cases) {
        Json value;
        std::string why;
        // LookUpPath returns true and writes value when the path resolves. On false, why explains
        // where it stopped.
        EXPECT_TRUE(LookUpPath(State, c.path, &value, &why)) << c.path << ": " << why;
        EXPECT_EQ(value, c.value) << c.path;
    }
}

// A file's section is its lines as written, found as Windows finds one: the first of its name,
// in any case, blanks around the name ignored; null when the file or the section is missing.
TEST(ExpectationPaths, FileSections) {
    // Larderwick.ini has PnQ twice, in different cases, a name padded with blanks, an empty
    // section, a name containing a dot, and a last section without a line end. Unix.ini uses bare
    // LF line ends.
    const Json state = Json::parse(R"({
      "files": { "Larderwick.ini": "; top\r\n[PnQ]\r\nMichael=3\r\n\r\n[ Ego ]\r\nTrevor=1\r\n[pnq]\r\nMichael=9\r\n[Empty]\r\n[a.b]\r\nk=v\r\n[Last]\r\nk=end",
                 "Unix.ini": "[S]\nk=1\n[T]\n" },
      "screen": { "status": "[S]" }
    })");
    // Trace: [PnQ] gives "Michael=3\r\n\r\n", the text from after its header line up to the next
    // header, with the blank line kept. [PNQ] matches that first [PnQ], not the later [pnq], and
    // [Ego] matches "[ Ego ]".
    const struct {
        const char* path;
        Json value;
    } cases[] = {
        {"files.Larderwick.ini.[PnQ]", "Michael=3\r\n\r\n"},
        {"files.Larderwick.ini.[PNQ]", "Michael=3\r\n\r\n"}, // the first in any case
        {"files.Larderwick.ini.[Ego]", "Trevor=1\r\n"},
        {"files.Larderwick.ini.[Empty]", ""},
        {"files.Larderwick.ini.[a.b]", "k=v\r\n"},
        {"files.Larderwick.ini.[Last]", "k=end"},
        {"files.Larderwick.ini.[Met]", nullptr},
        {"files.Unix.ini.[S]", "k=1\n"},
        {"files.Supperwell.ini.[PnQ]", nullptr}, // no such file
    };
    for (const auto& c : cases) {
        Json value;
        std::string why;
        EXPECT_TRUE(LookUpPath(state, c.path, &value, &why)) << c.path << ": " << why;
        EXPECT_EQ(value, c.value) << c.path;
    }
    Json value;
    std::string why;
    // A bracketed section applies only to a value under files, not to any other text.
    EXPECT_FALSE(LookUpPath(state, "screen.status.[S]", &value, &why)) << "a text not a file's";
    // A section is an end point, so no path step may follow it.
    EXPECT_FALSE(LookUpPath(state, "files.Unix.ini.[S].k", &value, &why)) << "nothing past it";
}

// An element found by what it holds rather than by its place in the list: the first whose KEY
// is VALUE, written as a scenario writes values, the value running to the closing brace; null
// when there is none.
TEST(ExpectationPaths, ElementsByWhatTheyHold) {
    const Json state = Json::parse(R"({
      "texts": [ { "text": "Press E to shop.", "y": 0.95 }, { "text": "Snacks saved.", "y": 0.9 },
                 { "text": "Snacks saved.", "y": 0.5 }, { "text": "7", "y": 0.1 } ],
      "blips": [ { "sprite": 52, "x": -1182.93, "on": true }, { "sprite": 93, "x": 2, "on": false } ],
      "player": { "x": 1 }
    })");
    // {text=Snacks saved.} takes the first of two matches (y 0.9), and the dot inside the braces
    // does not split the path. {text=7} matches the text "7". {x=2.0} matches 2 because numbers
    // compare by value. When no element matches, the result is null and the lookup still succeeds.
    const struct {
        const char* path;
        Json value;
    } cases[] = {
        {"texts.{text=Snacks saved.}.y", 0.9}, // the first of two, a dot in the value
        {"texts.{text=Press E to shop.}", Json::parse(R"({"text":"Press E to shop.","y":0.95})")},
        {"texts.{text=7}.y", 0.1}, // a text, not a number
        {"blips.{sprite=93}.x", 2},
        {"blips.{x=-1182.93}.sprite", 52},
        {"blips.{x=2.0}.sprite", 93}, // numbers by value
        {"blips.{on=false}.sprite", 93},
        {"texts.{text=Snacks}", nullptr}, // none such: null
        {"blips.{colour=1}", nullptr},
    };
    for (const auto& c : cases) {
        Json value;
        std::string why;
        EXPECT_TRUE(LookUpPath(state, c.path, &value, &why)) << c.path << ": " << why;
        EXPECT_EQ(value, c.value) << c.path;
    }
    const struct {
        const char* path;
        const char* why;
    } nowhere[] = {
        {"texts.{text=Snacks}.y", "texts.{text=Snacks} is null, which has no \"y\""},
        {"player.{x=1}", "player has no"}, // an object's keys are found by name
    };
    // A null found by braces cannot be walked any further. Braces on an object fail, because an
    // object's keys are found by name only.
    for (const auto& c : nowhere) {
        Json value;
        std::string why;
        EXPECT_FALSE(LookUpPath(state, c.path, &value, &why)) << c.path;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
}

TEST(ExpectationPaths, PathsLeadingNowhereSayWhere) {
    const struct {
        const char* path;
        const char* why;
    } cases[] = {
        {"player.helth", "player has no \"helth\""},
        {"blips.2.sprite", "blips has only 2 elements"},
        {"blips.first", "blips is"},
        {"screen.menu.Supperwell", "screen.menu has no \"Supperwell\""},
        {"screen.status.Supperwell.length", "screen.status.Supperwell is null"},
        {"player.health.max", "player.health is 200"},
        {"files.a.b.c", "files.a is \"x\""},
    };
    // why names the path up to the step that failed, with its value, the missing key, or the
    // element count.
    for (const auto& c : cases) {
        Json value;
        std::string why;
        EXPECT_FALSE(LookUpPath(State, c.path, &value, &why)) << c.path;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
}

TEST(ExpectationChecks, Comparisons) {
    // Equal takes 200.0 as 200 but not "200", and false is not 0. Order between a number and a
    // text never holds. "24/7" < "25" holds as text, since '4' < '5' after an equal '2'. Contains
    // on a text is a case-sensitive substring test, on a list it needs a whole element, and on an
    // object it tests for a key. A path that leads nowhere holds under no comparison, NotEqual and
    // NotContains included.
    const struct {
        const char* path;
        Compare compare;
        Json value;
        bool holds;
    } cases[] = {
        {"player.health", Compare::Equal, 200, true},
        {"player.health", Compare::Equal, 200.0, true},
        {"player.health", Compare::Equal, "200", false},
        {"player.health", Compare::NotEqual, 199, true},
        {"player.health", Compare::Less, 201, true},
        {"player.health", Compare::Less, 200, false},
        {"player.health", Compare::LessOrEqual, 200, true},
        {"player.health", Compare::Greater, 199.5, true},
        {"player.health", Compare::GreaterOrEqual, 201, false},
        {"player.health", Compare::Greater, "1", false}, // no order between number and text
        {"player.x", Compare::Equal, 33.96, true},
        {"player.in_vehicle", Compare::Equal, false, true},
        {"player.in_vehicle", Compare::Equal, 0, false},
        {"screen.status.Supperwell", Compare::Equal, nullptr, true},
        {"screen.status.Larderwick", Compare::NotEqual, nullptr, true},
        {"screen.status.Larderwick", Compare::Contains, "E to", true},
        {"screen.status.Larderwick", Compare::Contains, "e to", false},
        {"screen.menu.Larderwick.title", Compare::Less, "25", true},
        {"screen.menu.Larderwick.lines", Compare::Contains, "EgoChaser\t$2", true},
        {"screen.menu.Larderwick.lines", Compare::Contains, "EgoChaser", false},
        {"files", Compare::Contains, "Larderwick.ini", true},
        {"files", Compare::Contains, "Supperwell.ini", false},
        {"files", Compare::NotContains, "Supperwell.ini", true},
        {"files", Compare::NotContains, "Larderwick.ini", false},
        {"screen.status.Larderwick", Compare::NotContains, "e to", true},
        {"screen.menu.Larderwick.lines", Compare::NotContains, "EgoChaser\t$2", false},
        {"player.helth", Compare::NotContains, 5, false},
        {"files.Larderwick.ini", Compare::Contains, "MenuButton=78\r\n", true},
        {"files.Supperwell.ini", Compare::Equal, nullptr, true},
        {"player.helth", Compare::NotEqual, 5, false}, // a path leading nowhere never holds
        {"blips.7", Compare::Equal, nullptr, false},
    };
    // actual is filled in so that a failure message can show what was found.
    for (const auto& c : cases) {
        std::string actual;
        EXPECT_EQ(CheckExpectation(State, Expect(c.path, c.compare, c.value), &actual), c.holds)
            << c.path << " " << CompareText(c.compare) << " " << c.value.dump() << " (actual "
            << actual << ")";
    }
}

TEST(ExpectationChecks, ActualValueIsReported) {
    std::string actual;
    EXPECT_FALSE(
        CheckExpectation(State, Expect("screen.status.Larderwick", Compare::Equal, ""), &actual));
    // actual is the found value written as JSON, quotes included.
    EXPECT_EQ(actual, "\"Press E to shop.\"");
    EXPECT_FALSE(CheckExpectation(State, Expect("blips.5", Compare::Equal, 1), &actual));
    // When the path leads nowhere, actual wraps why in "(nothing: …)".
    EXPECT_EQ(actual, "(nothing: blips has only 2 elements)");
}
