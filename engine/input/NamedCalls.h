#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::input {

// One entry of "Name(key=value,...)", as processors and composites are written.
struct NamedCall {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// "A(x=1,y=2),B" as two calls; null on a syntax error, which `error` then describes.
std::optional<std::vector<NamedCall>> ParseCalls(std::string_view text, std::string* error);

// Reads a call's parameters by name with defaults. Warnings (an unknown name, a value that is no
// number) start with `place`.
class CallParameters {
public:
    CallParameters(const NamedCall& call, std::string place);
    ~CallParameters();
    CallParameters(const CallParameters&) = delete;
    CallParameters& operator=(const CallParameters&) = delete;

    float Float(std::string_view name, float fallback);
    bool Bool(std::string_view name, bool fallback);
    int Int(std::string_view name, int fallback);

private:
    const std::string* Find(std::string_view name);
    void WarnBadValue(std::string_view name, const std::string& value, const char* wanted) const;

    const NamedCall& _call;
    std::string _place;
    std::vector<bool> _read;
};

}  // namespace engine::input
