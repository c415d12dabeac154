/*
 * Advances the game one tick at a time, without drawing, and checks the rules of flight, shooting
 * and damage. Tests set the shared game state directly, hold keys or move the joystick, call
 * game_tick() and read the state back. Two long runs, one with fire held and one with erratic
 * keys, guard the exact course of play, so a change in the order or rounding of the rules is
 * likely to show up there.
 */
#include "play/game_tick.h"

#include <random>

#include "common/settings.h"
#include "play/game_state.h"
#include "shell/catalogue.h"
#include "support/headless_game.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

class GameTick : public HeadlessGame {
protected:
    /// A whole boulder that a shot meets at `place` in the next tick.
    static Boulder boulder_at(Point place) { return {place.x, place.y, 1, Boulder::whole, false}; }

    /// Has the shot arrive at `place` in the next tick.
    static void aim_at(Point place) {
        shot_active = true;
        shot_x = place.x;
        // A shot rises six pixels per tick before it is tested for hits, hence the offset.
        shot_y = place.y + 6;
    }
};

TEST_F(GameTick, StandingStillAndFiringLosesTheFirstGameInTick1210) {
    hold({KEY_SPACE});
    std::vector<int> growth;
    int tick = 0;
    // The limit keeps the test from hanging if the ship never dies.
    while (health > 0 && tick < 5000) {
        const int count_before = boulder_count;
        game_tick();
        ++tick;
        if (boulder_count != count_before) {
            growth.push_back(tick);
        }
    }
    EXPECT_EQ(tick, 1210);
    EXPECT_EQ(score, 15);
    // growth_ticks gains one per boulder in each tick, and a boulder is added for every 600: 300
    // ticks with two boulders, then 200 with three, 150 with four and 120 with five.
    EXPECT_THAT(growth, ElementsAre(301, 501, 651, 771));
}

void add_game_state(Digest& digest) {
    digest.add({ship_x, ship_vx, thrusting, scroll_speed, scroll_acc, shot_active, shot_x, shot_y,
                score, health, boulder_count, growth_ticks});
    for (const Star& star : stars) {
        digest.add({star.x, star.y, star.depth});
    }
    for (const Boulder& boulder : boulders) {
        digest.add({boulder.x, boulder.y, boulder.dx, boulder.state, boulder.hit});
    }
}

// The figures come from a separate model of the rules, flown by the same pilot.
TEST_F(GameTick, ALongErraticFlightTakesItsExactCourse) {
    // The standard fixes this generator's sequence and its default seed, so the flight is the same
    // on each run.
    std::minstd_rand pilot;
    Digest digest;
    for (int tick = 0; tick < 100000; ++tick) {
        if (tick % 23 == 0) {
            const auto whim = pilot();
            key[KEY_LEFT] = static_cast<char>(whim & 1);
            key[KEY_RIGHT] = static_cast<char>(whim & 2);
            key[KEY_UP] = static_cast<char>(whim & 4);
            // Either of two bits will do, so fire is held in about three of four choices.
            key[KEY_SPACE] = static_cast<char>(whim & 24);
        }
        game_tick();
        add_game_state(digest);
        // Taking the list away leaves it empty, so a sound enters the digest only in the tick that
        // made it.
        for (const Sound& sound : std::exchange(sounds, {})) {
            digest.add({sound.volume, sound.pan});
        }
    }
    EXPECT_EQ(score, 5565);
    // game_tick() does not stop at zero health; ending the game is left to its caller.
    EXPECT_EQ(health, -8937);
    EXPECT_EQ(digest.value, 0xd7155e9ba40aeeb8U);
}

TEST_F(GameTick, TheJoystickWorksEveryControl) {
    JOYSTICK_STICK_INFO& stick = joy[0].stick[0];
    stick.axis[0].d2 = stick.axis[1].d1 = TRUE;
    game_tick();
    EXPECT_EQ(ship_vx, 2);
    EXPECT_TRUE(thrusting);
    EXPECT_FALSE(shot_active);

    // Right is still held here. Two ticks take the speed from 2 through 0 to -2.
    stick.axis[0].d1 = TRUE;
    for (const int button : {0, 1}) {
        // A shot still in flight would hide whether this button fires.
        shot_active = false;
        joy[0].button[button].b = TRUE;
        game_tick();
        joy[0].button[button].b = FALSE;
        EXPECT_TRUE(shot_active);
    }
    EXPECT_EQ(ship_vx, -2) << "left wins over right";
}

TEST_F(GameTick, TheRightEdgeStopsTheShipATickSoonerThanTheLeft) {
    struct Case {
        int held, x, vx, new_x, new_vx;
    };
    // Going left, 288 - 32 = 256 keeps its speed, and only 286 - 32 = 254 is put back to 256 and
    // stopped. Going right, 4832 + 32 = 4864 is already stopped on reaching the limit.
    for (const Case& flight :
         {Case{KEY_LEFT, 288, -32, 256, -32}, Case{KEY_LEFT, 286, -32, 256, 0},
          Case{KEY_RIGHT, 4830, 32, 4862, 32}, Case{KEY_RIGHT, 4832, 32, 4864, 0}}) {
        hold({flight.held});
        ship_x = flight.x;
        ship_vx = flight.vx;
        game_tick();
        EXPECT_EQ(std::pair(ship_x, ship_vx), std::pair(flight.new_x, flight.new_vx)) << flight.x;
    }
}

TEST_F(GameTick, AShotReaches19PixelsEachWay) {
    const std::vector<std::pair<Point, bool>> cases{
        {{119, 219}, true}, {{81, 181}, true}, {{120, 200}, false}, {{100, 180}, false}};
    for (const auto& [place, hit] : cases) {
        boulders[0] = boulder_at(place);
        aim_at({100, 200});
        game_tick();
        EXPECT_EQ(boulders[0].hit, hit) << place.x << ", " << place.y;
    }
}

TEST_F(GameTick, ASpentShotTakesABoulderNearTheShipButNoneBesideItsTarget) {
    sound_on = false;
    hold({KEY_SPACE});
    boulder_count = 3;
    // The first two share a place, and only the first is hit. The third is hit in the same tick,
    // which makes 2 * 15 = 30 points.
    boulders = {boulder_at({606, 200}), boulder_at({606, 200}), boulder_at({606, 420})};
    aim_at({606, 200});
    game_tick();

    EXPECT_FALSE(boulders[1].hit);
    EXPECT_TRUE(boulders[2].hit);
    EXPECT_EQ(score, 30);
    const Sound explosion{explosion_sample(), 255, 242};
    // These sounds ignore sound_on. The shot comes last because the new one is fired after the
    // hits are settled.
    EXPECT_THAT(sounds, ElementsAre(explosion, explosion, Sound{shot_sample(), 100, 127}));
}

TEST_F(GameTick, CountersStopInsteadOfOverflowing) {
    boulder_count = 6;
    // Six boulders would add 6 and the hit 15, both past the largest value; the second boulder
    // would take health below the smallest.
    growth_ticks = score = INT32_MAX - 1;
    health = INT32_MIN;
    boulders[0] = boulder_at({100, 200});
    boulders[1] = boulder_at({320, 438});
    aim_at({100, 200});
    game_tick();
    EXPECT_EQ(growth_ticks, INT32_MAX);
    EXPECT_EQ(score, INT32_MAX);
    EXPECT_EQ(health, INT32_MIN);
}

}  // namespace
}  // namespace pelor::test
