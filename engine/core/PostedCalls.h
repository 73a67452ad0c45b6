#pragma once

#include <functional>
#include <vector>

namespace engine {

// Calls posted on the main thread for their owner to run later, once a frame, so that a
// continuation never runs inside the call that started its step.
class PostedCalls {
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

}  // namespace engine
