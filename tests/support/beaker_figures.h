// How an empty beaker fills at each throw above 0: 2380 twips of rise, 31
// rises in a complete turn, each rise a hundredth of the throw. At throw 0
// it never fills.
#pragma once

#include <cstdint>

namespace velm::testing {

struct BeakerFigures {
    std::int16_t camthrow;
    int completeTurns;     // from empty, before the turn that fills the beaker
    int fillingPass;       // the pass that filling turn ends after
    float heightWhenFull;  // the last rise may take the top past 3000
};

inline constexpr BeakerFigures kBeakerFigures[] = {
    {100, 76, 55, 2380}, {200, 38, 43, 2380}, {300, 25, 50, 2382}, {400, 19, 37, 2380}, {500, 15, 42, 2380},
};

}  // namespace velm::testing
