#pragma once

namespace Quorvane::Services {

// Marker carried by the services and their interfaces; nothing resolves it.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace Quorvane::Services
