/*
 * Runs components that write their callbacks into one journal, and compares it with the expected
 * order after loading scenes, stepping frames and changing objects. The same witness component
 * serves the tests of destruction, messages, bindings, events, registries, routines and scene
 * loads. Its onNote hook lets a test interfere from inside a callback, which is where order and
 * lifetime matter most. Taking the journal also empties it, so an expectation covers only what
 * happened since the last take.
 */
#include <gmock/gmock.h>

#include "host/objects/bindings.h"
#include "host/objects/event.h"
#include "host/objects/registry.h"
#include "host/objects/scene.h"
#include "host/objects/time.h"
#include "host/text/strings.h"
#include "support/world_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

// The exchange leaves an empty journal behind, so no entry is seen by two expectations.
Journal TakeJournal() { return std::exchange(PerRun<Journal>(), {}); }

/// Writes down its callbacks, and runs `onNote` after each.
class Witness : public Component {
public:
    static void Describe(Type<Witness>& type) {
        type.Field("order", &Witness::order)
            .Field("onPoke", &Witness::onPoke)
            .Operation("Poke", [](Witness& self) { self.Note("poke"); })
            .Operation("Poke", [](Witness& self, int times) { self.Note("poke" + ToText(times)); });
    }

    void Note(const std::string& what) {
        // The entry is written before the hook runs, so it stands even if the hook throws or
        // destroys the witness. Nothing of the witness is touched after the hook.
        PerRun<Journal>().push_back(Name() + " " + what);
        if (onNote) onNote(what);
    }
    void Hear(int value) { Note(ToText(value)); }

    int order = 0;
    Bindings onPoke;
    std::function<void(const std::string&)> onNote;

private:
    int ExecutionOrder() const override { return order; }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Objects : public support::WorldTest {
protected:
    // The type has to be known by name before a scene text with "type": "Witness" is loaded.
    Objects() { Types().Add<Witness>("Witness"); }

    // Spawns a witness and drops the whole journal, its own wake and enable included. Its start is
    // still to come, in the next step.
    static Ref<Witness> Quiet(std::string name) {
        const auto witness = Spawn<Witness>(std::move(name));
        TakeJournal();
        return witness;
    }
};

TEST_F(Objects, CallbacksComeInOrderAndInactiveObjectsWait) {
    LoadScene(R"({ "name": "A", "components": [{ "type": "Witness" }] },
                 { "name": "B", "components": [{ "type": "Witness", "order": -1 }] },
                 { "name": "C", "active": false, "components": [{ "type": "Witness" }] })");
    // Wake and enable come as a pair for one object before the next has its turn. B goes first
    // because its order of -1 is below A's 0, and C waits since it is inactive.
    EXPECT_THAT(TakeJournal(), ElementsAre("B wake", "B enable", "A wake", "A enable"));
    Step();
    // Within a step the phases do not mix: both starts come first, then both frames, then both
    // late frames.
    EXPECT_THAT(TakeJournal(), ElementsAre("B start", "A start", "B frame", "A frame", "B late", "A late"));

    Find("B")->SetActive(false);
    Find<Witness>("A")->SetEnabled(false);
    Find("C")->SetActive(true);
    Step();
    // C, activated between steps, still gets its start before its first frame, both in the same
    // step.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("B disable", "A disable", "C wake", "C enable", "C start", "C frame", "C late"));
}

TEST_F(Objects, DestructionEmptiesHandlesWhenDueAndIsSafeFromInside) {
    const auto later = Quiet("Later");
    const auto suicide = Quiet("Suicide");
    const auto child = Quiet("Child");
    // As a child of Suicide, this object goes when its parent does, before its own frame callback
    // has come round.
    child->GetObject().SetParent(&suicide->GetObject());
    later->GetObject().Destroy(0.1f);
    suicide->onNote = [self = suicide.Get()](const std::string& what) {
        if (what == "frame") self->GetObject().DestroyNow();
    };

    Step();
    EXPECT_FALSE(suicide || child);
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("Child frame")));
    EXPECT_TRUE(later);
    StepSeconds(0.15f);
    EXPECT_FALSE(later);
}

