// The table of screen changes: every row, the order in which rows are tried, and labels that match none.
#include "shell/ScreenMachine.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

TEST(ScreenMachineTest, EachScreenLeadsWhereItsCountersSay) {
    struct Case {
        const char* from;
        double level;
        int innerLevel;
        const char* to; // "" when no row matches
        bool stopsSound;
    };
    const Case cases[] = {
        {"startpage", 2, 6, "storyline", false}, // the counters do not matter here
        {"storyline", 1, 1, "levelselect", false},
        {"levelselect", 1, 3, "gamepage1", false},
        {"gamepage1", 2, 3, "levelselect", false},
        {"levelselect", 2, 3, "gamepage2", false},
        {"gamepage2", 2, 3, "gamepage3", false},
        {"gamepage3", 1, 2, "levelselect", false},
        {"gamepage3", 1, 5, "levelselect", false},
        {"gamepage3", 1, 6, "showpage", false},
        {"showpage", 1, 6, "startpage", true},
        {"levelselect", 3, 1, "", false},
        {"gamepage3", 1, 7, "", false},
        {"", 1, 1, "", false},
        {"nowhere", 1, 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " level " + std::to_string(c.level) + " doll " +
                     std::to_string(c.innerLevel));
        std::optional<ScreenChange> change = nextScreen(c.from, c.level, c.innerLevel);
        if (*c.to == '\0') {
            EXPECT_FALSE(change);
            continue;
        }
        ASSERT_TRUE(change);
        EXPECT_EQ(change->to, c.to);
        EXPECT_EQ(change->stopsAllSound, c.stopsSound);
    }
}

} // namespace
} // namespace tav::game
