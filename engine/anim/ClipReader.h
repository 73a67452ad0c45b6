#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/data/ReadContext.h"

namespace engine::anim {

// Reads a clip from its JSON form:
//
//   {"name": "Open",                        optional in a file (the file's stem names it)
//    "length": 1.5,                         optional: the last key or event
//    "wrapMode": "Once",                    Once, Loop, PingPong or ClampForever; Once by default
//    "tracks": [
//      {"path": "Door/Hinge",               from the animated root; "" or absent: the root itself
//       "property": "rotation",             position, rotation, scale, or alpha (the CanvasGroup's)
//       "interpolation": "linear",          linear (default) or step
//       "keys": [{"time": 0, "euler": [0, 0, 0]},          rotations: "euler" in degrees, or
//                {"time": 1.5, "value": [0, 0.7071, 0, 0.7071]}]},   "value" [x, y, z, w]
//      {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}]},
//      {"path": "Head", "component": "IKControl",   a number or bool field of the component of that
//       "field": "ikActive",                         registered type on the transform; held from key
//       "keys": [{"time": 0, "value": true}]},       to key ("interpolation": "linear" for numbers)
//      {"path": "Overlay", "property": "alpha", "keys": [{"time": 0, "value": 1}]}],
//    "events": [{"time": 0.4, "name": "PlaySound", "stringParameter": "Creak", "floatParameter": 1}]}
//
// A bad track or event is logged with the clip's name and place and skipped; a clip that cannot be
// read at all is logged and null. `fallbackName` names a clip without "name" (empty: it must have one).
std::shared_ptr<const AnimationClip> ReadClip(const nlohmann::json& json, const std::string& fallbackName,
                                              data::ReadContext& context);

}  // namespace engine::anim
