#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "game/Soak.h"
#include "support/game/GameDriver.h"

namespace test {

// One thing that a player sets out to do. Together the roads make every call that the game knows.
struct Road {
    using Steps = void (*)(GameDriver&);

    const char* name;
    // Seeds the books and goes to where the road begins.
    Steps approach;
    Steps walk;
    // The only prize of level gifts and scratch cards, so that two walks can be compared.
    const char* prize = "COIN_CURRENCY";
    // What a player does who has paid and seen nothing come of it: from the map, the same again. Empty for roads on
    // which nothing is paid for.
    Steps again = nullptr;
    // A credit whose answer is lost is asked for again, since the wire has no read that tells whether it was booked:
    // it may come twice, and never not at all.
    bool creditMayComeTwice = false;

    GameOptions Options() const;
    // Walks for as long as the next step is there to take. False if the player had to give up.
    bool TryToWalk(GameDriver& game) const;
};

const std::vector<Road>& Roads();

// A road and one of a test's named troubles to meet on it.
template <class Trouble>
struct Journey {
    const Road* road;
    const Trouble* trouble;

    // The long form has every trouble on every road; in the short one they take turns.
    static std::vector<Journey> Through(std::span<const Trouble> troubles) {
        std::vector<Journey> journeys;
        for (std::size_t road = 0; road < Roads().size(); ++road) {
            for (std::size_t trouble = 0; trouble < troubles.size(); ++trouble) {
                if (IsSoak() || trouble == road % troubles.size()) {
                    journeys.push_back({&Roads()[road], &troubles[trouble]});
                }
            }
        }
        return journeys;
    }

    friend void PrintTo(const Journey& journey, std::ostream* out) {
        *out << journey.road->name << '_' << journey.trouble->name;
    }
};

}  // namespace test
