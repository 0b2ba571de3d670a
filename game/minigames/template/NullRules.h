#pragma once
// NullRules: the rule model of the null mini-game: the first click solves it.

namespace kesh::tpl {

class NullRules {
public:
    // True for the click that solves the game, false for every later one.
    bool Click();
    bool Solved() const { return solved; }

private:
    bool solved = false;
};

}  // namespace kesh::tpl
