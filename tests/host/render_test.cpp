/*
 * Renders small scenes on a screen of 200 by 100 pixels and compares single pixels with the
 * expected colours. A test builds its scene from JSON or spawns components, steps one frame and
 * captures the screen; Painter lets it issue immediate drawing calls from inside that frame. The
 * camera set up by LoadView puts the world's origin at pixel (100, 50), from which the sampled
 * positions follow. Other tests check point conversion, image encoding, text measuring, window
 * input and particle counts by their numbers.
 */
#include "host/render/camera.h"
#include "host/render/gui.h"
#include "host/render/light.h"
#include "host/render/mesh.h"
#include "host/render/particle_system.h"
#include "host/render/screen.h"
#include "host/text/strings.h"
#include "support/world_test.h"

namespace host {
namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

class Painter : public Component {
public:
    // Has to be set before the next frame is drawn, since calling an empty std::function throws.
    std::function<void()> paint;

private:
    void OnDraw() override { paint(); }
};

class Drawing : public support::WorldTest {
protected:
    Drawing() {
        Screen::Resize(200, 100);
        WriteImage("red.svg", 100, 100, "#ff0000");
        WriteImage("blue.svg", 100, 100, "#0000ff");
    }

    /// Fifty pixels to the unit.
    void LoadView(const std::string& objects) {
        // The camera's object ends with a comma, and `objects` follows it as a comma-separated
        // list. Its view is two units high on 100 pixels, which gives the scale above.
        LoadScene(R"({ "tag": "MainCamera", "position": [0, 0, -10],
                       "components": [{ "type": "Camera", "orthographic": true, "orthographicSize": 1 }] },)" +
                  objects);
    }

    static Bitmap Frame() {
        // Changes to the scene show up only once a frame has been drawn, so the step comes before
        // the capture.
        Step();
        return Screen::Capture();
    }
};

TEST_F(Drawing, SpritesSortByLayerThenOrderThenDepthAndGroupsAsOne) {
    // `fields` is put right behind the sprite's name, so it must be empty or begin with a comma.
    const auto sprite = [](const std::string& color, const std::string& z, const std::string& fields) {
        return R"({ "position": [0, 0, )" + z + R"(], "components": [{ "type": "SpriteRenderer", "sprite": ")" + color +
               ".svg\"" + fields + " }] }";
    };
    const std::string grouped = R"({ "components": [{ "type": "SortingGroup", "sortingOrder": -1 }], "children": [)" +
                                sprite("blue", "0", R"(, "sortingOrder": 9)") + "] }";
    // Red has to end up in front in all four scenes. It wins by being 0.001 nearer, then by its
    // order although it lies deeper, then by its layer against an order of 9. In the last scene
    // the blue child's 9 counts inside its group alone, and the group's -1 puts it behind red's 0.
    for (const std::string& objects :
         {sprite("red", "0", "") + "," + sprite("blue", "0.001", ""),
          sprite("red", "5", R"(, "sortingOrder": 1)") + "," + sprite("blue", "0", ""),
          sprite("red", "0", R"(, "sortingLayer": "Front")") + "," + sprite("blue", "0", R"(, "sortingOrder": 9)"),
          sprite("red", "0", "") + "," + grouped}) {
        LoadView(objects);
        const Bitmap frame = Frame();
        EXPECT_EQ(frame.At(100, 50), red) << objects;
        // This pixel is 0.6 units right of the centre, beyond the sprite's edge.
        EXPECT_EQ(frame.At(130, 50), Color::Black());
    }
}

TEST_F(Drawing, OpaqueSpritesCoverWhatIsBehindAndTranslucentOnesBlendWithIt) {
    WriteFile("faint_red.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#ff0000"
                                   fill-opacity="0.5"/></svg>)");
    struct Case {
        std::string image;
        std::string tint;
        Color seen;
    };
    // Half red over blue: red is 1 * 0.5 and blue is 1 * (1 - 0.5). The half may come from the
    // tint or from the image itself, and both must blend alike.
    const Color mixed{0.5f, 0, 0.5f, 1};
    for (const auto& [image, tint, seen] : std::vector<Case>{
             {"red", "[1, 1, 1, 1]", red}, {"red", "[1, 1, 1, 0.5]", mixed}, {"faint_red", "[1, 1, 1, 1]", mixed}}) {
        LoadView(R"({ "components": [{ "type": "SpriteRenderer", "sprite": "blue.svg" }] },
                    { "components": [{ "type": "SpriteRenderer", "sprite": ")" +
                 image + R"(.svg", "color": )" + tint + R"(, "sortingOrder": 1 }] })");
        // Twice, since a texture's opacity is learnt when it is first drawn.
        for (int frame = 0; frame < 2; ++frame) {
            const Color pixel = Frame().At(100, 50);
            EXPECT_NEAR(pixel.r, seen.r, 0.02f) << image << " " << tint;
            EXPECT_NEAR(pixel.b, seen.b, 0.02f) << image << " " << tint;
        }
    }
}

