// A message box whose buttons each give a result. It does not close itself: its callback decides.
#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Widgets.h"
#include "Game/Common.h"

#include <algorithm>
#include <functional>

namespace Quillmoor {

class PrologueMessageBoxUI final : public Component {
public:
    enum class Result { Ok, Exit, Wishlist };
    using Callback = std::function<void(PrologueMessageBoxUI&, Result)>;

    struct ButtonData {
        PrologueMessageBoxUI::Result Result = Result::Ok;
        Ref<Engine::Button> Button;

        void DeclareFields(Fields& fields);
    };

    void DeclareFields(Fields& fields) override;

    bool CanAnswer(Result result) const { return std::ranges::count(_buttons, result, &ButtonData::Result) > 0; }
    void Setup(Callback callback);
    // Shrinks away, and then destroys the box.
    Task<> Hide();

private:
    void Awake() override;
    void Answer(Result result);

    std::vector<ButtonData> _buttons;
    Ref<SceneObject> _content;
    Ref<Image> _blackScreen;
    Ref<GraphicRaycaster> _raycaster;
    Callback _callback;
};

} // namespace Quillmoor
