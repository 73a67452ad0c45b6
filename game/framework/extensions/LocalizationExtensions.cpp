/*
 * Checks for an empty reference before asking for text, so such a reference never reaches the
 * lookup.
 */
#include "game/framework/extensions/LocalizationExtensions.h"

namespace Pellrune::Tools::Extensions {

std::string LocalizationExtensions::GetLocalizedStringOrEmpty(
    const engine::loc::LocalizedString& localizedString) {
    return localizedString.IsEmpty() ? std::string() : localizedString.GetLocalizedString();
}

}  // namespace Pellrune::Tools::Extensions