TEST_F(Drawing, CamerasDrawByDepthIntoTheirViewportsAndLeaveOutMaskedLayers) {
    const auto camera = [](int depth, const std::string& fields) {
        return R"({ "position": [0, 0, -10], "components": [{ "type": "Camera", "orthographic": true,
                    "orthographicSize": 1, "depth": )" +
               std::to_string(depth) + fields + " }] }";
    };
    // Listed against their order of drawing, so that only the depth can put them right.
    LoadScene(camera(1, R"(, "rect": [0, 0, 0.5, 1], "backgroundColor": [0, 1, 0, 1])") + "," +
              camera(0, R"(, "cullingMask": 0, "backgroundColor": [0, 0, 1, 1])") + "," +
              R"({ "components": [{ "type": "SpriteRenderer", "sprite": "red.svg" }] })");
    const Bitmap frame = Frame();
    // The left camera's view is centred in its own half, so the sprite at the origin appears at x
    // = 50 and not at 100.
    EXPECT_EQ(frame.At(50, 50), red);
    EXPECT_EQ(frame.At(5, 5), (Color{0, 1, 0, 1}));
    EXPECT_EQ(frame.At(150, 50), blue);
    EXPECT_EQ(frame.At(110, 50), blue) << "the full-screen camera sees no layer";

    // Pixel (0, 0) of this capture is the screen's (100, 0), the first column of the right half.
    const Bitmap right = Screen::Capture({100, 0, 100, 100});
    ASSERT_EQ(right.width, 100);
    EXPECT_EQ(right.At(0, 0), blue);
    const auto decoded = Bitmap::Decode(frame.EncodeJpeg(90));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 200);
    // JPEG loses some detail, so colours are compared with a margin.
    EXPECT_NEAR(decoded->At(50, 50).r, 1, 0.05f);
    EXPECT_NEAR(decoded->At(150, 50).b, 1, 0.05f);
    for (const std::string_view damaged : {std::string_view(), std::string_view("\xff\xd8\xff junk")})
        EXPECT_FALSE(Bitmap::Decode(damaged));
    // A cut-off image gives nothing at all, not the part that could be read.
    EXPECT_FALSE(Bitmap::Decode(frame.EncodeJpeg().substr(0, 100)));
}

TEST_F(Drawing, ScreenAndWorldPointsConvertBothWays) {
    const auto camera = Spawn<Camera>();
    camera->GetObject().SetEulerAngles({20, 30, 0});
    camera->rect = {0.5f, 0, 0.5f, 1};
    camera->lensShift = {0.2f, -0.1f};
    // Orthographic, perspective, and perspective with the lens shift, which is tied to
    // usePhysicalProperties.
    for (const auto& [orthographic, shifted] : {std::pair(true, false), {false, false}, {false, true}}) {
        camera->orthographic = orthographic;
        camera->usePhysicalProperties = shifted;
        const Vec3 point(2, -1, 6);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(Vec2(onScreen));
        // The screen point carries its depth as z, which makes the way back unique. The ray gets x
        // and y alone, so the test walks along it by the known distance.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);
        // A shifted lens moves the view's centre, so the check below does not apply to it.
        if (shifted) continue;
        // The viewport is the right half of the screen, with its centre at x = 100 + 100 / 2 =
        // 150. The third value is the distance of one unit ahead.
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(camera->GetObject().Forward()), {150, 50, 1}), 1e-3f);
    }
}

TEST_F(Drawing, TheImmediatePassHasYDownDepthAndClipping) {
    Spawn<Painter>()->paint = [] {
        // The lower depth is drawn on top, although its calls come first.
        Gui::SetDepth(-1);
        Gui::BeginGroup({10, 10, 20, 20});
        // Drawn relative to the group and clipped to it, this fills just 10 to 30 both ways, which
        // is why the pixel at (35, 15) is blue.
        Gui::Fill({0, 0, 100, 100}, red);
        Gui::EndGroup();
        Gui::SetDepth(1);
        Gui::Fill({0, 0, 50, 50}, blue);
        Gui::Line({100, 80}, {150, 80}, red, 4);
        Gui::Label({100, 0, 100, 60}, "<color=#0000ff>█</color>",
                   {.fontSize = 40, .alignment = TextAnchor::MiddleCenter});
    };
    const Bitmap frame = Frame();
    EXPECT_EQ(frame.At(15, 15), red);
    EXPECT_EQ(frame.At(35, 15), blue);
    // The blue square lies at the top left. If y went up, it would cover this pixel.
    EXPECT_EQ(frame.At(15, 85), Color::Black());
    EXPECT_EQ(frame.At(125, 80), red);
    EXPECT_EQ(frame.At(150, 30), blue);

    const auto decoded = Bitmap::Decode(frame.Scaled(100, 50).EncodeJpeg());
    ASSERT_TRUE(decoded);
    // At half size this pixel stands for (20, 20), inside the red square. The loose bound allows
    // for scaling and JPEG losses.
    EXPECT_GT(decoded->At(10, 10).r, 0.7f);
    // PNG is lossless, so the bytes must match exactly.
    EXPECT_EQ(Bitmap::Decode(frame.EncodePng())->bytes, frame.bytes);
}

