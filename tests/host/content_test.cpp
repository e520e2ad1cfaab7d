/*
 * Checks how JSON content becomes objects, assets and records, and what is reported when that
 * content is wrong. Small types made for the purpose describe their fields, and the fixture
 * registers two of them and writes two resources that the tests load, override, copy and write
 * back. The tests of mistakes put one error in a file and compare the message, which leads from
 * the file through the object and field to the cause. A scene that fails to open must log a single
 * message and leave the earlier scene in place, while content loaded directly throws.
 */
#include "host/content/content.h"

#include "host/audio/audio_clip.h"
#include "host/content/game_file.h"
#include "host/content/json_form.h"
#include "host/objects/bindings.h"
#include "host/objects/copy.h"
#include "host/objects/scene.h"
#include "host/physics3d/body3d.h"
#include "host/render/renderer.h"
#include "host/text/strings.h"
#include "support/world_test.h"

namespace host {
namespace {

// The gap between 0 and 5 lets the tests tell a valid number from one that merely lies between two
// valid ones.
enum class Mood { Calm, Cross = 5 };

// A record is held inside a component's field and is not registered by name, so content gives it
// no "type".
struct Stage : Record {
    static void Describe(Type<Stage>& type) { type.Field("number", &Stage::number).Field("next", &Stage::next); }

    int number = 0;
    // Points to another record without owning it. Here the target is kept alive by the list in
    // which both stand.
    Ref<Stage> next;
};

// An asset is shared by whatever refers to it, where a record belongs to its holder.
struct Recipe : Asset {
    static void Describe(Type<Recipe>& type) { type.Field("other", &Recipe::other); }

    std::shared_ptr<Recipe> other;
};

class Gadget : public Component {
public:
    static void Describe(Type<Gadget>& type) {
        // Content can set the fields named here and no others; a name that is missing, such as
        // "sped", is reported as unknown.
        type.Field("mood", &Gadget::mood)
            .Field("speed", &Gadget::speed)
            .Field("score", &Gadget::score)
            .AnyNumber("score")
            .Field("partner", &Gadget::partner)
            .Field("steps", &Gadget::steps)
            .Field("recipe", &Gadget::recipe)
            .Field("sprite", &Gadget::sprite)
            .Field("sound", &Gadget::sound)
            .Field("onUse", &Gadget::onUse);
    }

    Mood mood = Mood::Calm;
    float speed = 1;
    // Marked with AnyNumber, so it takes figures up to the limit of a float, where speed keeps to
    // narrow bounds.
    float score = 0;
    // Refers to a component elsewhere without owning it. In content it is written as a path that
    // begins with "@".
    Ref<Gadget> partner;
    // Entries may be null, and they keep their places: the second entry of the template below is
    // null and the third is still at index 2.
    std::vector<std::shared_ptr<Stage>> steps;
    std::shared_ptr<Recipe> recipe;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<AudioClip> sound;
    // Calls on other objects by the name of an operation. A name that the target lacks is an error
    // at load.
    Bindings onUse;
};

class ContentFiles : public support::WorldTest {
protected:
    ContentFiles() {
        // The types must be known before any content names them, so this comes before the tests
        // load a scene.
        Types().Add<Gadget>("Gadget").Add<Recipe>("Recipe");
        // The recipe refers to itself, so the loader must find an asset that is still being read
        // instead of reading it again without end.
        WriteFile("resources/ring.json", R"({ "type": "Recipe", "other": "resources/ring.json" })");
        // The first step refers to "$last" before the entry with that "$id" has been read, so such
        // links have to be settled after the whole list. The "@" of the inner gadget stands for
        // the template's root.
        WriteFile("resources/pair.json", R"({ "name": "Pair",
            "components": [{ "type": "Gadget", "speed": 2, "partner": "@Inner", "recipe": "resources/ring.json",
                             "steps": [{ "next": "$last" }, null, { "$id": "last", "number": 9 }] }],
            "children": [{ "name": "Inner", "components": [{ "type": "Gadget", "partner": "@" }] }] })");
    }
};

TEST_F(ContentFiles, OverridesMergeIntoATemplate) {
    LoadScene(R"({ "template": "resources/pair.json", "position": [1, 2],
                   "components": [{ "type": "Gadget", "mood": "Cross" }],
                   "children": [{ "name": "Inner", "components": [{ "type": "Gadget", "partner": "@Other" }] }] },
                 { "name": "Other", "components": [{ "type": "Gadget" }] })");
    // The mood comes from the override and the speed of 2 from the template, so the two gadgets
    // were merged, not added side by side. A position of two numbers gets a z of 0.
    const auto outer = Find<Gadget>("Pair");
    EXPECT_EQ(outer->mood, Mood::Cross);
    EXPECT_EQ(outer->speed, 2);
    EXPECT_EQ(outer->GetObject().Position(), Vec3(1, 2, 0));
    // A path given in the template is sought inside it, while the override's "@Other" finds an
    // object of the scene.
    EXPECT_EQ(outer->partner, Find<Gadget>("Pair/Inner"));
    EXPECT_EQ(outer->partner->partner, Find<Gadget>("Other"));
}

