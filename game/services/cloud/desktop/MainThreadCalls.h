#pragma once

#include <functional>
#include <vector>

namespace Pellrune::Templates::Tools {

// Calls posted on the main thread to run there at the start of the next frame, so that a
// continuation never runs inside the call that started its step.
class MainThreadCalls {
public:
    void Post(std::function<void()> call) { _posted.push_back(std::move(call)); }

    // Runs what was posted before this call; what those post waits for the next frame.
    void RunPosted() {
        std::vector<std::function<void()>> due;
        due.swap(_posted);
        for (std::function<void()>& call : due)
            call();
    }

private:
    std::vector<std::function<void()>> _posted;
};

}  // namespace Pellrune::Templates::Tools
