/*
 * Chooses a picture by graphicType and shows it either on a linked canvas image or by drawing it.
 * For portraits, documents and objectives, PreDisplay refreshes localTexture and its sprite; an
 * authored picture comes straight from `graphic`. SetUIGraphic then hands the result to the canvas
 * widget, while Display paints it in menus that draw themselves. Display relies on the texture
 * that PreDisplay left behind, so PreDisplay must run first.
 */
#include "menus/menu_graphic.h"

#include "characters/char.h"
#include "host/objects/fields.h"
#include "host/render/gui.h"
#include "inventory/document.h"
#include "inventory/objective.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_objectives.h"
#include "menus/menu_support.h"
#include "speech_sound/speech.h"

namespace PW {

void MenuGraphic::Describe(host::Type<MenuGraphic>& type) {
    type.About("A picture in a menu: fixed, the speaker's portrait, or that of the open document or chosen objective.");
    PW_FIELDS(type.Base<WidgetElement>(), graphicType, graphic, uiImageType);
    type.About("graphicType",
               "what it shows: its own picture, the speaker's portrait, the document's or the objective's picture")
        .About("graphic", "its own picture, animated or not")
        .About("uiImageType", "on a canvas, whether it fills an Image or a RawImage");
}

void MenuGraphic::SetNormalGraphicTexture(std::shared_ptr<host::Texture> texture) {
    if (graphicType != PW_GraphicType::Normal) return;
    graphic.texture = std::move(texture);
    // Frames cached from the old texture would otherwise go on showing.
    graphic.ClearCache();
}

void MenuGraphic::OnMenuTurnOn(Menu& menu) {
    // Must come before PreDisplay, which uses parentMenu to find the speech to portray. Calling
    // PreDisplay at once keeps a stale picture from showing as the menu appears.
    MenuElement::OnMenuTurnOn(menu);
    PreDisplay(0, menu_support::CurrentLanguage(), false);
}

// Links the one widget that uiImageType names; SetUIGraphic looks at uiImage first and at
// uiRawImage only without it.
void MenuGraphic::LoadEngineUI(Menu& /*menu*/, host::ui::Canvas& canvas, bool /*addEventListeners*/) {
    if (uiImageType == UIImageType::Image) {
        uiImage = LinkWidget<host::ui::Image>(canvas);
    } else {
        uiRawImage = LinkWidget<host::ui::RawImage>(canvas);
    }
}

// Once a speech has been handed over, PreDisplay stops looking up the latest one for the menu and
// keeps to this one until SetSpeech is called again.
void MenuGraphic::SetSpeech(const std::shared_ptr<Speech>& newSpeech) {
    isDuppingSpeech = true;
    speech = newSpeech;
}

void MenuGraphic::ClearSpeech() {
    if (graphicType == PW_GraphicType::DialoguePortrait) SetLocalTexture(nullptr);
}

// With no open document or selected objective the previous picture stays. A portrait without a
// character, by contrast, is cleared.
void MenuGraphic::PreDisplay(int /*slot*/, int /*language*/, bool /*isActive*/) {
    if (graphicType == PW_GraphicType::DocumentTexture) {
        if (const auto& document = KickStarter::runtimeDocuments()->ActiveDocument())
            SetLocalTexture(document->texture);
    } else if (graphicType == PW_GraphicType::ObjectiveTexture) {
        const auto& selected = KickStarter::runtimeObjectives()->SelectedObjective();
        if (selected && selected->GetObjective()) SetLocalTexture(selected->GetObjective()->texture);
    } else if (graphicType == PW_GraphicType::DialoguePortrait) {
        // The last speaker stays while the menu fades out.
        const auto latest = isDuppingSpeech ? nullptr : menu_support::LatestSpeechFor(parentMenu);
        if (latest) speech = latest;
        const auto character = PortraitCharacter();
        SetLocalTexture(character ? character->GetPortrait().texture : nullptr);
    }
    SetUIGraphic();
}

void MenuGraphic::SetLocalTexture(std::shared_ptr<host::Texture> texture) {
    // PreDisplay comes here every frame, so the early return avoids building a new sprite each
    // time. It also keeps texture and sprite in step, as both change only here.
    if (texture == localTexture) return;
    localTexture = std::move(texture);
    sprite = localTexture ? host::Sprite::FromTexture(localTexture) : nullptr;
}

host::Ref<Char> MenuGraphic::PortraitCharacter() const {
    if (portraitCharacterOverride) return portraitCharacterOverride;
    return speech ? speech->GetSpeakingCharacter() : nullptr;
}

void MenuGraphic::SetUIGraphic() {
    // An image with nothing in it would be a solid block.
    if (uiImage) {
        uiImage->sprite = CurrentSprite();
        // Worked out on each call, so an image hidden for lack of a picture returns as soon as it
        // has one.
        uiImage->SetEnabled(uiImage->sprite != nullptr);
    } else if (uiRawImage) {
        uiRawImage->texture = graphicType == PW_GraphicType::Normal ? graphic.GetAnimatedTexture(true) : localTexture;
        uiRawImage->SetEnabled(uiRawImage->texture != nullptr);
    }
    UpdateUISelectable();
}

// Call only with uiImage linked, since it is read here. An authored icon without a texture leaves
// the sprite already on the image, so a picture set up on the canvas survives.
std::shared_ptr<host::Sprite> MenuGraphic::CurrentSprite() {
    if (graphicType == PW_GraphicType::Normal)
        return graphic.texture ? graphic.GetAnimatedSprite(true) : uiImage->sprite;
    if (graphicType != PW_GraphicType::DialoguePortrait) return sprite;
    if (portraitCharacterOverride) return portraitCharacterOverride->GetPortraitSprite();
    return speech ? speech->GetPortraitSprite() : nullptr;
}

void MenuGraphic::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    if (graphicType == PW_GraphicType::Normal) {
        graphic.DrawAsInteraction(ZoomRect(relativeRect, zoom), true);
    } else if (graphicType == PW_GraphicType::DialoguePortrait) {
        DrawPortrait(zoom);
    } else {
        DrawTexture(relativeRect, localTexture, zoom);
    }
}

// An animated portrait has three cases: lip syncing picks the matching frame, talking without it
// lets the animation run, and silence rests on frame 0. A still portrait, or none, is drawn as a
// whole texture.
void MenuGraphic::DrawPortrait(float zoom) {
    const auto character = PortraitCharacter();
    if (!character || !character->GetPortrait().isAnimated) {
        DrawTexture(relativeRect, localTexture, zoom);
        return;
    }
    CursorIconBase& portrait = character->GetPortrait();
    const int frame = character->isLipSyncing ? character->GetLipSyncFrame() : 0;
    const bool runsFreely = !character->isLipSyncing && character->isTalking();
    const host::Rect speechRect = runsFreely ? portrait.GetAnimatedRect() : portrait.GetAnimatedRect(frame);
    host::Gui::DrawTexture(ZoomRect(relativeRect, zoom), localTexture, speechRect);
}

void MenuGraphic::RecalculateSize(MenuSource source) {
    // Restarts the animation and refreshes the canvas for every menu source; the base call below
    // returns early for menus that do not draw themselves.
    graphic.Reset();
    SetUIGraphic();
    MenuElement::RecalculateSize(source);
}

void MenuGraphic::AutoSize() {
    // Only an authored picture sets the size. The other kinds keep slotSize, so the layout does
    // not jump when the speaker or document changes.
    if (graphicType == PW_GraphicType::Normal && graphic.texture) AutoSizeTexture(graphic.texture.get());
}

}  // namespace PW