TEST_F(ContentFiles, ACopyOwnsItsRecordsSharesItsAssetsAndKeepsItsInnerReferences) {
    const auto original = Resources::Load<Gadget>("pair");
    ASSERT_TRUE(original && original->GetObject().IsTemplate());
    // A loaded template is no part of the scene, so a search does not find its gadgets.
    EXPECT_FALSE(FindFirst<Gadget>());

    const auto copy = original->GetObject().Instantiate()->GetComponent<Gadget>();
    // The two partners form a ring inside the template. The copy must have a ring of its own, or a
    // change to it would reach back into the template.
    EXPECT_NE(copy->partner, original->partner);
    EXPECT_EQ(copy->partner->partner, copy);
    EXPECT_NE(copy->steps[0], original->steps[0]);
    // The link between records is moved as well: it leads to the copy's third step, not to the
    // original's.
    EXPECT_EQ(copy->steps[0]->next, copy->steps[2].get());
    EXPECT_EQ(copy->recipe, Resources::Load<Recipe>("ring"));

    const auto twin = Spawn<Gadget>();
    // The fields pass through real text here. The reference comes back as the same living object,
    // while the steps are built anew.
    FieldsFromJson(*twin, Json::Parse(FieldsToJson(*copy).Dump()));
    EXPECT_EQ(twin->partner, copy->partner);
    EXPECT_EQ(twin->steps[2]->number, 9);
}

TEST_F(ContentFiles, ResourcesOfAnotherKindOrOutsideTheFolderAreNone) {
    WriteFile("secret.txt", "x");
    // The resource exists but holds an object, not a recipe.
    EXPECT_FALSE(Resources::Load<Recipe>("pair"));
    // The file exists in the game's folder, one level above the resources, so it is the path that
    // is refused.
    EXPECT_FALSE(Resources::Load<TextAsset>("../secret"));
    // The recipe is not an object, and the template counts once although it has a child.
    EXPECT_EQ(Resources::LoadAll<Object>("").size(), 1);
}

TEST_F(ContentFiles, SheetsAreCutIntoNamedCells) {
    WriteImage("art/sheet.svg", 200, 100);
    WriteFile("art/sheet.svg.json", R"({ "columns": 2, "rows": 2, "names": ["a", "b"], "pivot": [0, 0] })");
    // The cells are 100 by 50 and counted along the rows from the top. "b" is the second, and its
    // rectangle starts at y 50 because rectangles count from the bottom.
    EXPECT_EQ(Content::Load<Sprite>("art/sheet.svg#b")->rect, (Rect{100, 50, 100, 50}));
    // A cell without a name goes by its number, counted from 0, so 2 is the lower left one. With
    // its pivot at the corner it covers 1 by 0.5 units, 100 pixels to the unit.
    EXPECT_EQ(Content::Load<Sprite>("art/sheet.svg#2")->LocalRect(), (Rect{0, 0, 1, 0.5f}));
}

