#pragma once

namespace Quorvane::Stable::Logging {

class ILoggingService {
public:
    virtual ~ILoggingService() = default;
};

// Coloured console lines by the sender's namespace; the formatting comes with the logging step.
class LoggingService final : public ILoggingService {};

}  // namespace Quorvane::Stable::Logging
