#pragma once

#include <deque>
#include <utility>
#include <vector>

namespace framework_test {

using Bounds = std::pair<int, int>;  // [first, second)

// Answers draws from a script (the lower bound once the script is used up) and notes each draw's bounds.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<int> answers = {}) : _answers(std::move(answers)) {}

    int Next(int minValue, int maxValue) {
        draws.emplace_back(minValue, maxValue);
        if (_answers.empty())
            return minValue;
        const int answer = _answers.front();
        _answers.pop_front();
        return answer;
    }

    std::vector<Bounds> draws;

private:
    std::deque<int> _answers;
};

}  // namespace framework_test