TEST_F(ContentFiles, ASheetIsReadByTheRulesOfAllContent) {
    WriteImage("art/sky.svg", 200, 100);
    for (const auto& [sheet, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({ "pivot": ["Infinity", 0.0625] })", R"(pivot: expected a number, found "Infinity")"},
             {R"({ "pivot": [0.5, "NaN"] })", R"(pivot: expected a number, found "NaN")"},
             {R"({ "border": [0, 0, 0, 2e7] })", "border: 20000000 is out of range"},
             {R"({ "pixelsPerUnit": -1e30 })", "pixelsPerUnit: -1e+30 is out of range"},
             {R"({ "pivot": [0.5, 0.5], "pivot": [0, 0] })", R"("pivot" is given twice)"}}) {
        // The same image is loaded for each faulty sheet, so a failed load must not be remembered:
        // the next one has to read the new sheet and give its message.
        WriteFile("art/sky.svg.json", sheet);
        try {
            Content::Load<Sprite>("art/sky.svg");
            // Reached when the load did not throw, which would otherwise pass without notice.
            ADD_FAILURE() << sheet << " was taken";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("art/sky.svg: art/sky.svg.json: ")) << sheet;
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
}

TEST_F(ContentFiles, AnEnumeratorMayBeGivenByItsNumber) {
    // 5 is the enumerator's value, not its place in the list, where Cross is second.
    LoadScene(R"({ "name": "Door", "components": [{ "type": "Gadget", "mood": 5 }] })");
    EXPECT_EQ(Find<Gadget>("Door")->mood, Mood::Cross);
}

TEST_F(ContentFiles, TallImagesAreDrawnAsInOnePiece) {
    // Stripes that end between rows and across the places where a tall image may be cut into bands.
    const std::string stripes = R"(<rect width="40" height="70.5" fill="#ff0000"/>
        <rect y="70.5" width="40" height="100" fill="#00ff00"/><rect y="170.5" width="40" height="400" fill="#0000ff"/>)";
    // The first two roots say the same size in different ways, with other quotes, order and
    // attributes. The third doubles the view and halves the group, so its stripes land on the same
    // rows. Its raw string needs the longer delimiter because the text itself holds a bracket
    // followed by a quote.
    for (const std::string& root :
         {std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="512">)"),
          std::string(R"(<svg height='512' viewBox='0 0 40 512' width='40'>)"),
          // A view that is not simply the size is drawn in one piece.
          std::string(R"svg(<svg width="40" height="512" viewBox="0 0 20 256"><g transform="scale(0.5)">)svg")}) {
        const bool isScaled = root.find("scale") != std::string::npos;
        WriteFile("art/stripes.svg",
                  "<?xml version=\"1.0\"?>\n" + root + stripes + (isScaled ? "</g>" : "") + "</svg>");
        auto texture = Content::Load<Texture>("art/stripes.svg");
        ASSERT_TRUE(texture) << root;
        const Bitmap& pixels = texture->Pixels();
        ASSERT_EQ(pixels.height, 512) << root;
        for (const auto& [row, color] : std::vector<std::pair<int, Color>>{{0, {1, 0, 0, 1}},
                                                                           {69, {1, 0, 0, 1}},
                                                                           {71, {0, 1, 0, 1}},
                                                                           {169, {0, 1, 0, 1}},
                                                                           {171, {0, 0, 1, 1}},
                                                                           {511, {0, 0, 1, 1}}}) {
            EXPECT_EQ(pixels.At(20, row), color) << root << " row " << row;
        }
        // The rows where stripes meet mix them.
        const Color redAndGreen = pixels.At(20, 70);
        // The edges at 70.5 and 170.5 run through the middle of rows 70 and 170, so each of these
        // rows is half one colour and half the next.
        const Color greenAndBlue = pixels.At(20, 170);
        for (const auto [first, second] :
             {std::pair(redAndGreen.r, redAndGreen.g), std::pair(greenAndBlue.g, greenAndBlue.b)}) {
            // A sum of 1 means that the two halves fill the row with no gap and no overlap; the
            // second check makes sure that both are there.
            EXPECT_NEAR(first + second, 1, 0.02f) << root;
            EXPECT_GT(std::min(first, second), 0.1f) << root;
        }
        // The next round writes another image under the same name. Letting go of the texture and
        // unloading it makes that load read the file again. The reference to the pixels must not
        // be used after this.
        texture.reset();
        Resources::UnloadUnusedAssets();
    }
}

