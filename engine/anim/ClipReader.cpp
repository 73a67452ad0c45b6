/*
 * Turns a clip's JSON into an AnimationClip, or into null with a logged reason. ReadClip settles
 * the name, the wrap mode and the list types first, then has Reader read the tracks and events,
 * and works out the length last because it may depend on them. How much is lost depends on where
 * the fault lies: a bad key costs its track, a bad track or event only itself, and a bad name,
 * wrap mode, list or length the whole clip.
 */
#include "engine/anim/ClipReader.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace engine::anim {
namespace {

using Json = nlohmann::json;

// Gives none when the member is missing or not a number; a bool or a text such as "1" is not
// converted. The contains test comes first because a const JSON object must not be indexed with an
// absent key.
std::optional<float> Number(const Json& json, const char* member) {
    if (!json.contains(member) || !json[member].is_number())
        return std::nullopt;
    return json[member].get<float>();
}

// Accepts an array of exactly `count` numbers. On failure the entries before the bad one have
// already been written, so the values may be used only when it returns true.
bool Floats(const Json& json, float* values, std::size_t count) {
    if (!json.is_array() || json.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].is_number())
            return false;
        values[i] = json[i].get<float>();
    }
    return true;
}

// The value a JSON text names among `names`; none for anything else.
template <class E>
std::optional<E> Named(const Json& json, std::initializer_list<std::pair<const char*, E>> names) {
    if (!json.is_string())
        return std::nullopt;
    for (const auto& [name, value] : names) {
        if (json.get<std::string>() == name)
            return value;
    }
    return std::nullopt;
}

// Names must match exactly, capitals included: "loop" gives none, and ReadClip then rejects the
// clip.
std::optional<WrapMode> ParseWrapMode(const Json& json) {
    return Named<WrapMode>(json, {{"Once", WrapMode::Once},
                                  {"Loop", WrapMode::Loop},
                                  {"PingPong", WrapMode::PingPong},
                                  {"ClampForever", WrapMode::ClampForever}});
}

std::optional<TrackProperty> ParseProperty(const Json& json) {
    return Named<TrackProperty>(json, {{"position", TrackProperty::Position},
                                       {"rotation", TrackProperty::Rotation},
                                       {"scale", TrackProperty::Scale},
                                       {"alpha", TrackProperty::Alpha}});
}

// Reads one clip; every complaint names the clip, and the reader's place says where in the file.
class Reader {
public:
    Reader(AnimationClip& clip, data::ReadContext& context) : _clip(clip), _context(context) {}

    // Returns the context's own result, so ReadLength can report and return in one statement. The
    // clip's name is read at the time of the call, so messages follow a "name" found in the file.
    bool Fail(const std::string& message) const {
        return _context.Fail("clip '" + _clip.name + "': " + message);
    }

    // Reads one key in the form its track's property needs: four quaternion components, one alpha
    // in x, or three numbers for position and scale. Components not used stay 0.
    std::optional<Keyframe> ReadKey(const Json& json, TrackProperty property) const {
        const std::optional<float> time = json.is_object() ? Number(json, "time") : std::nullopt;
        if (!time || *time < 0.0f) {
            Fail("a key needs a \"time\" of 0 or more");
            return std::nullopt;
        }
        Keyframe key{*time, glm::vec4(0.0f)};
        if (property == TrackProperty::Rotation) {
            glm::vec3 degrees{};
            float xyzw[4]{};
            // "euler" is tried first, and a malformed one falls through to "value", which is read
            // into an array of its own.
            if (json.contains("euler") && Floats(json["euler"], &degrees[0], 3)) {
                const glm::quat rotation = Transform::FromEuler(degrees);
                key.value = {rotation.x, rotation.y, rotation.z, rotation.w};
            } else if (json.contains("value") && Floats(json["value"], xyzw, 4) &&
                       glm::length(glm::vec4(xyzw[0], xyzw[1], xyzw[2], xyzw[3])) > 0.0f) {
                // Scaled to unit length, so [0, 0, 0, 2] becomes [0, 0, 0, 1]. The condition above
                // has refused a length of 0, which this would divide by.
                key.value = glm::normalize(glm::vec4(xyzw[0], xyzw[1], xyzw[2], xyzw[3]));
            } else {
                Fail("a rotation key needs \"euler\" [x, y, z] in degrees or \"value\" [x, y, z, w]");
                return std::nullopt;
            }
        } else if (property == TrackProperty::Alpha) {
            const std::optional<float> alpha = Number(json, "value");
            if (!alpha) {
                Fail("an alpha key needs a number \"value\"");
                return std::nullopt;
            }
            key.value.x = *alpha;
        } else if (!json.contains("value") || !Floats(json["value"], &key.value[0], 3)) {
            Fail("a key needs a \"value\" [x, y, z]");
            return std::nullopt;
        }
        return key;
    }

