#include "engine/fx/FxTypes.h"

#include "engine/fx/FeedbackSequence.h"

namespace engine::fx {

void RegisterFxTypes(data::TypeRegistry& types) {
    types.Component<FeedbackSequence>("FeedbackSequence");
}

}  // namespace engine::fx
