#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/type.h"
#include "host/render/texture.h"
#include "speech_sound/translatable.h"

namespace PW {

/// An image for the cursor or an interaction: a still, or a sheet of frames read like a page.
/// It holds the state of its animation, so whoever animates it independently takes a copy.
class CursorIconBase : public host::Record {
public:
    static void Describe(host::Type<CursorIconBase>& type);

    std::shared_ptr<host::Texture> texture;
    bool isAnimated = false;
    int numFrames = 1;
    int numRows = 1;
    int numCols = 1;
    float size = 0.015f;  ///< A fraction of the screen's width.
    float animSpeed = 4;  ///< Frames a second.
    bool endAnimOnLastFrame = false;
    bool skipFirstFrameWhenLooping = false;
    /// The hot spot: for a drawn cursor, from the centre in units of its size; else pixels from the top left.
    host::Vec2 clickOffset{0};
    std::vector<float> frameSpeeds;  ///< A factor for each frame; 1 where there is none.
    bool alwaysAnimate = false;

    void Copy(const CursorIconBase& other);
    /// Rewinds the animation.
    void Reset();
    void SyncFrameSpeeds();
    void ReplaceTexture(std::shared_ptr<host::Texture> newTexture);
    void ClearSprites() { sprites.clear(); }
    void ClearCache();

    /// `centre` is a pointer position. Gives the texture that was drawn.
    std::shared_ptr<host::Texture> Draw(host::Vec2 centre, bool canAnimate = true);
    void DrawAsInteraction(host::Rect area, bool isActive);

    /// Advances the animation by a frame's time, and gives the current cell as fractions of the texture.
    host::Rect GetAnimatedRect();
    host::Rect GetAnimatedRect(int frame) const;
    std::shared_ptr<host::Sprite> GetSprite();
    std::shared_ptr<host::Sprite> GetAnimatedSprite(int frame);
    std::shared_ptr<host::Sprite> GetAnimatedSprite(bool isActive);
    /// The current cell as a texture of its own.
    std::shared_ptr<host::Texture> GetAnimatedTexture(bool canAnimate = true);
    const std::shared_ptr<host::Texture>& Texture2D() const { return texture; }
    /// Names the texture and the frame on show.
    std::string GetName() const;

private:
    bool IsSheet() const { return isAnimated && numFrames > 0 && numRows > 0 && numCols > 0; }
    int CurrentFrame() const;
    /// Advances when it may animate and rewinds otherwise; gives the frame to show.
    int Step(bool canAnimate);

    float frameIndex = 0;
    std::vector<std::shared_ptr<host::Sprite>> sprites;
    std::vector<std::shared_ptr<host::Texture>> textures;
};

/// An interaction's icon, with the identifier and the verb that go with it.
class CursorIcon : public CursorIconBase, public ITranslatable {
public:
    static void Describe(host::Type<CursorIcon>& type);

    CursorIcon() : CursorIcon(std::vector<int>()) {}
    explicit CursorIcon(const std::vector<int>& usedIDs);

    bool dontCycle = false;
    std::string label;
    int lineID = -1;
    int id = 0;

    void Copy(const CursorIcon& other, bool includeTranslation = true);
    /// The input that selects this icon.
    std::string GetButtonName() const;
    std::string GetLabel(int language) const;

    std::string GetTranslatableString(int /*index*/) const override { return label; }
    int GetTranslationID(int /*index*/) const override { return lineID; }
};

/// A word that goes before a hotspot's name in a label.
struct HotspotPrefix : ITranslatable {
    static void Describe(host::Type<HotspotPrefix>& type);

    HotspotPrefix() = default;
    explicit HotspotPrefix(std::string text) : label(std::move(text)) {}

    std::string label;
    int lineID = -1;

    std::string GetLabel(int language) const;

    std::string GetTranslatableString(int /*index*/) const override { return label; }
    int GetTranslationID(int /*index*/) const override { return lineID; }
};

}  // namespace PW
