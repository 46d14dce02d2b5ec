// A bounded integer: health, armor, toxicity, durability.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Quillmoor {

// Offers a bounded number through a read-only interface and a class that changes it. Increase and
// Decrease clamp to the range from 0 to the maximum, while construction and SetValue store what
// they are given.
class IReadOnlyCumulativePropertyInt {
public:
    virtual ~IReadOnlyCumulativePropertyInt() = default;

    virtual int MaxValue() const = 0;
    virtual int Value() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual float Factor() const = 0;
};

class CumulativePropertyInt final : public IReadOnlyCumulativePropertyInt {
public:
    // The value is taken as it is, even outside the bounds.
    CumulativePropertyInt(int maxValue, int value)
        : _maxValue(maxValue)
        , _value(value)
    {
    }
    explicit CumulativePropertyInt(int maxValue = 0)
        : CumulativePropertyInt(maxValue, maxValue)
    {
    }

    int MaxValue() const override { return _maxValue; }
    int Value() const override { return _value; }
    // Uses >= because a stored value may exceed the maximum; IsEmpty allows for negative values in
    // the same way.
    bool IsFull() const override { return _value >= _maxValue; }
    bool IsEmpty() const override { return _value <= 0; }
    float Factor() const override { return static_cast<float>(_value) / static_cast<float>(_maxValue); }

    // Added in 64 bits, so that a sum beyond the int range is clamped instead of overflowing.
    void Increase(int amount) { SetClamped(std::int64_t{_value} + amount); }
    void Decrease(int amount) { SetClamped(std::int64_t{_value} - amount); }
    // Not clamped.
    void SetValue(int value) { _value = value; }

private:
    void SetClamped(std::int64_t value)
    {
        // With a maximum of 10, 12 becomes 10 and -3 becomes 0. A value set to 15 and decreased by
        // 2 gives 13, which also becomes 10.
        _value = value < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(value, _maxValue));
    }

    int _maxValue;
    int _value;
};

} // namespace Quillmoor
