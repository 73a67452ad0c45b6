#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs the routines of every host, once per frame, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : _time(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(const Component& host);
    // The routine phase of the frame: resume every routine whose wait is over.
    void Tick();
    std::size_t Count() const { return _routines.size(); }

    // For awaiters: start a routine nested in a running one.
    std::shared_ptr<RoutineState> StartNested(RoutineState& parent, Routine routine);
    std::int64_t FrameCount() const { return _time.FrameCount(); }

private:
    std::shared_ptr<RoutineState> Launch(Component& host, Routine routine);
    void Resume(RoutineState& state);
    // Resumes the routine when its wait is over in this frame; true when it was resumed.
    bool ResumeIfOver(RoutineState& state, std::int64_t frame);
    bool WaitIsOver(Wait& wait) const;
    void Finish(RoutineState& state);

    const FrameTime& _time;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    int _ticking = 0;
};

}  // namespace engine
