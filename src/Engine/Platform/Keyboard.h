// The keys that went down in this frame.
#pragma once

#include <string>

namespace Engine {

class Keyboard {
public:
    // A key is named by its lower-case character.
    bool WentDown(char key) const { return _keys.find(key) != std::string::npos; }

protected:
    std::string _keys;
};

// The platform's side of the keyboard.
class KeyboardFeed : public Keyboard {
public:
    void Press(char key) { _pendingKeys += key; }

    void BeginFrame()
    {
        _keys.swap(_pendingKeys);
        _pendingKeys.clear();
    }

private:
    std::string _pendingKeys;
};

} // namespace Engine
