// Roman numerals, for the chapter counter.
#pragma once

#include <string>

namespace Quillmoor {

struct RomanNumeralConverter {
    // Decimal digits outside 1..3999.
    static std::string ToRoman(int number);
};

} // namespace Quillmoor
