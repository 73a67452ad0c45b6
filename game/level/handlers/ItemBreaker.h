#pragma once

#include "engine/data/Template.h"
#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A handler that breaks when used: its broken copy and effect appear where it stood, and it goes.
class ItemBreaker : public ItemHandler {
public:
    static constexpr float kDestroyDelay = 2.0f;

    void OnUsed() override;

    template <class T>
    static void Describe(engine::data::Fields<T>& fields) {
        ItemHandler::Describe(fields);
        fields.Add("_itemTemplate", &ItemBreaker::_itemTemplate)
            .Add("_fxTemplate", &ItemBreaker::_fxTemplate)
            .Add("_callEnemy", &ItemBreaker::_callEnemy)
            .Add("_destroyObject", &ItemBreaker::_destroyObject);
    }

private:
    engine::data::TemplateRef _itemTemplate;
    engine::data::TemplateRef _fxTemplate;
    bool _callEnemy = false;
    bool _destroyObject = true;
};

}  // namespace Quorvane::Gameplay
