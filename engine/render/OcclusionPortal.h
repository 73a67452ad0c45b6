#pragma once

#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/render/OcclusionBox.h"

namespace engine::render {

// A doorway between occlusion areas: it joins every area its box overlaps while it is open. Doors
// and breakable walls open and close it. A portal on a moving door should be deep enough to reach
// into both rooms in every pose of the door. A disabled portal joins nothing, as a closed one.
class OcclusionPortal final : public OcclusionBox {
public:
    void SetOpen(bool open) { _open = open; }
    bool IsOpen() const { return _open; }

    static const std::vector<OcclusionPortal*>& AllEnabled() { return EnabledList<OcclusionPortal>::All(); }

    void OnEnable() override { EnabledList<OcclusionPortal>::Add(*this); }
    void OnDisable() override { EnabledList<OcclusionPortal>::Remove(*this); }

    static void Describe(data::Fields<OcclusionPortal>& fields) {
        DescribeBox(fields);
        fields.Add("open", &OcclusionPortal::_open);
    }

private:
    bool _open = false;
};

}  // namespace engine::render
