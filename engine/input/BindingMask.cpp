/*
 * Compares a binding with a mask field by field. A field the mask leaves empty accepts anything,
 * so an entirely empty mask matches every binding.
 */
#include "engine/input/BindingMask.h"

#include <algorithm>

#include "engine/input/Names.h"

namespace engine::input {
namespace {

bool TextFits(const std::string& own, const std::string& wanted) {
    return wanted.empty() || EqualsIgnoringCase(own, wanted);
}

// One shared group is enough: a mask with groups "Pad" and "Touch" accepts a binding that is only
// in "Touch". A binding without groups fails here.
bool InAnyGroup(const InputBinding& binding, const std::vector<std::string>& groups) {
    return std::any_of(groups.begin(), groups.end(), [&](const std::string& group) {
        return std::any_of(binding.groups.begin(), binding.groups.end(),
                           [&](const std::string& own) { return EqualsIgnoringCase(own, group); });
    });
}

}  // namespace

bool MatchesMask(const InputBinding& binding, const InputBinding& mask) {
    return TextFits(binding.name, mask.name) && TextFits(binding.id, mask.id) &&
           TextFits(binding.path, mask.path) && TextFits(binding.action, mask.action) &&
           (mask.groups.empty() || InAnyGroup(binding, mask.groups));
}

}  // namespace engine::input