    // A track's optional "path" below the animated root; false (logged) when it is not a text.
    bool ReadPath(const Json& json, std::string& path) const {
        if (!json.contains("path"))
            return true;
        if (!json["path"].is_string()) {
            Fail("a track's \"path\" must be a text; it is skipped");
            return false;
        }
        path = json["path"].get<std::string>();
        return true;
    }

    // A track's "interpolation" (or `byDefault`) and the presence of its "keys"; false (logged) when
    // either is wrong.
    bool ReadStepAndKeys(const Json& json, const char* byDefault, const std::string& label,
                         bool& step) const {
        // A value of another JSON type also ends in the error below, since it compares unequal to
        // both words.
        const Json interpolation = json.value("interpolation", Json(byDefault));
        if (interpolation != "linear" && interpolation != "step") {
            Fail(label + ": \"interpolation\" must be linear or step; the track is skipped");
            return false;
        }
        step = interpolation == "step";
        // An empty list is refused too: ReadLength calls keys.back() on the tracks that are kept,
        // which needs at least one key.
        if (!json.contains("keys") || !json["keys"].is_array() || json["keys"].empty()) {
            Fail(label + ": a track needs a list of \"keys\"; it is skipped");
            return false;
        }
        return true;
    }

    // Reads a transform or alpha track, or gives none after logging why. The property has to be
    // known before the keys, as it decides the form ReadKey expects.
    std::optional<TransformTrack> ReadTrack(const Json& json) const {
        if (!json.is_object()) {
            Fail("a track must be an object; it is skipped");
            return std::nullopt;
        }
        TransformTrack track;
        if (!ReadPath(json, track.path))
            return std::nullopt;
        const std::string label = "track '" + track.path + "'";
        const std::optional<TrackProperty> property = ParseProperty(json.value("property", Json()));
        if (!property) {
            Fail(label + ": \"property\" must be position, rotation, scale or alpha; the track is skipped");
            return std::nullopt;
        }
        track.property = *property;
        if (!ReadStepAndKeys(json, "linear", label, track.step))
            return std::nullopt;
        for (std::size_t i = 0; i < json["keys"].size(); ++i) {
            data::Step step(_context, "keys[" + std::to_string(i) + "]");
            std::optional<Keyframe> key = ReadKey(json["keys"][i], track.property);
            if (!key) {
                Fail(label + " is skipped");
                return std::nullopt;
            }
            // Equal times are refused as well: 0, 0.5, 0.5 drops the track. Rising times also make
            // the last key the latest one, which ReadLength relies on.
            if (!track.keys.empty() && key->time <= track.keys.back().time) {
                Fail(label + ": key times must increase; the track is skipped");
                return std::nullopt;
            }
            track.keys.push_back(*key);
        }
        return track;
    }

