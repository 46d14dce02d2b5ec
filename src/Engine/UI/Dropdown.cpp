// A field that shows one of its options, and opens into a list of them all.
#include "Engine/UI/Dropdown.h"

#include "Engine/Text/Text.h"
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/UserInterface.h"

namespace Engine {
namespace {
constexpr float SCREEN_MARGIN = 8;
}

void Dropdown::DeclareFields(Fields& fields)
{
    Widget::DeclareFields(fields);
    fields("label", _label);
    fields("list", _list);
    fields("outside", _outside);
    fields("panel", _panel);
    fields("scrollArea", _scrollArea);
    fields("itemTemplate", _itemTemplate);
    fields("maxHeight", _maxHeight);
}

void Dropdown::ClearOptions()
{
    Close();
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int value)
{
    value = std::clamp(value, -1, static_cast<int>(_options.size()) - 1);
    if (std::exchange(_value, value) != value) {
        RefreshShownValue();
        _valueChanged.Fire(value);
    }
}

void Dropdown::RefreshShownValue()
{
    const bool isSelected = _value >= 0 && _value < std::ssize(_options);
    _label->SetText(isSelected ? _options[static_cast<std::size_t>(_value)] : "");
}

void Dropdown::Awake()
{
    Widget::Awake();
    Listen(_outside->Clicked(), [this] { Close(); });
}

void Dropdown::OnDisable()
{
    Widget::OnDisable();
    Close();
}

void Dropdown::Open()
{
    if (_options.empty()) {
        return;
    }
    RectTransform& content = _scrollArea->Content();
    _itemSubscriptions.Clear();
    content.Object().DestroyChildren();
    for (int index = 0; index < std::ssize(_options); ++index) {
        AddItem(index);
    }
    _list->SetActive(true);

    const float frame = _panel->Size().y - _scrollArea->GetRectTransform().Size().y;
    PlaceList(std::min(content.Size().y + frame, _maxHeight));
    _scrollArea->CenterOn(*content.Object().Child(std::max(_value, 0)).GetComponent<RectTransform>());
}

// Below the field, or above it where below would leave the screen, and never over the field itself: sliding the list
// up onto it would hide the value being changed. Where neither side has the room, the roomier one gets a shorter list.
void Dropdown::PlaceList(float height)
{
    const Rect field = GetRectTransform().ScreenRect();
    const float pixelsPerUnit = field.Size().y / GetRectTransform().Size().y;
    const float margin = SCREEN_MARGIN * UserInterface::Current().CanvasScale();
    const float roomBelow = (field.min.y - margin) / pixelsPerUnit;
    const float roomAbove = (UserInterface::Current().ScreenSize().y - margin - field.max.y) / pixelsPerUnit;
    const bool isAbove = height > roomBelow && roomAbove > roomBelow;

    const float edge = isAbove ? 1 : 0;
    _panel->SetAnchors({0, edge}, {1, edge});
    _panel->SetPivot({0.5f, 1 - edge});
    _panel->SetSizeDelta({0, std::min(height, std::max(isAbove ? roomAbove : roomBelow, 0.0f))});
    _panel->SetAnchoredPosition({0, 0});
    _panel->KeepOnScreen(SCREEN_MARGIN); // Sideways, since it now fits up and down.
}

void Dropdown::Close()
{
    _list->SetActive(false);
}

void Dropdown::AddItem(int index)
{
    Toggle& item = _itemTemplate.Instantiate({.parent = &_scrollArea->Content().Object()});
    item.SetOn(index == _value);
    if (Text* text = item.Object().GetComponentInChildren<Text>()) {
        text->SetFont(_label->GetFont());
        text->SetText(_options[static_cast<std::size_t>(index)]);
    }
    const auto choose = [this, index] {
        Close();
        SetValue(index);
    };
    _itemSubscriptions.Add(item.ValueChanged().Subscribe(choose, OwnScope()));
}

} // namespace Engine
