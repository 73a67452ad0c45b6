/*
 * Sets or clears the two mirrored bits of a layer pair together, so (2, 5) changes bit 5 of row 2
 * and bit 2 of row 5.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine::physics {

bool LayerCollisionMatrix::SetCollides(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b))
        return false;
    if (collide) {
        _rows[Index(a)] |= 1u << Index(b);
        _rows[Index(b)] |= 1u << Index(a);
    } else {
        _rows[Index(a)] &= ~(1u << Index(b));
        _rows[Index(b)] &= ~(1u << Index(a));
    }
    return true;
}

}  // namespace engine::physics