    // A field track: {"path": "Model", "component": "IKControl", "field": "ikActive",
    //                 "keys": [{"time": 0, "value": true}]}; step by default, "linear" for numbers.
    std::optional<FieldTrack> ReadFieldTrack(const Json& json) const {
        FieldTrack track;
        if (!ReadPath(json, track.path))
            return std::nullopt;
        // at() throws when the member is absent; ReadClip calls this method only for objects that
        // have "component".
        const Json component = json.at("component");
        const Json field = json.value("field", Json());
        const std::string label = "track '" + track.path + "'";
        if (!component.is_string() || !field.is_string()) {
            Fail(label + ": a field track needs a \"component\" type and a \"field\"; it is skipped");
            return std::nullopt;
        }
        const std::string name = component.get<std::string>() + "." + field.get<std::string>();
        // Type and field are looked up once, here, and kept as pointers, so ClipBinding can
        // compare types and set values without searching by name.
        track.type = _context.Types().FindComponent(component.get<std::string>());
        if (!track.type) {
            Fail(label + ": no component type '" + component.get<std::string>() + "'; the track is skipped");
            return std::nullopt;
        }
        track.field = track.type->fields.Find(field.get<std::string>());
        // A field without setNumber cannot take the floats that keys hold. It has to be refused
        // here, because ClipBinding::Sample calls setNumber without testing it.
        if (!track.field || !track.field->setNumber) {
            Fail(label + ": '" + name + "' is not a number or bool field; the track is skipped");
            return std::nullopt;
        }
        if (!ReadStepAndKeys(json, "step", label, track.step))
            return std::nullopt;
        for (std::size_t i = 0; i < json["keys"].size(); ++i) {
            data::Step step(_context, "keys[" + std::to_string(i) + "]");
            const Json& key = json["keys"][i];
            // A missing or bad time reads as -1, which no key may have.
            const float time = key.is_object() ? Number(key, "time").value_or(-1.0f) : -1.0f;
            const Json value = key.is_object() ? key.value("value", Json()) : Json();
            if (time < 0.0f || !(value.is_number() || value.is_boolean())) {
                Fail(label +
                     ": a key needs a \"time\" of 0 or more and a number or bool \"value\"; "
                     "the track is skipped");
                return std::nullopt;
            }
            if (!track.keys.empty() && time <= track.keys.back().time) {
                Fail(label + ": key times must increase; the track is skipped");
                return std::nullopt;
            }
            // Keys hold floats, so true is stored as 1 and false as 0, in x alone.
            const float number = value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>();
            track.keys.push_back({time, glm::vec4(number, 0.0f, 0.0f, 0.0f)});
        }
        return track;
    }

    // Reads one event, or gives none after logging why. Both parameters are optional, but one of
    // the wrong type drops the event instead of falling back to its default.
    std::optional<AnimationEvent> ReadEvent(const Json& json) const {
        const std::optional<float> time = json.is_object() ? Number(json, "time") : std::nullopt;
        const bool named = json.is_object() && json.contains("name") && json["name"].is_string() &&
                           !json["name"].get<std::string>().empty();
        if (!time || *time < 0.0f || !named) {
            Fail("an event needs a \"time\" of 0 or more and a \"name\"; it is skipped");
            return std::nullopt;
        }
        AnimationEvent event{*time, json["name"].get<std::string>(), {}, 0.0f};
        if (json.contains("stringParameter")) {
            if (!json["stringParameter"].is_string()) {
                Fail("event '" + event.name + "': \"stringParameter\" must be a text; it is skipped");
                return std::nullopt;
            }
            event.stringParameter = json["stringParameter"].get<std::string>();
        }
        if (json.contains("floatParameter")) {
            if (!json["floatParameter"].is_number()) {
                Fail("event '" + event.name + "': \"floatParameter\" must be a number; it is skipped");
                return std::nullopt;
            }
            event.floatParameter = json["floatParameter"].get<float>();
        }
        return event;
    }

