/*
 * Declares a menu picture whose source is chosen by graphicType and whose canvas widget is chosen
 * by uiImageType. The public overrides take in speech and refresh or draw the picture, while the
 * private part caches what was last resolved.
 */
#pragma once

#include "host/ui/graphic.h"
#include "interaction/cursor_icon.h"
#include "menus/widget_element.h"

namespace PW {

class Char;

enum class PW_GraphicType { Normal = 0, DialoguePortrait = 1, DocumentTexture = 2, ObjectiveTexture = 3 };
// Image is filled with a sprite and RawImage with a texture, so the object on the canvas must
// carry the matching component.
enum class UIImageType { Image = 0, RawImage = 1 };

/// A picture: an authored icon, the speaker's portrait, or that of the open document or selected objective.
class MenuGraphic : public WidgetElement {
public:
    static void Describe(host::Type<MenuGraphic>& type);

    PW_GraphicType graphicType = PW_GraphicType::Normal;
    CursorIconBase graphic;
    UIImageType uiImageType = UIImageType::Image;
    // Takes precedence over any speech until it is reset.
    host::Ref<Char> portraitCharacterOverride;  ///< Shown in place of the speaker.

    void SetNormalGraphicTexture(std::shared_ptr<host::Texture> texture);

    void OnMenuTurnOn(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    void SetSpeech(const std::shared_ptr<Speech>& newSpeech) override;
    void ClearSpeech() override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    void RecalculateSize(MenuSource source) override;

private:
    void AutoSize() override;
    void SetLocalTexture(std::shared_ptr<host::Texture> texture);
    host::Ref<Char> PortraitCharacter() const;
    void SetUIGraphic();
    std::shared_ptr<host::Sprite> CurrentSprite();
    void DrawPortrait(float zoom);

    host::Ref<host::ui::Image> uiImage;
    host::Ref<host::ui::RawImage> uiRawImage;
    // Set together with `sprite` through SetLocalTexture; not used for Normal, which draws from
    // `graphic`.
    std::shared_ptr<host::Texture> localTexture;
    std::shared_ptr<host::Sprite> sprite;
    std::shared_ptr<Speech> speech;
    // True once SetSpeech has supplied a speech, which ends the lookup by menu.
    bool isDuppingSpeech = false;
};

}  // namespace PW
