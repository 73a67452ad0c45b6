#pragma once

#include "game/framework/IService.h"
#include "game/ui/windows/WindowStaticData.h"

namespace Quorvane::Services::StaticData {

class IStaticDataService : public IService {
public:
    virtual void Load() = 0;
    // The row of the id, or null when the table has none.
    virtual const UI::Windows::WindowConfig* ForWindow(UI::Windows::WindowId id) const = 0;
};

}  // namespace Quorvane::Services::StaticData
