#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/data/ReadContext.h"

namespace engine::anim {

// Reads an animator controller from its JSON form:
//
//   {"name": "Pursuer",                      optional in a file (the file's stem names it)
//    "parameters": [{"name": "Speed", "type": "float", "default": 0},    float, int, bool or trigger;
//                   {"name": "Patrol", "type": "bool", "default": true},  "default" optional (0, false)
//                   {"name": "HitID", "type": "int"}, {"name": "HitPlayer", "type": "trigger"}],
//    "states": [{"name": "Idle", "clip": "Animations/PursuerIdle"},   a clip's path or a clip in place;
//               {"name": "Walk", "clip": "Animations/PursuerWalk",      it loops by its wrap mode
//                "speed": 1, "speedParameter": "Speed"},               speed times a float parameter
//               {"name": "Hit", "clip": {"name": "Hit", "length": 1, "tracks": [...], "events": [...]}}],
//    "defaultState": "Idle",                  optional: the first state
//    "transitions": [
//      {"from": "any", "to": "Hit", "conditions": [{"parameter": "HitPlayer"}], "duration": 0.1},
//      {"from": "Idle", "to": "Walk", "duration": 0.25,
//       "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1},
//                      {"parameter": "Patrol", "mode": "False"}]},
//      {"from": "Hit", "to": "Idle", "exitTime": 0.9, "duration": 0.1}],
//    "lookAtHead": "Body/Neck/Head", "lookAtBody": "Body", "lookAtEyes": ["Body/Neck/Head/Eye"]}
//
// Condition modes: float Greater or Less a "threshold"; int Equals, NotEquals, Greater or Less; bool
// True (the default) or False; a trigger is set (no mode). All of a transition's conditions must hold,
// and its "exitTime" (normalised time of the source state) must be reached; a transition needs one or
// the other. "duration" is the cross-fade's length as a fraction of the source state's length (0: a
// cut). "from": "any" transitions are tried first, then the current state's, in order.
//
// A bad parameter, state or transition is logged with the controller's name and place and skipped; a
// controller without a state is logged and null. `fallbackName` names one without "name".
std::shared_ptr<const AnimatorController> ReadController(const nlohmann::json& json,
                                                         const std::string& fallbackName,
                                                         data::ReadContext& context);

}  // namespace engine::anim
