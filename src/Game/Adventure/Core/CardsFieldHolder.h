// Where the stage's services and scripts find the play field.
#pragma once

#include "Game/Adventure/Desk/CardsField.h"

namespace Quillmoor {

class CardsFieldHolder {
public:
    void BuildFied(const Template<CardsField>& field) { _currentField = field.Instantiate(); }

    // These raise std::logic_error before the field is built and the hero dealt.
    CardsField& CurrentField() const { return *_currentField; }
    HeroCard& Hero() const { return *_currentField->Hero->Hero(); }

private:
    Ref<CardsField> _currentField;
};

} // namespace Quillmoor
