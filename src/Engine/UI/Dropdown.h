// A field that shows one of its options, and opens into a list of them all.
#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/UI/Widgets.h"

#include <string>
#include <vector>

namespace Engine {

class ScrollArea;
class Text;

class Dropdown : public Widget {
public:
    void DeclareFields(Fields& fields) override;

    // Sets the value back to 0 without reporting it.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    // -1 is no selection, and shows an empty field.
    int Value() const { return _value; }
    // Reports a change, as a choice from the list does.
    void SetValue(int value);
    void RefreshShownValue();
    const Stream<int>& ValueChanged() const { return _valueChanged; }

    bool IsOpen() const { return _list->IsActiveSelf(); }

private:
    void Awake() override;
    void OnDisable() override;
    void OnClick() override { Open(); }
    void Open();
    void PlaceList(float height);
    void Close();
    void AddItem(int index);

    Ref<Text> _label;
    Ref<SceneObject> _list;
    Ref<Button> _outside; // Covers the screen behind the open list.
    Ref<RectTransform> _panel;
    Ref<ScrollArea> _scrollArea;
    Template<Toggle> _itemTemplate;
    float _maxHeight = 300;

    std::vector<std::string> _options;
    int _value = 0;
    Subject<int> _valueChanged;
    CompositeDisposable _itemSubscriptions;
};

} // namespace Engine