    // The clip's own length, or the last key or event when it has none.
    bool ReadLength(const Json& json) {
        // A kept track has at least one key and its last is the latest, so back() is enough. With
        // the last key at 1.2 and an event at 1.5 the result is 1.5; with no tracks or events it
        // is 0.
        float last = 0.0f;
        for (const TransformTrack& track : _clip.tracks)
            last = std::max(last, track.keys.back().time);
        for (const FieldTrack& track : _clip.fieldTracks)
            last = std::max(last, track.keys.back().time);
        for (const AnimationEvent& event : _clip.events)
            last = std::max(last, event.time);
        if (!json.contains("length")) {
            _clip.length = last;
            return true;
        }
        // A length given in the file wins even when it is shorter than the keys. Those keys are
        // kept, while ReadClip removes the events beyond it.
        const std::optional<float> length = Number(json, "length");
        if (!length || *length < 0.0f)
            return Fail("\"length\" must be a number of 0 or more; the clip is skipped");
        _clip.length = *length;
        return true;
    }

private:
    AnimationClip& _clip;
    data::ReadContext& _context;
};

}  // namespace

std::shared_ptr<const AnimationClip> ReadClip(const Json& json, const std::string& fallbackName,
                                              data::ReadContext& context) {
    auto clip = std::make_shared<AnimationClip>();
    // Set before the first check, so that messages can show a name until the file's own is read.
    clip->name = fallbackName;
    Reader reader(*clip, context);
    if (!json.is_object()) {
        reader.Fail("a clip must be an object; it is skipped");
        return nullptr;
    }
    if (json.contains("name")) {
        if (!json["name"].is_string() || json["name"].get<std::string>().empty()) {
            reader.Fail("\"name\" must be a text; the clip is skipped");
            return nullptr;
        }
        clip->name = json["name"].get<std::string>();
    }
    // Reached when neither the caller nor the file gave a name. The context is called directly, as
    // there is no name for Reader::Fail to quote.
    if (clip->name.empty()) {
        context.Fail("a clip written in place needs a \"name\"; it is skipped");
        return nullptr;
    }
    if (json.contains("wrapMode")) {
        const auto parsed = ParseWrapMode(json["wrapMode"]);
        if (!parsed) {
            reader.Fail("\"wrapMode\" must be Once, Loop, PingPong or ClampForever; the clip is skipped");
            return nullptr;
        }
        clip->wrapMode = *parsed;
    }
    // Both lists are checked before either is read. An absent one is accepted and reads as empty
    // below.
    for (const char* list : {"tracks", "events"}) {
        if (json.contains(list) && !json[list].is_array()) {
            reader.Fail(std::string("\"") + list + "\" must be a list; the clip is skipped");
            return nullptr;
        }
    }
    const Json tracks = json.value("tracks", Json::array());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        data::Step step(context, "tracks[" + std::to_string(i) + "]");
        // The presence of "component" alone decides the kind of track. An element that is not an
        // object goes to ReadTrack, which logs it.
        if (tracks[i].is_object() && tracks[i].contains("component")) {
            if (auto track = reader.ReadFieldTrack(tracks[i]))
                clip->fieldTracks.push_back(std::move(*track));
        } else if (auto track = reader.ReadTrack(tracks[i])) {
            clip->tracks.push_back(std::move(*track));
        }
    }
    const Json events = json.value("events", Json::array());
    for (std::size_t i = 0; i < events.size(); ++i) {
        data::Step step(context, "events[" + std::to_string(i) + "]");
        if (auto event = reader.ReadEvent(events[i]))
            clip->events.push_back(std::move(*event));
    }
    // The sort is stable, so events at the same time keep the order of the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!reader.ReadLength(json))
        return nullptr;
    // Finds something only when the file gives a length, as a derived one covers every event. With
    // a length of 2 an event at 2 stays and one at 2.1 goes. One message covers those removed, and
    // the clip is still returned.
    if (std::erase_if(clip->events, [&](const AnimationEvent& event) { return event.time > clip->length; }))
        reader.Fail("events after the clip's length are skipped");
    return clip;
}

}  // namespace engine::anim
