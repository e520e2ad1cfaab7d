/*
 * Checks that remember components write the state of their object into a text record and put it
 * back. A test takes the text from `SaveData`, or builds a record by hand and encodes it with
 * `Serializer`, then hands it to `LoadData` and looks at the object itself. The button states are
 * matched by position, so records that are longer or shorter than the button list get special
 * attention.
 */
#include "core/kick_starter.h"
#include "interaction/button.h"
#include "interaction/hotspot.h"
#include "persistence/remember_hotspot.h"
#include "persistence/remember_name.h"
#include "persistence/serializer.h"
#include "support/game_test.h"

namespace {

using PW::HotspotData;
using PW::Serializer;

class RememberComponents : public support::GameTest {
protected:
    // Runs for each test anew, so changes to the chest in one test do not reach the next.
    RememberComponents() {
        StartGame(R"(
            { "name": "Chest", "components": [
                { "type": "Hotspot", "hotspotName": "Chest", "useButtons": [{}, {}, {}], "provideInvInteraction": true },
                { "type": "RememberHotspot", "constantID": 3 } ] },
            { "name": "Bare", "components": [
                { "type": "Hotspot", "provideUseInteraction": false },
                { "type": "RememberHotspot", "constantID": 4 } ] },
            { "name": "Plaque", "components": [{ "type": "RememberName", "constantID": 6 }] })");
    }

    // A text without a record is reported and gives a default one, so the caller's comparisons can
    // go on without reading an empty optional.
    static HotspotData Record(const std::string& text) {
        const auto record = Serializer::LoadScriptData<HotspotData>(text);
        EXPECT_TRUE(record);
        return record.value_or(HotspotData());
    }
};

TEST_F(RememberComponents, AHotspotRecordsItsButtonsAndName) {
    const auto chest = Find<PW::Hotspot>("Chest");
    chest->useButtons[1]->isDisabled = true;
    const auto record = Record(Find<PW::RememberHotspot>("Chest")->SaveData());
    EXPECT_EQ(record.objectID, 3);
    EXPECT_TRUE(record.isOn);
    // Bars separate the sections and commas the buttons. The middle section belongs to the use
    // buttons, with 1 for disabled: here the second of three.
    EXPECT_EQ(record.buttonStates, "0|0,1,0|0");
    EXPECT_EQ(record.hotspotName, "Chest");
    // Without use buttons, the section is "0" and gives nothing back.
    EXPECT_EQ(Record(Find<PW::RememberHotspot>("Bare")->SaveData()).buttonStates, "0|0|0");
}

TEST_F(RememberComponents, ByPositionStringsApplyWhereTheyOverlap) {
    const auto chest = Find<PW::Hotspot>("Chest");
    const auto remember = Find<PW::RememberHotspot>("Chest");
    // In turn: five flags for three buttons, where the surplus is dropped; one flag, which leaves
    // the other buttons alone; an empty flag, which is skipped but keeps its place; no text at
    // all; and surplus sections.
    for (const auto& [states, expected] : std::initializer_list<std::pair<std::string, std::array<bool, 3>>>{
             {"0|1,1,1,1,1|1", {true, true, true}},
             {"0|1", {true, false, false}},
             {"0|1,,1|", {true, false, true}},
             {"", {false, false, false}},
             {"0|0,1|0|9|9", {false, true, false}},
         }) {
        // Clears what the previous case disabled, so that an untouched button shows up as false.
        for (const auto& button : chest->useButtons) button->isDisabled = false;
        HotspotData record;
        record.objectID = 3;
        record.isOn = true;
        record.buttonStates = states;
        remember->LoadData(Serializer::SaveScriptData(record));
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_EQ(chest->useButtons[index]->isDisabled, expected[index]) << states << " " << index;
    }
}

TEST_F(RememberComponents, APreventedRecordChangesOnlyTheFlag) {
    const auto chest = Find<PW::Hotspot>("Chest");
    const auto remember = Find<PW::RememberHotspot>("Chest");
    HotspotData record;
    record.objectID = 3;
    record.savePrevented = true;
    record.hotspotName = "Renamed";
    remember->LoadData(Serializer::SaveScriptData(record));
    // The new name in the record must not arrive either: `savePrevented` is taken over, and the
    // rest is passed by.
    EXPECT_TRUE(chest->IsOn());
    EXPECT_EQ(chest->GetName(0), "Chest");
    EXPECT_TRUE(remember->SavePrevented());
    EXPECT_TRUE(Record(remember->SaveData()).savePrevented);
}

TEST_F(RememberComponents, ARecordAppliedBeforeWakingWinsOverTheStartState) {
    // A copy that is inactive has not woken; its record arrives first.
    const auto copy = Find("Chest")->Instantiate();
    copy->SetActive(false);
    auto remember = copy->GetComponent<PW::RememberHotspot>();
    // Contradicts the record, which turns the hotspot off. If waking applied the start state over
    // the record, the hotspot would end up on.
    remember->startState = PW::PW_OnOff::On;
    HotspotData record;
    record.objectID = 3;
    record.isOn = false;
    remember->LoadData(Serializer::SaveScriptData(record));
    copy->SetActive(true);
    Step();
    EXPECT_FALSE(copy->GetComponent<PW::Hotspot>()->IsOn());
}

TEST_F(RememberComponents, ANameIsKeptAndGivenBack) {
    const auto plaque = Find("Plaque");
    const auto remember = Find<PW::RememberName>("Plaque");
    plaque->SetName("Polished plaque");
    const auto text = remember->SaveData();
    // Changes the name once more after saving; otherwise the check would pass even if `LoadData`
    // did nothing.
    plaque->SetName("Plaque");
    remember->LoadData(text);
    EXPECT_EQ(plaque->Name(), "Polished plaque");
}

}  // namespace
