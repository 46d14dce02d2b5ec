// Where a card lies.
#pragma once

namespace Quillmoor {

enum class CardHolder { None, Desk, Hand, Hero, Func, Shop };

} // namespace Quillmoor