TEST_F(ContentFiles, AMistakeIsReportedWithItsPlaceAndLeavesTheOpenSceneOpen) {
    // These files are broken each in its own way and do no harm until a case below refers to them.
    WriteFile("loop.json", R"({ "children": [{ "template": "loop.json" }] })");
    WriteFile("bad.png", "not a picture");
    WriteFile("bad.svg", "<svg");
    WriteFile("bad.wav", "not a sound");
    WriteFile("bad.json", R"({ "type": "Recipe", "others": 1 })");
    WriteFile("untyped.json", R"({ "other": null })");
    // The object has no name, so the message calls it "lamp" after its file.
    WriteFile("templates/lamp.json", R"({ "components": [{ "type": "Gizmo" }] })");
    // The path lies inside the folder but the link leads out of it, so comparing the text of the
    // path would not be enough to refuse it.
    std::filesystem::create_symlink("/etc/hostname", GameFolder() / "link.png");
    LoadScene(R"({ "name": "Stays" })");

    // Wraps fields in a door with a gadget, so that the messages begin with Door/Gadget.
    const auto gadget = [](const std::string& fields) {
        return R"({ "name": "Door", "components": [{ "type": "Gadget", )" + fields + " }] }";
    };
    // Each pair is the objects of a scene and a part of the message that they must give. The
    // numbers fail at three different points: a speed of 1e38 breaks its narrow bounds, a score of
    // 1e39 exceeds a float, which ends near 3.4e38, and 1e999 is too large even for a double, so
    // the parser refuses it. Infinities and NaN in words are refused for both fields.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{ oops", "parse error at line 1"},
        {std::string(5000, '['), "nested too deeply"},
        {R"({ "name": "Door", "components": [{ "type": "Gizmo" }] })", R"(Door: unknown type "Gizmo")"},
        {R"({ "name": "Door", "layer": "Attic" })", R"(Door: unknown layer "Attic")"},
        {R"({ "name": "Door", "template": "loop.json" })", "the template loop.json contains itself"},
        {R"({ "template": "templates/lamp.json" })", R"(second.json: templates/lamp.json: lamp: unknown type "Gizmo")"},
        {R"({ "template": "templates/gone.json" })", "second.json: template: there is no file templates/gone.json"},
        {R"({ "name": null })", "second.json: name: expected a text, found null"},
        {R"({ "template": "resources/pair.json", "components": [{ "speed": 2 }] })",
         R"(second.json: Pair: a component needs a "type")"},
        {gadget(R"("recipe": "untyped.json")"), R"(Door/Gadget: recipe: untyped.json: needs a "type")"},
        {gadget(R"("sped": 1)"), R"(Door/Gadget: unknown field "sped")"},
        {gadget(R"("speed": "fast")"), R"(Door/Gadget: speed: expected a number, found "fast")"},
        {gadget(R"("speed": "NaN")"), R"(Door/Gadget: speed: expected a number, found "NaN")"},
        {gadget(R"("speed": "-Infinity")"), R"(speed: expected a number, found "-Infinity")"},
        {gadget(R"("speed": 1e38)"), R"(Door/Gadget: speed: 1e+38 is out of range)"},
        {gadget(R"("speed": 1e999)"), "number overflow"},
        {gadget(R"("score": 1e39)"), R"(Door/Gadget: score: 1e+39 is out of range)"},
        {gadget(R"("score": "Infinity")"), R"(Door/Gadget: score: expected a number, found "Infinity")"},
        {R"({ "name": "Door", "position": [0, "Infinity"] })",
         R"(Door: position: expected a number, found "Infinity")"},
        {R"({ "name": "Door", "rotation": [0, 0, -2e7] })", R"(Door: rotation: -20000000 is out of range)"},
        {R"({ "name": "Door", "scale": 1e10 })", R"(Door: scale: 10000000000 is out of range)"},
        {R"({ "name": "Door", "scale": [1, "NaN"] })", R"(Door: scale: expected a number, found "NaN")"},
        {gadget(R"("mood": "Glad")"), R"(mood: unknown value "Glad"; it can be Calm, Cross)"},
        {gadget(R"("mood": 3)"), R"(Door/Gadget: mood: unknown value 3; it can be Calm, Cross)"},
        {gadget(R"("mood": -1)"), R"(mood: unknown value -1; it can be Calm, Cross)"},
        {gadget(R"("steps": [{}, { "numbr": 1 }])"), R"(steps[1]: unknown field "numbr")"},
        {gadget(R"("steps": [{ "next": "$gone" }])"), R"(steps[0].next: nothing has the "$id")"},
        {gadget(R"("partner": "@Door/Gone")"), R"(partner: there is no object at "@Door/Gone")"},
        {gadget(R"("onUse": [{ "target": "@.", "call": "Fly" }])"), R"(has no operation "Fly")"},
        {gadget(R"("recipe": "bad.json")"), R"(recipe: bad.json: unknown field "others")"},
        {gadget(R"("sprite": "gone.png")"), "there is no file gone.png"},
        {gadget(R"("sprite": "bad.png")"), "not an image"},
        {gadget(R"("sprite": "bad.svg")"), "not an SVG image"},
        {gadget(R"("sound": "bad.wav")"), "bad.wav: not a sound"},
        {gadget(R"("sound": "bad.png")"), "is not of the kind"},
        {gadget(R"("sprite": "../data/x.png")"), "is not inside the game's folder"},
        {gadget(R"("sprite": "link.png")"), "is not inside the game's folder"}};
    for (const auto& [objects, message] : cases) {
        WriteScene("second", objects);
        OpenScene("second");
        // One mistake gives one message. A second one would mean that loading went on after the
        // first.
        ASSERT_EQ(Logged().size(), 1) << objects;
        EXPECT_TRUE(Logged()[0].message.starts_with("scenes/second.json: ")) << Logged()[0].message;
        // Taking the message empties the log for the next case, so a mismatch has to stop the test
        // or it would spoil the counts that follow.
        ASSERT_EQ(TakeLog(message), 1) << message;
        // The earlier scene is closed only once the new one has been read without a mistake.
        EXPECT_TRUE(Object::Find("Stays"));
    }
}