TEST_F(Drawing, AWindowGrowsWithItsRowsAndIsDraggedByItsTitle) {
    Rect area{0, 0, 100, 0};
    int clicks = 0;
    // Window returns the moved and grown rectangle, which has to be stored and passed in again, or
    // the drag and the height would be lost with each frame.
    Spawn<Painter>()->paint = [&] { area = Gui::Window(1, area, "Title", [&] { clicks += Gui::RowButton("Go"); }); };
    // The pointer's y goes up and the window's goes down: 90 is 10 pixels below the top, on the
    // title, and moving to 80 shifts the window by (50, 10).
    Drag({10, 90}, {60, 80});
    EXPECT_EQ(area.Min(), Vec2(50, 10));
    EXPECT_GT(area.height, 40);
    Click({100, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Drawing, TextWrapsAtSpacesHidesItsTagsAndIsLaidOutOnce) {
    const TextStyle style{.fontSize = 20, .wordWrap = true};
    const Vec2 word = MeasureText("harbour", style);
    EXPECT_EQ(MeasureText("<color=red>har</color>bour", style), word);
    // An unknown tag is kept as ordinary text and so takes up width.
    EXPECT_GT(MeasureText("<x>harbour", style).x, word.x);
    // One break at the space and one at the newline make three lines. With no width at all, each
    // of the seven letters gets its own line; the margin is a pixel per line.
    EXPECT_NEAR(MeasureTextHeight("harbour harbour\nharbour", style, word.x), 3 * word.y, 3);
    EXPECT_NEAR(MeasureTextHeight("harbour", style, 0), 7 * word.y, 7);

    // The word was measured with this style above, so measuring it again must reuse that layout
    // and leave the count alone.
    const std::size_t count = TextLayoutCount();
    MeasureText("harbour", style);
    EXPECT_EQ(TextLayoutCount(), count);
}

TEST_F(Drawing, MeshesHideEachOtherAndAreLitFromOutside) {
    for (const std::string shape : {"Box", "Sphere", "Cylinder", "Quad"}) {
        LoadView(R"({ "components": [{ "type": "Light" },
                        { "type": "MeshRenderer", "mesh": { "primitive": ")" +
                 shape + R"(" }, "materials": [{ "color": "red" }] }] },
                    { "position": [0, 0, 3], "scale": 3, "components": [
                        { "type": "MeshRenderer", "mesh": { "primitive": "Box" }, "materials": [{ "color": "blue" }] }] })");
        const Bitmap frame = Frame();
        // The bright red shows that the near surface is drawn and lit on the side facing the
        // camera; the bigger blue box behind it shows beside the shape.
        EXPECT_GT(frame.At(100, 50).r, 0.9f) << shape;
        EXPECT_EQ(frame.At(140, 50), blue);
    }
}

TEST_F(Drawing, ASystemKeepsNoMoreParticlesThanAFrameBears) {
    LoadView(R"({ "name": "P", "components": [{ "type": "ParticleSystem", "rate": 9.9e6, "maxParticles": 2147483647,
                  "lifetime": 9.9e6, "area": [4, 4, 0] }] })");
    const auto particles = Find<ParticleSystem>("P");
    // Rate, lifetime and the system's own maximum are all far above the limit, so the fixed limit
    // alone can stop the count. A direct Emit is held to it as well.
    for (int second = 0; second < 3; ++second) {
        StepSeconds(1);
        EXPECT_EQ(particles->ParticleCount(), ParticleSystem::mostParticles);
    }
    particles->Emit(particles->maxParticles);
    EXPECT_EQ(particles->ParticleCount(), ParticleSystem::mostParticles);
}

TEST_F(Drawing, ParticlesAreEmittedDrawnAndDie) {
    LoadView(R"({ "name": "P", "components": [{ "type": "ParticleSystem", "velocity": [0, 0], "size": 1,
                  "lifetime": 1, "startColor": "red", "endColor": "red" }] })");
    StepSeconds(2);
    // After two seconds the particles of the first have died, so the count is one lifetime's
    // worth, about 10, and not 20.
    EXPECT_NEAR(Find<ParticleSystem>("P")->ParticleCount(), 10, 1);
    EXPECT_EQ(Frame().At(100, 50), red);
    Find<ParticleSystem>("P")->Stop();
    // Stop ends the supply, and 1.1 seconds outlast the lifetime of 1, so the last particle is
    // gone.
    StepSeconds(1.1f);
    EXPECT_EQ(Frame().At(100, 50), Color::Black());
}

}  // namespace
}  // namespace host
