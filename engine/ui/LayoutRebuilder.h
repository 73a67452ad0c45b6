#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {

class RectTransform;

// A component that sets rectangles (its own or its children's) from something outside the anchors,
// such as the safe area. A layout rebuild calls it.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

// Rebuilds of the interface layout. Rectangles are laid out from their anchors whenever they are
// read, so a rebuild is the layout controllers' work: every enabled ILayoutController on the
// rectangle's object and below it, parents before children. The layout pass runs the marked
// rebuilds once a frame, before the frame is drawn (RenderModule::OnRender).
class LayoutRebuilder {
public:
    // At once.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // At the next layout pass; a rectangle marked twice is rebuilt once, and one gone by then not at all.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The layout pass: the marked rebuilds, in the order they were marked.
    static void RunPending();
    static bool HasPending() { return !_pending.empty(); }

private:
    inline static std::vector<Handle<RectTransform>> _pending;
};

}  // namespace engine::ui