TEST_F(Objects, AnEmptyHandleCostsOnlyThatCallback) {
    Quiet("Faulty")->onNote = [](const std::string& what) {
        // Using an empty Ref throws. The error must end this callback alone and be logged with the
        // object and component it came from.
        if (what == "frame") Ref<Witness>()->Note("never");
    };
    Quiet("Sound");
    Step();
    EXPECT_THAT(TakeJournal(), testing::Contains("Sound frame"));
    EXPECT_EQ(Logged().at(0).context, "Faulty (Witness)");
    EXPECT_EQ(TakeLog("empty reference"), 1);
}

TEST_F(Objects, ReparentingKeepsThePlaceAndRefusesCycles) {
    const auto parent = Object::Create();
    const auto child = Object::Create();
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    child->SetPosition({5, 2, 3});

    ASSERT_TRUE(child->SetParent(parent));
    // The child lies 4 along x from a parent turned 90 degrees about y and scaled by 2. Undoing
    // the turn puts the offset on z, and undoing the scale halves it to 2.
    EXPECT_LT(glm::distance(child->LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_EQ(child->LossyScale(), Vec3(1));
    EXPECT_FALSE(parent->SetParent(child));
    // A z scale of 0 cannot be undone by division. The place asked for next is 5 straight up from
    // the parent, so it can still be reached exactly.
    parent->SetLocalScale({1, 1, 0});
    child->SetPosition({1, 7, 3});
    EXPECT_LT(glm::distance(child->Position(), {1, 7, 3}), 1e-5f);
}

TEST_F(Objects, MessagesAndBindingsReachOperationsByName) {
    LoadScene(R"({ "name": "A", "components": [{ "type": "Witness", "onPoke": [
                     { "target": "@A/C", "call": "SetActive", "argument": true },
                     { "target": "@A/C", "call": "Poke", "argument": 7 }] }],
                   "children": [{ "name": "B", "components": [{ "type": "Witness" }] },
                                { "name": "C", "active": false, "components": [{ "type": "Witness" }] }] })");
    TakeJournal();
    EXPECT_TRUE(Find("A")->BroadcastMessage("Poke", 2));
    // A string does not fit the int form of Poke, so the form without an argument runs, and the
    // message still counts as received.
    EXPECT_TRUE(Find("A")->SendMessage("Poke", std::string("does not fit")));
    EXPECT_FALSE(Find("A")->SendMessage("Unknown"));
    // Bindings run in the order listed: the first activates C, which wakes it, and only then can
    // the second reach it with 7.
    Find<Witness>("A")->onPoke.Invoke();
    EXPECT_THAT(TakeJournal(), ElementsAre("A poke2", "B poke2", "A poke", "C wake", "C enable", "C poke7"));
}

TEST_F(Objects, EventsAndRegistriesSurviveChangesWhileWalked) {
    const auto a = Quiet("a");
    const auto b = Quiet("b");
    const auto c = Quiet("c");
    const auto d = Quiet("d");
    Event<void(int)> event;
    for (Witness* witness : {a, b, c}) event.Subscribe(witness, &Witness::Hear);
    a->onNote = [&](const std::string& what) {
        if (what != "1") return;
        event.Unsubscribe(b, &Witness::Hear);
        event.Subscribe(d.Get(), &Witness::Hear);
        c->DestroyNow();
    };
    // During this raise b is unsubscribed but still called, c is destroyed and so passed over, and
    // d is added but has to wait for the next raise.
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("a 1", "c disable", "c destroy", "b 1", "a 2", "d 2"));

    Registry<Witness> registry;
    EXPECT_TRUE(registry.Add(a) && registry.Add(b) && !registry.Add(a));
    // Unlike the event, the registry drops a removed entry at once, so b is not visited. An entry
    // added during the walk is again left for later.
    for (Witness* witness : registry) {
        witness->Note("seen");
        registry.Remove(b);
        registry.Add(d);
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("a seen"));
    EXPECT_THAT(registry.ToVector(), ElementsAre(a, d));
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
Routine Pause(Ref<Witness> witness, Wait wait) {
    co_await wait;
    witness->Note("woke");
}

