#pragma once
// Gg17Rules: the number knobs. A knob starts at 0 and each click moves it on from 1 up to its
// limit, the limit followed by 1 (never 0 again). The lock opens when the plain decimal text of
// every knob equals its answer ("7", not "07"); an empty lock never does.

#include <string>
#include <vector>

namespace kesh::gg17 {

struct Gg17Knob {
    int value = 0;
    std::string answer;
};

class Gg17Rules {
public:
    static int Next(int value, int limit);
    static bool Solved(const std::vector<Gg17Knob>& knobs);
    // The value an answer shows when the lock is cleared: its leading number, 0 without one.
    static int AnswerValue(const std::string& answer);
};

}  // namespace kesh::gg17