// A place, size, speed or time lies within narrow bounds, but the game's own figures, such as a
// variable's value or a force that never breaks a joint, may be as large as a float holds.
TEST_F(ContentFiles, TheGamesOwnFiguresMayBeAsLargeAsAFloatHolds) {
    // The break force lies just under the largest float, about 3.4028e38, and the score far
    // outside the bounds that hold for a place or a size.
    LoadScene(R"({ "name": "Door", "components": [{ "type": "Gadget", "speed": 1e7, "score": -2.5e9 }] },
        { "name": "Latch", "components": [{ "type": "FixedJoint", "breakForce": 3.4e38 }] })");
    EXPECT_TRUE(Logged().empty());
    EXPECT_FLOAT_EQ(Object::Find("Door")->GetComponent<Gadget>()->score, -2.5e9f);
    EXPECT_FLOAT_EQ(Object::Find("Latch")->GetComponent<FixedJoint>()->breakForce, 3.4e38f);
}

TEST_F(ContentFiles, AMistakeInTheGameFileIsNamedByItsPlaceThere) {
    LoadScene(R"({ "name": "Stays" })");
    OpenScene("third");
    // The message names the entry of the list, counted from 0, because the mistake is there and
    // not in a scene.
    EXPECT_EQ(TakeLog("game.json: scenes[2]: there is no file scenes/third.json"), 1);
    EXPECT_TRUE(Object::Find("Stays"));

    WriteFile("game.json", R"({ "name": "Test", "input": [{ "name": "Across", "scale": "Infinity" }] })");
    try {
        // Reading the game file directly throws, where opening a scene logs.
        GameFile::Read(GameFolder());
        ADD_FAILURE() << "an infinite scale was taken";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), R"(game.json: input[0].scale: expected a number, found "Infinity")");
    }

    // A mistyped scene is named when the game starts, not when the story first goes there.
    WriteScene("main", "");
    // The first scene exists, so the check has to go on to the second entry to find the mistake.
    WriteFile("game.json", R"({ "name": "Test", "scenes": ["scenes/main.json", "scenes/qauy.json"] })");
    Restart();
    // The restart above does not look for the scenes' files; this call does, and it throws at the
    // missing one.
    EXPECT_THAT([] { GameFile::Current().CheckScenes(); },
                testing::ThrowsMessage<ContentError>(
                    testing::StrEq("game.json: scenes[1]: there is no file scenes/qauy.json")));

    WriteFile("game.json", R"({ "name": "Test", "scenes": ["../outside.json"] })");
    Restart();
    Scenes::Load(0);
    // A load is a request that is carried out here, and its failure is logged, not thrown.
    Scenes::ApplyRequests();
    EXPECT_EQ(TakeLog(R"(game.json: scenes[0]: the path "../outside.json" is not inside the game's folder)"), 1);
}

