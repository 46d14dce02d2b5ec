// A conversation between cards, as a list of frames.
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Game/Common.h"

#include <vector>

namespace Quillmoor {

// An actor's value is its index in the cast that the script supplies.
enum class DialogueFrameType {
    Callback = -2, // Runs the script's next callback.
    Narrator = -1, // Passed over.
    Actor_01,
    Actor_02,
    Actor_03,
    Actor_04,
};

struct DialogueFrame {
    void DeclareFields(Fields& fields)
    {
        fields.Required("type", Type);
        fields("string", String);
    }

    DialogueFrameType Type = DialogueFrameType::Actor_01;
    LocalizedString String;
};

class DialogueConfig : public Asset {
public:
    void DeclareFields(Fields& fields) override { fields("dialogueFrames", DialogueFrames); }

    std::vector<DialogueFrame> DialogueFrames;
};

} // namespace Quillmoor
