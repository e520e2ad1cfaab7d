/*
 * Plays and draws icons that are either a still picture or a sheet of frames. A fractional frame
 * position is moved on by Step, which the drawing, sprite and texture methods share; the resulting
 * frame number becomes a rectangle of the sheet. Sprites and cut-out textures are made when first
 * asked for and kept per frame, so the picture should be changed through ReplaceTexture, which
 * empties both caches. The derived icon adds an identifier and a translated label, and a small
 * prefix type supplies translated words.
 */
#include "interaction/cursor_icon.h"

#include <fmt/format.h>

#include "core/identifiers.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/render/gui.h"
#include "host/text/strings.h"
#include "speech_sound/translate.h"

namespace PW {

namespace {

/// The part `uv` of a picture.
host::Bitmap Crop(const host::Bitmap& picture, host::Rect uv) {
    const host::Vec2 size(picture.width, picture.height);
    // The rectangle is measured from the bottom of the picture but bitmap rows count from the top,
    // so the vertical axis is flipped. For a picture 64 high, a part with y 0 and height 0.5 has
    // its upper edge at 0.5 and starts at row 32.
    const int left = host::RoundToInt(uv.x * size.x), top = host::RoundToInt((1 - uv.YMax()) * size.y);
    host::Bitmap cell(host::RoundToInt(uv.width * size.x), host::RoundToInt(uv.height * size.y));
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) cell.Set(x, y, picture.At(left + x, top + y));
    }
    return cell;
}

}  // namespace

void CursorIconBase::Describe(host::Type<CursorIconBase>& type) {
    type.About("An image for the cursor or an interaction: a still, or a sheet of frames read like a page.");
    PW_FIELDS(type, texture, isAnimated, numFrames, numRows, numCols, size, animSpeed, endAnimOnLastFrame,
              skipFirstFrameWhenLooping, clickOffset, frameSpeeds, alwaysAnimate);
    type.About("texture", "its picture, or the sheet of its frames")
        .About("isAnimated", "its picture is a sheet of frames that plays")
        .About("numFrames", "how many frames the sheet has")
        .About("numRows", "how many rows of frames")
        .About("numCols", "how many columns of frames")
        .About("size", "its size, in parts of the screen's width")
        .About("animSpeed", "frames a second")
        .About("endAnimOnLastFrame", "it stops on its last frame rather than looping")
        .About("skipFirstFrameWhenLooping", "a loop starts again from the second frame")
        .About("clickOffset", "where in the picture the point is, as parts of its size")
        .About("frameSpeeds", "a speed factor for each frame; 1 where there is none")
        .About("alwaysAnimate", "it plays even where icons are otherwise still");
}

void CursorIconBase::Copy(const CursorIconBase& other) {
    *this = other;
    Reset();
}

// Goes back to the first frame. A negative speed is raised to 0, as it would drive the frame
// position below zero; too few frames only bring a warning.
void CursorIconBase::Reset() {
    if (isAnimated && numFrames < 1) PWDebug::LogWarning("Cannot have an animated cursor with less than one frame!");
    frameIndex = 0;
    animSpeed = std::max(animSpeed, 0.f);
}

// Frames that are added get a factor of 1, and factors beyond the last frame are dropped.
void CursorIconBase::SyncFrameSpeeds() { frameSpeeds.resize(std::max(numFrames, 0), 1.f); }

void CursorIconBase::ReplaceTexture(std::shared_ptr<host::Texture> newTexture) {
    texture = std::move(newTexture);
    ClearCache();
    Reset();
}

void CursorIconBase::ClearCache() {
    ClearSprites();
    textures.clear();
}

int CursorIconBase::CurrentFrame() const {
    // The position is fractional and may lie past the end if the number of frames was lowered, so
    // it is cut to a whole number and clamped.
    return IsSheet() ? host::Clamp(host::ToInt(frameIndex), 0, numFrames - 1) : 0;
}

// Moves the animation on by one tick and returns the frame to show. Each call counts, so using
// several of the methods that step in one game frame plays the icon faster. An icon that may not
// animate goes back to its first frame.
int CursorIconBase::Step(bool canAnimate) {
    if (!IsSheet() || !(canAnimate || alwaysAnimate)) {
        frameIndex = 0;
        return 0;
    }
    // Icons go on moving while the game is paused.
    const float seconds = host::Approximately(host::Time::Delta(), 0) ? 0.02f : host::Time::Delta();
    const int frame = CurrentFrame();
    // The position grows by factor times seconds times speed. At 10 frames a second, a tick of
    // 0.02 and a factor of 0.5 it grows by 0.1, so that frame lasts ten ticks.
    frameIndex += (frame < std::ssize(frameSpeeds) ? frameSpeeds[frame] : 1) * seconds * animSpeed;
    if (endAnimOnLastFrame) {
        // Held at the last frame's own number: with four frames the position stops at 3.
        frameIndex = std::min(frameIndex, static_cast<float>(numFrames - 1));
    } else if (frameIndex >= static_cast<float>(numFrames)) {
        frameIndex = skipFirstFrameWhenLooping ? 1 : 0;
    }
    return CurrentFrame();
}

// Advances the animation, whereas the overload that takes a frame only works out its rectangle.
host::Rect CursorIconBase::GetAnimatedRect() { return GetAnimatedRect(Step(true)); }

