// Texts, their effects and the widgets.
#include "App/Types/Types.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollArea.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/TextEffects/JitterTextEffects.h"

namespace Quillmoor {

// Adds the assets behind texts, then the text components and the widgets, to the registry that
// AllTypes passes in. Assets are paired with string keys, while components are given as types
// alone.
void AddInterfaceTypes(TypeRegistry& types)
{
    types.AddAsset<LocaleList>("Localization/Locales");
    types.AddAsset<TextSettings>("Text/Settings");
    types.AddAsset<Font>("Text/Font");
    types.AddAsset<FontMaterial>("Text/FontMaterial");
    // The two effects sit under "Text Effects/", with a space, apart from the "Text/" keys above,
    // and their keys are shorter than the class names.
    types.AddAsset<ShakeTextEffectSo>("Text Effects/Shake");
    types.AddAsset<WiggleTextEffectSo>("Text Effects/Wiggle");

    types.AddComponents<Text, Typewriter, TextLocalizator, Image>();
    types.AddComponents<Canvas, CanvasGroup, GraphicRaycaster, RectTransform, HorizontalLayout, VerticalLayout>();
    types.AddComponents<PointerBlocker, Button, Toggle, Slider, Dropdown, ScrollArea>();
}

} // namespace Quillmoor
