// The instructional buttons asked for with more slots than the movie is written with: the first
// five are shown, the rest left out, and nothing past the kept copy of the slots is touched.
#include <gtest/gtest.h>

#include "game.h"
#include "key_names.h"
#include "menu_buttons.h"

namespace {

const MenuButtonSlot Slots[] = {
    {{'A', KeyOff}, {NoControl, NoControl}, "one"},
    {{'B', KeyOff}, {NoControl, NoControl}, "two"},
    {{'C', KeyOff}, {NoControl, NoControl}, "three"},
    {{'D', KeyOff}, {NoControl, NoControl}, "four"},
    {{'E', KeyOff}, {NoControl, NoControl}, "five"},
    {{'F', KeyOff}, {NoControl, NoControl}, "six"},
    {{'G', KeyOff}, {NoControl, NoControl}, "seven"},
};

void ButtonsScript() {
    RequestMenuButtons();
    while (true) {
        DrawMenuButtons(Slots, 7);
        scriptWait(0);
    }
}

TEST(MenuButtons, MoreSlotsThanTheMovieShowsAreLeftOut) {
    Game game;
    game.BeginLoading("Buttons", nullptr);
    scriptRegister(nullptr, ButtonsScript);
    game.EndLoading();
    game.RunFrames(10);
    ASSERT_EQ(game.world.movies.size(), 1u);
    const MovieState& movie = game.world.movies[0];
    EXPECT_TRUE(movie.shown);
    ASSERT_EQ(movie.slots.size(), 5u);
    EXPECT_EQ(movie.slots[4].label, "five");
    EXPECT_EQ(movie.slots[4].buttons, std::vector<std::string>{"t_E"});
    EXPECT_TRUE(game.faults.empty());
}

} // namespace
