#pragma once

#include "host/objects/object.h"
#include "host/ui/pointer_events.h"

namespace host::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace host::ui

namespace Puzzle_Games::Towers::Scripts {

class FigureSprites;
class StashModel;

/// The ring being dragged: its picture and which of its player's pictures it is.
struct FigureDto {
    static void Describe(host::Type<FigureDto>& type);

    int SelectedSpriteIndex = 0;
    host::Ref<host::ui::Image> SpriteImage;  ///< The image that is dragged; it should take no pointer hits.
};

/// The pile of rings that the human drags from. A drag shows a random ring of the current player's set
/// under the pointer; its end puts the ring back, whether or not a tower took it.
class StashController : public host::Component, public host::ui::DragHandler {
public:
    static void Describe(host::Type<StashController>& type);

    FigureDto _figureDto;
    host::Ref<host::ui::Canvas> _canvas;
    host::Ref<host::ui::RectTransform> _puzzleRectTransform;

    /// At the first set-up.
    void Initialize(StashModel& stashModel, FigureSprites* figureSprites);
    int SelectedSpriteIndex() const { return _figureDto.SelectedSpriteIndex; }
    /// Ends the drag at once, without telling anyone.
    void PutRingBack();

    void OnBeginDrag(const host::ui::PointerEventData& event) override;
    void OnDrag(const host::ui::PointerEventData& event) override;
    void OnEndDrag(const host::ui::PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnPlayerIndexUpdated(int playerIndex) { _playerIndex = playerIndex; }
    void ShowImage(bool shown) const;

    StashModel* _stashModel = nullptr;
    host::Ref<host::Object> _draggableTransform;
    host::Vec3 _holderPosition{0};
    int _playerIndex = 0;
    host::Ref<FigureSprites> _figureSprites;
    bool _isDragging = false;
};

}  // namespace Puzzle_Games::Towers::Scripts
