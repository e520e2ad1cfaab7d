/*
 * Exercises the static event bus with listeners that write what they hear into one shared text.
 * Comparing that text as a whole checks the payloads, the number of calls and the order at once. A
 * bus belongs to the loaded scene, so the fixture loads one before anything subscribes.
 */
#include "puzzles/common/event_bus.h"

#include "support/world_test.h"

namespace {

using Assets::Scripts::Events::EventBus;

/// Writes down what it hears.
struct Ear : host::Component {
    void Plain() { Heard() += Name() + " "; }
    void Number(int value) { Heard() += fmt::format("{}:{} ", Name(), value); }
    void Flag(bool value) { Heard() += fmt::format("{}:{} ", Name(), value); }
    void Thing(const host::AnyRef& value) { Heard() += fmt::format("{}:{} ", Name(), value ? value->Name() : "-"); }
    /// Stops hearing numbers, and tells another name.
    void Relay(int value) {
        // Stopping comes before the nested trigger, so the bus has to cope with a list that
        // changes while it is being called.
        EventBus::StopListening("n", this, &Ear::Relay);
        EventBus::TriggerEvent("relayed", value + 1);
    }

    // One text for all listeners, so the order between them is visible.
    static std::string& Heard() { return host::PerRun<Story>().text; }

private:
    struct Story {
        std::string text;
    };
};

class EventBusTest : public support::WorldTest {
protected:
    EventBusTest() {
        LoadScene(R"({ "name": "Bus", "components": [{ "type": "Assets.Scripts.Events.EventBus" }] })");
        first = Spawn<Ear>("first");
        second = Spawn<Ear>("second");
    }

    host::Ref<Ear> first, second;
};

TEST_F(EventBusTest, EachPayloadKindReachesItsOwnListenersInOrder) {
    // All these subscriptions share the name "n" and differ only in the kind of payload.
    EventBus::StartListening("n", first.Get(), &Ear::Number);
    EventBus::StartListening("n", second.Get(), &Ear::Number);
    EventBus::StartListening("n", second.Get(), &Ear::Flag);
    EventBus::StartListening("n", first.Get(), &Ear::Plain);
    EventBus::StartListeningObject("n", second.Get(), &Ear::Thing);

    EventBus::TriggerEvent("n", 7);
    EXPECT_EQ(Ear::Heard(), "first:7 second:7 ");
    Ear::Heard().clear();
    EventBus::TriggerEvent("n", true);
    EventBus::TriggerEvent("n");
    EventBus::TriggerEventObject("n", &first->GetObject());
    EventBus::TriggerEvent("nobody", 1);
    // The flag reaches Flag, the bare event Plain and the object Thing, while the event that
    // nobody listens to adds nothing.
    EXPECT_EQ(Ear::Heard(), "second:true first second:first ");

    Ear::Heard().clear();
    EventBus::StopListening("n", first.Get(), &Ear::Number);
    EventBus::StopListening("n", first.Get(), &Ear::Flag);  // never subscribed
    EventBus::StopListening("unknown", first.Get(), &Ear::Number);
    EventBus::TriggerEvent("n", 8);
    // Stopping the first listener leaves the second one's subscription alone.
    EXPECT_EQ(Ear::Heard(), "second:8 ");
}

TEST_F(EventBusTest, TwiceSubscribedRunsTwiceAndDestroyedListenersAreSkipped) {
    EventBus::StartListening("n", first.Get(), &Ear::Number);
    EventBus::StartListening("n", first.Get(), &Ear::Number);
    EventBus::StartListening("n", second.Get(), &Ear::Number);
    // Destroyed without unsubscribing, so the bus itself has to notice.
    second->GetObject().DestroyNow();
    EventBus::TriggerEvent("n", 1);
    EXPECT_EQ(Ear::Heard(), "first:1 first:1 ");
}

TEST_F(EventBusTest, ListenersMayStopAndTriggerWhileHearing) {
    EventBus::StartListening("n", first.Get(), &Ear::Relay);
    EventBus::StartListening("n", second.Get(), &Ear::Number);
    EventBus::StartListening("relayed", second.Get(), &Ear::Number);
    EventBus::TriggerEvent("n", 1);
    EventBus::TriggerEvent("n", 5);
    // The nested event is delivered at once: 1 becomes 2 and is heard before the second listener
    // gets the 1. By the 5, the first has stopped listening.
    EXPECT_EQ(Ear::Heard(), "second:2 second:1 second:5 ");
}

TEST_F(EventBusTest, ANewSceneHasANewBusAndNoBusIsAnErrorOnlyWhenUsed) {
    EventBus::StartListening("n", first.Get(), &Ear::Number);
    LoadScene(R"({ "name": "Bus", "components": [{ "type": "Assets.Scripts.Events.EventBus" }] })");
    const auto ear = Spawn<Ear>("third");
    EventBus::StartListening("n", ear.Get(), &Ear::Number);
    EventBus::TriggerEvent("n", 3);
    // The first listener subscribed on the earlier scene's bus, so the new one does not know it.
    EXPECT_EQ(Ear::Heard(), "third:3 ");

    LoadScene("");
    // Stopping without a bus is silent, while triggering and starting each log the error, which
    // gives the 2 below.
    EventBus::StopListening("n", ear.Get(), &Ear::Number);
    EXPECT_EQ(TakeLog("at least one active EventBus"), 0);
    EventBus::TriggerEvent("n", 4);
    EventBus::StartListening("n", ear.Get(), &Ear::Number);
    EXPECT_EQ(TakeLog("There needs to be at least one active EventBus script on a GameObject in your scene. In "
                      "content it is the component \"Assets.Scripts.Events.EventBus\"."),
              2);
    EXPECT_EQ(Ear::Heard(), "third:3 ");
}

}  // namespace