Routine Nest(Ref<Witness> witness) {
    witness->Note("began");
    co_await Pause(witness, Seconds(0.5f));
    // Stopping from inside does not cut the routine off here. It runs on to its next co_await and
    // is never resumed from there.
    witness->StopAllRoutines();
    witness->Note("ran on");
    co_await NextFrame();
    witness->Note("never");
}

TEST_F(Objects, RoutinesNestAndRunOnToTheirNextWaitWhenStopped) {
    const auto witness = Quiet("w");
    // A disabled witness writes no frame entries, yet its routines still run.
    witness->SetEnabled(false);
    Step();
    TakeJournal();
    const RoutineHandle routine = witness->StartRoutine(Nest(witness));
    Step(29);
    EXPECT_THAT(TakeJournal(), ElementsAre("w began"));
    Step(5);
    EXPECT_THAT(TakeJournal(), ElementsAre("w woke", "w ran on"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Objects, OnlyGameTimeWaitsStandStillAtTimeScaleZero) {
    const auto witness = Quiet("w");
    Time::SetScale(0);
    // Each wait is paired with whether it should end while game time stands still.
    const std::vector<std::pair<Wait, bool>> cases{{NextFrame(), true},       {EndOfFrame(), true},
                                                   {RealSeconds(0.1f), true}, {Until([] { return true; }), true},
                                                   {Seconds(0.01f), false},   {PhysicsStep(), false}};
    for (const auto& [wait, ends] : cases) {
        const RoutineHandle routine = witness->StartRoutine(Pause(witness, wait));
        // Even a condition that is already true does not finish the routine within StartRoutine.
        EXPECT_TRUE(routine.IsRunning());
        Step(10);
        EXPECT_EQ(routine.IsRunning(), !ends) << EnumName(wait.kind);
    }

    const RoutineHandle waiting = witness->StartRoutine(Pause(witness, NextFrame()));
    witness->GetObject().SetActive(false);
    // Deactivating the object ends its routines at once, whereas disabling only the component, as
    // in the test above, does not.
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(Objects, ASingleLoadReplacesAllButThePersistentObjects) {
    WriteScene("second", R"({ "name": "New", "components": [{ "type": "Witness" }] })");
    Quiet("Old")->SetEnabled(false);
    const auto kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Scenes::ActiveChanged().Subscribe(
        [](Scene*, Scene* scene) { PerRun<Journal>().push_back("active " + scene->Name()); });
    Scenes::Loaded().Subscribe([](Scene*, LoadSceneMode) { PerRun<Journal>().emplace_back("loaded"); });
    TakeJournal();

    Scenes::Load("second");
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Step();
    // Old is already disabled, so it gives no second "disable". The new scene becomes active
    // before its objects wake, and loaded comes last.
    EXPECT_THAT(TakeJournal(), ElementsAre("Old destroy", "active second", "New wake", "New enable", "loaded"));
    EXPECT_TRUE(kept && kept->IsPersistent());
}

TEST_F(Objects, SlowLoadsHoldAndCancelAndUnloadingActivatesAnother) {
    LoadScene("");
    WriteScene("second", R"({ "name": "New", "components": [{ "type": "Witness" }] })");
    Scenes::LoadAsync("second");
    const auto load = Scenes::LoadAsync("second", LoadSceneMode::Additive);
    load->AllowActivation(false);
    Step(10);
    // A load that may not activate yet stops at 0.9, and none of its objects wake.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    load->AllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    // An additive load leaves the active scene as it was. Only unloading that one makes the other
    // active.
    EXPECT_EQ(Scenes::Active()->Name(), "main");
    Scenes::Unload(*Scenes::Active());
    Step();
    EXPECT_EQ(Scenes::Active(), Find("New")->GetScene());
}

}  // namespace
}  // namespace host
