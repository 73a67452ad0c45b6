#pragma once

#include <string_view>

namespace Pellrune::Templates::Tools {

// What a push message, which comes from outside, may have opened.

// An application identifier: [A-Za-z0-9._]+ (so never empty).
bool IsApplicationIdentifier(std::string_view text);

// A web page (http, https) or a store page ("market://details?id=..."), without spaces or control
// characters; anything else ("javascript:", "file:", "data:", "-option") is refused.
bool IsOpenableLink(std::string_view address);

}  // namespace Pellrune::Templates::Tools