host::Rect CursorIconBase::GetAnimatedRect(int frame) const {
    if (!IsSheet()) return {0, 0, 1, 1};
    frame = host::Clamp(frame, 0, numFrames - 1);
    // Frames run left to right and then down, while the rectangle's y counts up from the bottom.
    // With 3 columns and 2 rows, frame 4 is column 1, row 1: x is 1/3 and y is 1 - 2 × 0.5 = 0.
    const int column = frame % numCols, row = frame / numCols;
    const host::Vec2 cell = 1.f / host::Vec2(numCols, numRows);
    return {static_cast<float>(column) * cell.x, 1 - static_cast<float>(row + 1) * cell.y, cell.x, cell.y};
}

std::shared_ptr<host::Texture> CursorIconBase::Draw(host::Vec2 centre, bool canAnimate) {
    host::Rect area = PWGame::GUIBox(centre, size);
    // Shifts the picture so that its click point lands on `centre`. With a width of 50 and an
    // offset of 0.5, it moves 25 to the left.
    area.x -= clickOffset.x * area.width;
    area.y -= clickOffset.y * area.height;
    DrawAsInteraction(area, canAnimate);
    return texture;
}

void CursorIconBase::DrawAsInteraction(host::Rect area, bool isActive) {
    if (IsSheet()) {
        host::Gui::DrawTexture(area, texture, GetAnimatedRect(Step(isActive)));
    } else {
        host::Gui::DrawTextureFitted(area, texture);
    }
}

// The literal 0 selects the overload that takes a frame, so this gives the first frame without
// moving the animation.
std::shared_ptr<host::Sprite> CursorIconBase::GetSprite() { return GetAnimatedSprite(0); }

std::shared_ptr<host::Sprite> CursorIconBase::GetAnimatedSprite(bool isActive) {
    return GetAnimatedSprite(Step(isActive));
}

std::shared_ptr<host::Sprite> CursorIconBase::GetAnimatedSprite(int frame) {
    if (!texture) return nullptr;
    frame = IsSheet() ? host::Clamp(frame, 0, numFrames - 1) : 0;
    if (frame >= std::ssize(sprites)) sprites.resize(frame + 1);
    auto& sprite = sprites[frame];
    // A kept sprite is reused only while it belongs to the current picture; after a change of
    // `texture` it is made again.
    if (sprite && sprite->texture == texture) return sprite;

    const host::Rect uv = GetAnimatedRect(frame);
    const host::Vec2 pixels(texture->Width(), texture->Height());
    sprite = host::Sprite::FromTexture(texture);
    // The sprite's rectangle is in pixels, so the fractions of the sheet are scaled by its size.
    sprite->rect = host::Rect::FromMinMax(uv.Min() * pixels, uv.Max() * pixels);
    sprite->name = fmt::format("{}_{}", texture->Name(), frame);
    return sprite;
}

// A still is returned as it is, without a copy. For a sheet, the frame is cut out pixel by pixel
// the first time and then kept until ClearCache, as copying it on each call would be costly.
std::shared_ptr<host::Texture> CursorIconBase::GetAnimatedTexture(bool canAnimate) {
    if (!texture || !IsSheet()) return texture;
    const int frame = Step(canAnimate);
    if (frame >= std::ssize(textures)) textures.resize(frame + 1);
    auto& cell = textures[frame];
    if (!cell) {
        cell = std::make_shared<host::Texture>(Crop(texture->Pixels(), GetAnimatedRect(frame)));
        // Step has just set the position, so the name carries the number of this same frame.
        cell->name = GetName();
    }
    return cell;
}

std::string CursorIconBase::GetName() const {
    return texture ? fmt::format("{}_{}", texture->Name(), CurrentFrame()) : std::string();
}

void CursorIcon::Describe(host::Type<CursorIcon>& type) {
    type.About("An interaction's icon, with the id and the verb that go with it.");
    PW_FIELDS(type.Base<CursorIconBase>(), dontCycle, label, lineID, id);
    type.About("dontCycle", "cycling through the icons skips it")
        .About("label", "its name, as in Use or Look at")
        .About("lineID", "the line of its name, for translation; -1 for none")
        .About("id", "its identifier, by which hotspots and items name it");
}

CursorIcon::CursorIcon(const std::vector<int>& usedIDs) : id(SmallestUnusedID(usedIDs)) {
    size = 0.04f;
    // Labels count one ahead of the identifiers: id 3 gives "Icon 4".
    label = fmt::format("Icon {}", id + 1);
}

// Without `includeTranslation` this icon keeps its own `lineID`, though it takes the other's label
// and identifier. The base copy also restarts the animation.
void CursorIcon::Copy(const CursorIcon& other, bool includeTranslation) {
    CursorIconBase::Copy(other);
    dontCycle = other.dontCycle;
    label = other.label;
    id = other.id;
    if (includeTranslation) lineID = other.lineID;
}

std::string CursorIcon::GetButtonName() const {
    // Spaces are removed, so "Look at" gives "Icon_Lookat"; an icon without a label and with id 2
    // gives "Icon_2". Icons that share a label share this name too.
    return "Icon_" + (label.empty() ? std::to_string(id) : host::Replace(label, " ", ""));
}

std::string CursorIcon::GetLabel(int language) const {
    // Tokens are converted after translation, so those in the translated text are replaced as
    // well.
    return PWGame::ConvertTokens(Translate(label, lineID, language, PW_TextType::CursorIcon), language);
}

void HotspotPrefix::Describe(host::Type<HotspotPrefix>& type) {
    type.About("A word that goes before a hotspot's name in a label.");
    PW_FIELDS(type, label, lineID).Shorthand("label");
    type.About("label", "its words").About("lineID", "the line of those words, for translation; -1 for none");
}

std::string HotspotPrefix::GetLabel(int language) const {
    return Translate(label, lineID, language, PW_TextType::HotspotPrefix);
}

}  // namespace PW
