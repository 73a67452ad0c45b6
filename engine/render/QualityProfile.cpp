/*
 * Maps a level number to fixed renderer limits, with the outer branches catching levels out of
 * range.
 */
#include "engine/render/QualityProfile.h"

namespace engine::render {

QualityProfile ProfileForLevel(int level) {
    if (level <= 0)
        return QualityProfile{2, false};
    if (level == 1)
        return QualityProfile{4, true};
    return QualityProfile{8, true};
}

}  // namespace engine::render