TEST(JsonForm, StoredTextSpellsItsInfinitiesAndReadsThemBack) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (const float value : {infinity, -infinity, std::nanf("")}) {
        // JSON has no number for an infinity or NaN, so the stored style has to spell them as
        // text. Going through Dump and Parse makes sure that the text itself carries the value.
        // The style of content, by contrast, refuses such words.
        const Json stored = Json::Parse(ToJson(value, JsonStyle::Stored).Dump());
        // The values are compared as text because NaN is not equal to itself.
        EXPECT_EQ(ToText(FromJson<float>(stored, JsonStyle::Stored)), ToText(value));
        EXPECT_EQ(
            ToText(FromJson<Vec2>(Json::Parse(ToJson(Vec2(value), JsonStyle::Stored).Dump()), JsonStyle::Stored).y),
            ToText(value));
    }
}

TEST_F(ContentFiles, EveryRegisteredTypeCanBeMadeFromContentAndRoundTripsItsFields) {
    for (const auto& [name, type] : Types().All()) {
        // A type that cannot be made on its own has no create function and is passed over.
        const std::unique_ptr<Entity> made(type->create ? type->create() : nullptr);
        if (!made) continue;
        std::set<std::string_view> fields;
        // The fields are found from the start of the whole object, which need not be where its
        // Entity part begins. Casting to a void pointer gives that start. The name is captured
        // anew because it comes from a structured binding.
        type->ForEachField(dynamic_cast<void*>(made.get()), [&, &name = name](std::string_view field,
                                                                              FieldValue value) {
            EXPECT_TRUE(fields.insert(field).second) << name << " describes " << field << " twice";
            // Writes the value that a new object has and reads it back into the same field, so a
            // default that content itself would refuse is caught here.
            const Json written = WriteJson(*value.type, value.address, JsonStyle::Content);
            EXPECT_NO_THROW(ReadJson(*value.type, value.address, written, JsonStyle::Content)) << name << "." << field;
        });
    }
}

}  // namespace
}  // namespace host
