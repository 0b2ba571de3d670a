#pragma once
// BetterList: a growable array list that never shrinks by itself. Its buffer is shared with the
// array ToArray hands out; it sorts with a stable bubble sort that restarts near the last swap.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kesh {

template <class T>
class BetterList {
public:
    // Positive when `left` must come after `right`.
    using CompareFunc = std::function<int(const T& left, const T& right)>;
    // The storage: its length is the capacity; null until the first addition.
    using Array = std::shared_ptr<std::vector<T>>;

    Array buffer;
    int size = 0;

    int Capacity() const { return buffer ? static_cast<int>(buffer->size()) : 0; }

    void Add(T item) {
        if (!buffer || size == Capacity()) AllocateMore();
        (*buffer)[size++] = std::move(item);
    }

    void Insert(int index, T item) {
        if (!buffer || size == Capacity()) AllocateMore();
        if (index < 0 || index >= size) {
            (*buffer)[size++] = std::move(item);
            return;
        }
        for (int i = size; i > index; --i) (*buffer)[i] = std::move((*buffer)[i - 1]);
        (*buffer)[index] = std::move(item);
        ++size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        if (!buffer) return -1;
        for (int i = 0; i < size; ++i)
            if ((*buffer)[i] == item) return i;
        return -1;
    }

    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        if (!buffer || index < 0 || index >= size) return;
        --size;
        (*buffer)[index] = T{};
        for (int i = index; i < size; ++i) (*buffer)[i] = std::move((*buffer)[i + 1]);
        (*buffer)[size] = T{};
    }

    T Pop() {
        if (!buffer || size == 0) return T{};
        --size;
        T item = std::move((*buffer)[size]);
        (*buffer)[size] = T{};
        return item;
    }

    // Keeps the buffer and its old contents.
    void Clear() { size = 0; }

    void Release() {
        size = 0;
        buffer.reset();
    }

    void Trim() {
        if (size <= 0) {
            buffer.reset();
            return;
        }
        if (size < Capacity()) {
            auto exact = std::make_shared<std::vector<T>>(static_cast<size_t>(size));
            for (int i = 0; i < size; ++i) (*exact)[i] = std::move((*buffer)[i]);
            buffer = std::move(exact);
        }
    }

    // The buffer itself after a trim (null for an empty list): later changes to the list write
    // into the same array until it grows.
    Array ToArray() {
        Trim();
        return buffer;
    }

    void Sort(const CompareFunc& comparer) {
        bool changed = true;
        int start = 0;
        while (changed) {
            changed = false;
            for (int i = start; i < size - 1; ++i) {
                if (comparer((*buffer)[i], (*buffer)[i + 1]) > 0) {
                    std::swap((*buffer)[i], (*buffer)[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

    // Bounded by the capacity, not by size; throws std::out_of_range without a buffer or outside it.
    T& operator[](int index) { return At(index); }
    const T& operator[](int index) const { return const_cast<BetterList*>(this)->At(index); }

    // Walks the elements while the index is below the current size (read again at every step).
    class Iterator {
    public:
        Iterator(BetterList* list, int index) : list(list), index(index) {}
        T& operator*() const { return (*list->buffer)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator&) const { return index < list->size; }

    private:
        BetterList* list;
        int index;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, 0); }

private:
    void AllocateMore() {
        int capacity = buffer ? std::max(Capacity() * 2, 32) : 32;
        auto grown = std::make_shared<std::vector<T>>(static_cast<size_t>(capacity));
        for (int i = 0; i < size; ++i) (*grown)[i] = std::move((*buffer)[i]);
        buffer = std::move(grown);
    }

    T& At(int index) {
        if (!buffer || index < 0 || index >= Capacity()) throw std::out_of_range("BetterList index outside the buffer");
        return (*buffer)[static_cast<size_t>(index)];
    }
};

}  // namespace kesh
