/*
 * Parses lists such as "A(x=1),B" into calls with text parameters, then turns single parameters
 * into floats, bools or ints on request. ParseCalls splits at the outer commas and hands each part
 * to ParseCall, giving up at the first error. CallParameters marks each parameter that is asked
 * for, and its destructor warns about the rest, so a caller has to make all its reads before the
 * object goes out of scope.
 */
#include "engine/input/NamedCalls.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

// Splits at the separators outside parentheses.
std::vector<std::string_view> SplitOutside(std::string_view text, char separator) {
    // The parts are untrimmed views into `text` and last only as long as its characters. Empty
    // parts are kept: "A,,B" gives three, and ParseCall then rejects the middle one.
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "A(x=1,y=2),B" the first comma is met at depth 1 and stays in its part; the second is
        // met at depth 0 and splits.
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            --depth;
        else if (text[i] == separator && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Returns false in every case, so that a caller can report and leave in one statement. A null
// `error` drops the reason.
bool Fail(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    return false;
}

// Takes the text before the first '(' as the name and splits the rest into pairs, which keep their
// order and any duplicates. On failure `call` may be partly filled; ParseCalls discards it.
bool ParseCall(std::string_view text, NamedCall& call, std::string* error) {
    text = Trimmed(text);
    const std::size_t open = text.find('(');
    // Without a '(' `open` is npos, and substr then takes the whole text as the name.
    call.name = std::string(Trimmed(text.substr(0, open)));
    if (call.name.empty())
        return Fail(error, "an entry has no name");
    if (open == std::string_view::npos)
        return true;
    // Calls don't nest and nothing may follow the parameters: "A(B(1))" fails on its second '('
    // and "A(x=1)b" on its ending.
    if (!text.ends_with(')') || text.find('(', open + 1) != std::string_view::npos)
        return Fail(error, "'" + std::string(text) + "' has unbalanced parentheses");
    // For "A(x=1)" `open` is 1 and the size is 6, so the 3 characters from index 2 are kept:
    // "x=1".
    const std::string_view inside = Trimmed(text.substr(open + 1, text.size() - open - 2));
    if (inside.empty())
        return true;
    for (std::string_view parameter : SplitOutside(inside, ',')) {
        // The first '=' divides key from value, so a value may be empty or hold another '='.
        const std::size_t equals = parameter.find('=');
        const std::string_view key = Trimmed(parameter.substr(0, equals));
        if (equals == std::string_view::npos || key.empty())
            return Fail(error,
                        "'" + std::string(Trimmed(parameter)) + "' in '" + call.name + "' is not key=value");
        call.parameters.emplace_back(std::string(key), std::string(Trimmed(parameter.substr(equals + 1))));
    }
    return true;
}

}  // namespace

std::optional<std::vector<NamedCall>> ParseCalls(std::string_view text, std::string* error) {
    std::vector<NamedCall> calls;
    // Without this check blank text would be split into one empty part and fail for want of a
    // name.
    if (Trimmed(text).empty())
        return calls;
    for (std::string_view part : SplitOutside(text, ',')) {
        NamedCall call;
        if (!ParseCall(part, call, error))
            return std::nullopt;
        calls.push_back(std::move(call));
    }
    return calls;
}

// Keeps a reference to `call`, which must therefore outlive this object.
CallParameters::CallParameters(const NamedCall& call, std::string place)
    : _call(call), _place(std::move(place)), _read(call.parameters.size(), false) {}

// A parameter counts as unknown when no Find has matched it. The second of two parameters with the
// same name is reported too, since Find stops at the first.
CallParameters::~CallParameters() {
    for (std::size_t i = 0; i < _read.size(); ++i) {
        if (!_read[i])
            Log::Warning(_place + ": '" + _call.name + "' has no parameter '" + _call.parameters[i].first +
                         "'; ignored");
    }
}

const std::string* CallParameters::Find(std::string_view name) {
    for (std::size_t i = 0; i < _call.parameters.size(); ++i) {
        if (EqualsIgnoringCase(_call.parameters[i].first, name)) {
            // Marked before the value is parsed, so a bad value gets its own warning and no second
            // one about an unknown name.
            _read[i] = true;
            return &_call.parameters[i].second;
        }
    }
    return nullptr;
}

void CallParameters::WarnBadValue(std::string_view name, const std::string& value, const char* wanted) const {
    Log::Warning(_place + ": '" + _call.name + "' parameter '" + std::string(name) + "' is " + wanted +
                 ", not '" + value + "'; the default is used");
}

float CallParameters::Float(std::string_view name, float fallback) {
    const std::string* value = Find(name);
    if (!value)
        return fallback;
    float parsed = 0.0f;
    const char* end = value->data() + value->size();
    const auto [stop, code] = std::from_chars(value->data(), end, parsed);
    // The whole value has to be used up: "1.5x" stops at the x and falls back. from_chars also
    // reads "inf" and "nan", which isfinite turns away.
    if (code != std::errc() || stop != end || !std::isfinite(parsed)) {
        WarnBadValue(name, *value, "a number");
        return fallback;
    }
    return parsed;
}

bool CallParameters::Bool(std::string_view name, bool fallback) {
    const std::string* value = Find(name);
    if (!value)
        return fallback;
    if (EqualsIgnoringCase(*value, "true") || *value == "1")
        return true;
    if (EqualsIgnoringCase(*value, "false") || *value == "0")
        return false;
    WarnBadValue(name, *value, "true or false");
    return fallback;
}

int CallParameters::Int(std::string_view name, int fallback) {
    const std::string* value = Find(name);
    if (!value)
        return fallback;
    int parsed = 0;
    const char* end = value->data() + value->size();
    const auto [stop, code] = std::from_chars(value->data(), end, parsed);
    // "1.5" stops at the dot and a number too large for int sets the error code; both give the
    // fallback.
    if (code != std::errc() || stop != end) {
        WarnBadValue(name, *value, "a whole number");
        return fallback;
    }
    return parsed;
}

}  // namespace engine::input
