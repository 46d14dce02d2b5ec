// A place on the map that the hero can walk to, and its marker.
#pragma once

#include "Game/Common.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Quillmoor {

class BaseLocationPointConfig;

// The ring that shows that a point can be chosen, and pulses under the pointer.
class MapPointView : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void MarkAvailable();
    void Unmark();
    void SetHighlight(bool isHighlighted);

private:
    Ref<SpriteRenderer> _stroke;
    Color _availableColor;
    Vec3 _availableScale{1};
    Vec3 _selectedStartScale{1};
    Vec3 _selectedEndScale{1};
    float _selectedAnimationDuration = 0;
    Ease _selectedAnimationEase = DEFAULT_EASE;
    Tween _tween;
};

class MapPoint : public Component {
public:
    struct MapPointConnection {
        Ref<MapPoint> Point;

        void DeclareFields(Fields& fields);
    };

    // What may wait here; the chapter roll picks one.
    std::vector<const BaseLocationPointConfig*> Configs;
    std::vector<MapPointConnection> Connections;

    void DeclareFields(Fields& fields) override;

    int CurrentConfigIndex() const { return _currentConfigIndex; }
    const BaseLocationPointConfig& CurrentConfig() const;
    void SetupConfig(int configIndex) { _currentConfigIndex = configIndex; }

    // Where the point lies in the world, even while it is still dropping in.
    Vec3 RestingPosition() const { return _restingPosition; }

    void Mark() { _view->MarkAvailable(); }
    void Unmark() { _view->Unmark(); }
    void SetHighlight(bool isHighlighted) { _view->SetHighlight(isHighlighted); }

private:
    void Awake() override { _restingPosition = Object().Position(); }

    Ref<MapPointView> _view;
    int _currentConfigIndex = 0;
    Vec3 _restingPosition{0};
};

} // namespace Quillmoor
