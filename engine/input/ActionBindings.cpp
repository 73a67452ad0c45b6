/*
 * Turns an action's text bindings into sources that read live controls. Add parses each binding
 * once into a plan and warns of mistakes with the place they came from; Sources matches the plans
 * against the devices, and does so again only when something they depend on has changed. Bindings
 * and plans share one index, which also identifies a source's binding. Order matters: the parts of
 * a composite have to be added right after it.
 */
#include "engine/input/ActionBindings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

// A typo in a control name of a layout we have would otherwise bind silently to nothing.
void WarnIfNoControlMatches(const ControlPath& path, const std::string& place) {
    // Checked against a prototype of the layout, so no such device need be connected. A layout
    // without a prototype gives no warning.
    if (!path.Layout().empty()) {
        const InputDevice* prototype = LayoutPrototype(path.Layout());
        if (prototype && path.Match(*prototype).empty())
            Log::Warning(place + ": the path '" + path.Text() + "' names no control of a " + path.Layout());
        return;
    }
    // Without a layout, a match on one of these is enough. The prototypes are used unchecked, so a
    // name added here must have one.
    for (const char* layout : {"Keyboard", "Mouse", "Gamepad", "Joystick", "Touchscreen"}) {
        if (!path.Match(*LayoutPrototype(layout)).empty())
            return;
    }
    Log::Warning(place + ": the path '" + path.Text() + "' names no control of any device");
}

bool InGroup(const InputBinding& binding, const std::optional<std::string>& group) {
    // No group in the filter lets every binding through; with one, a binding that lists no groups
    // is left out.
    return !group || std::any_of(binding.groups.begin(), binding.groups.end(),
                                 [&](const std::string& own) { return EqualsIgnoringCase(own, *group); });
}

}  // namespace

void ActionBindings::Add(const InputBinding& binding, const std::string& place) {
    Plan plan;
    plan.processors = ParseProcessors(binding.processors, place);
    if (!Trimmed(binding.interactions).empty())
        Log::Warning(place + ": interactions are not supported; '" + binding.interactions + "' is ignored");
    if (binding.isComposite) {
        // A composite's path describes the composite itself and is not parsed as a control path;
        // the controls come from its parts.
        plan.composite = ReadVector2Composite(binding.path, place);
    } else {
        if (binding.isPartOfComposite) {
            plan.part = FindCompositePart(binding.name);
            if (!plan.part)
                Log::Warning(place + ": '" + binding.name +
                             "' is no part of a 2DVector (up, down, left, right); ignored");
        }
        // An empty path is no mistake here: the plan simply has no path, and ControlsOf finds
        // nothing for it.
        if (!Trimmed(binding.path).empty())
            plan.path = ControlPath::Parse(binding.path);
        if (plan.path)
            WarnIfNoControlMatches(*plan.path, place);
    }
    // Stored even when the plan can bind nothing, so that both lists keep the same indexes.
    _bindings.push_back(binding);
    _plans.push_back(std::move(plan));
    _resolved = false;
}

std::vector<BindingSource>& ActionBindings::Sources(const InputDevices* devices,
                                                    const BindingFilter& filter) {
    // The contents of the devices and the filter are not compared, only their version numbers, so
    // a change that leaves the version alone goes unnoticed. Add clears `_resolved` for the same
    // purpose.
    const bool stale = !_resolved || devices != _resolvedDevices ||
                       filter.version != _resolvedFilterVersion ||
                       (devices && devices->Version() != _resolvedDevicesVersion);
    if (!stale)
        return _sources;
    if (devices)
        Resolve(*devices, filter);
    else
        _sources.clear();
    _resolvedDevices = devices;
    _resolvedDevicesVersion = devices ? devices->Version() : 0;
    _resolvedFilterVersion = filter.version;
    _resolved = true;
    return _sources;
}

void ActionBindings::Forget() {
    // Also loses the last value and stamp of each source, which a plain new resolve would carry
    // over.
    _sources.clear();
    _resolvedDevices = nullptr;
    _resolved = false;
}

std::vector<InputControl*> ActionBindings::ControlsOf(const Plan& plan, const InputDevices& devices,
                                                      const BindingFilter& filter) const {
    std::vector<InputControl*> controls;
    if (!plan.path)
        return controls;
    for (const auto& device : devices.All()) {
        // No device list in the filter means all devices; an empty list means none.
        if (filter.devices &&
            std::find(filter.devices->begin(), filter.devices->end(), device.get()) == filter.devices->end())
            continue;
        for (InputControl* control : plan.path->Match(*device)) {
            if (control->Kind() != ControlKind::Group)
                controls.push_back(control);
        }
    }
    return controls;
}

void ActionBindings::Resolve(const InputDevices& devices, const BindingFilter& filter) {
    // Built apart from `_sources`, whose old entries are still needed for the carry-over at the
    // end.
    std::vector<BindingSource> sources;
    std::optional<Vector2Composite> composite;
    int compositeBinding = -1;
    // A composite becomes a source only when its parts are complete, which shows at the next
    // binding that is not a part, or at the end. One whose parts matched no control gives no
    // source.
    const auto closeComposite = [&] {
        if (composite && !composite->IsEmpty())
            sources.emplace_back(compositeBinding, std::move(*composite),
                                 _plans[compositeBinding].processors);
        composite.reset();
    };

    // With a composite at 0, its parts at 1 to 4 and a plain binding at 5, the composite stays
    // open through 4 and is closed at 5. It becomes a source of binding 0, ahead of those of
    // binding 5.
    for (std::size_t i = 0; i < _plans.size(); ++i) {
        const Plan& plan = _plans[i];
        const InputBinding& binding = _bindings[i];
        if (binding.isComposite) {
            closeComposite();
            // If the composite could not be read, none is open and the parts that follow are
            // skipped.
            if (plan.composite) {
                composite.emplace(*plan.composite);
                compositeBinding = static_cast<int>(i);
            }
        } else if (binding.isPartOfComposite) {
            // The group is tested on each part, not on the composite, so one composite can hold
            // parts for several groups and use only those that fit.
            if (composite && plan.part && InGroup(binding, filter.group)) {
                for (const InputControl* control : ControlsOf(plan, devices, filter))
                    composite->Add(*plan.part, *control, plan.processors);
            }
        } else {
            closeComposite();
            if (InGroup(binding, filter.group)) {
                for (const InputControl* control : ControlsOf(plan, devices, filter))
                    sources.emplace_back(static_cast<int>(i), *control, plan.processors);
            }
        }
    }
    // The last composite has no later binding to close it.
    closeComposite();

    // A source that stays keeps what the action saw of it; a new one starts from rest.
    for (BindingSource& source : sources) {
        // It takes both to tell sources apart: one binding can match several controls, and one
        // control can serve several bindings.
        const auto old = std::find_if(_sources.begin(), _sources.end(), [&](const BindingSource& known) {
            return known.Binding() == source.Binding() && known.Control() == source.Control();
        });
        if (old != _sources.end()) {
            source.lastValue = old->lastValue;
            source.seenStamp = old->seenStamp;
        }
    }
    // References to single sources from an earlier call end here, though the list returned by
    // Sources stays the same object.
    _sources = std::move(sources);
}

}  // namespace engine::input
