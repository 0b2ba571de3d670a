#pragma once
// KeshCounter: a count of nested entries that never goes below zero.

namespace kesh {

class KeshCounter {
public:
    void EnterOnce() { ++_counter; }
    void ExitOnce() {
        if (_counter > 0) --_counter;
    }
    bool HasCounter() const { return _counter > 0; }
    int Count() const { return _counter; }

private:
    int _counter = 0;
};

}  // namespace kesh
