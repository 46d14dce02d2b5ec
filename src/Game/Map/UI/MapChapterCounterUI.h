// The label with the chapter's numeral, and the announcement of a new chapter that flies into it.
#pragma once

#include "Game/Common.h"

namespace Engine {
class CanvasGroup;
}

namespace Quillmoor {

class SessionService;
class TextLocalizator;

class MapChapterCounterUI : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(SessionService& session) { _session = &session; }

    // The session has already moved on to the new chapter.
    Task<> PlayNewChapterAnimation();

private:
    void Start() override { ShowChapterOn(*_textLocalizator); }
    void ShowChapterOn(TextLocalizator& label) const;

    SessionService* _session = nullptr;
    Ref<TextLocalizator> _textLocalizator;
    Ref<SceneObject> _bigChapter;
    Ref<TextLocalizator> _bigTextLocalizator;
    Ref<CanvasGroup> _lines;
};

} // namespace Quillmoor
