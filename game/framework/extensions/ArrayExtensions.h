#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "game/framework/extensions/RandomSource.h"

namespace Pellrune::Tools::Extensions {

// Helpers over arrays (fixed-length spans) and lists (vectors). Random choices and shuffles draw
// from engine random unless given another source.
class ArrayExtensions {
public:
    template <std::ranges::random_access_range Array, RandomSource Source = EngineRandom>
    static decltype(auto) RandomValue(Array&& array, Source&& random = {}) {
        return ElementAt(array, NextInRange(random, 0, Size(array)));
    }

    // Forward form: j in [i, length) for i = 0 .. length - 1, then swap i and j. Returns the same
    // array; the last step always draws j = i.
    template <class T, std::size_t Extent, RandomSource Source = EngineRandom>
    static std::span<T, Extent> Shuffle(std::span<T, Extent> array, Source&& random = {}) {
        const int length = static_cast<int>(array.size());
        for (int i = 0; i < length; ++i) {
            const int j = NextInRange(random, i, length);
            std::ranges::iter_swap(array.begin() + i, array.begin() + j);
        }
        return array;
    }

    template <std::ranges::random_access_range List, RandomSource Source = EngineRandom>
    static decltype(auto) GetRandomItem(List&& list, Source&& random = {}) {
        return ElementAt(list, NextInRange(random, 0, Size(list)));
    }

    // Backward form: k in [0, n] for n = count - 1 down to 1, then swap n and k. Lists of 0 or 1
    // element draw nothing.
    template <class T, RandomSource Source = EngineRandom>
    static void Shuffle(std::vector<T>& list, Source&& random = {}) {
        for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n) {
            const int k = NextInRange(random, 0, n + 1);
            std::ranges::iter_swap(list.begin() + k, list.begin() + n);
        }
    }

    template <std::ranges::sized_range List>
    static bool IsEmpty(const List& list) {
        return std::ranges::size(list) == 0;
    }

    // First and Last throw std::out_of_range on an empty list, as RandomValue and GetRandomItem do.
    template <std::ranges::random_access_range List>
    static decltype(auto) First(List&& list) {
        return ElementAt(list, 0);
    }
    template <std::ranges::random_access_range List>
    static decltype(auto) Last(List&& list) {
        return ElementAt(list, Size(list) - 1);
    }

    // Sets every object active or inactive, in list order; objects already destroyed are skipped.
    // Takes pointers or handles to scene objects.
    template <std::ranges::input_range Objects>
    static void On(const Objects& objects) {
        SetAllActive(objects, true);
    }
    template <std::ranges::input_range Objects>
    static void Off(const Objects& objects) {
        SetAllActive(objects, false);
    }

    // The number of elements equal to `value`, or -1 (not 0) when none is.
    template <std::ranges::input_range List, class Value>
    static int GetEqualsCount(const List& list, const Value& value) {
        int count = 0;
        for (const auto& element : list) {
            if (element == value)
                ++count;
        }
        return count == 0 ? -1 : count;
    }

    template <std::ranges::input_range List, class Action>
    static void All(List&& list, Action&& action) {
        for (auto&& element : list)
            action(element);
    }

private:
    template <class Range>
    static int Size(const Range& range) {
        return static_cast<int>(std::ranges::distance(range));
    }

    template <class Range>
    static decltype(auto) ElementAt(Range& range, int index) {
        if (index < 0 || index >= Size(range))
            throw std::out_of_range("index out of range");
        return std::ranges::begin(range)[index];
    }

    template <class Objects>
    static void SetAllActive(const Objects& objects, bool active) {
        for (const auto& object : objects) {
            if (object)
                object->SetActive(active);
        }
    }
};

}  // namespace Pellrune::Tools::Extensions
