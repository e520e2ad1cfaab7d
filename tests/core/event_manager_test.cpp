/*
 * Checks how events reach their listeners: which answer a filter returns, in what order a state
 * change is announced, how fades are clamped and when a subscription ends. The fixture starts a
 * game and creates two objects to own the subscriptions; each test subscribes, raises the event
 * through its Call_ function and compares what was recorded.
 */
#include "core/event_manager.h"
#include "support/game_test.h"

namespace {

using PW::EventManager;
using PW::GameState;

class Events : public support::GameTest {
protected:
    Events() {
        StartGame();
        first = host::Object::Create("First");
        second = host::Object::Create("Second");
    }

    host::Ref<host::Object> first;  ///< Listeners, made after the scene opens so that they stay.
    host::Ref<host::Object> second;
};

TEST_F(Events, AFilterGivesTheLastListenersAnswer) {
    // With no listeners, the token filter gives an empty string, while the log filter hands its
    // message back unchanged.
    EXPECT_EQ(EventManager::Call_OnRequestTextTokenReplacement("key", "value"), "");
    EXPECT_EQ(EventManager::Call_OnDebugLog("as it was", PW::DebugLogType::Info, nullptr, true), "as it was");

    std::vector<std::string> seen;
    auto& replacement = EventManager::OnRequestTextTokenReplacement();
    replacement.Subscribe(first.Get(), [&](const std::string& key, const std::string& value) {
        seen.push_back(key + value);
        return std::string("first");
    });
    replacement.Subscribe(second.Get(), [&](const std::string& key, const std::string& value) {
        seen.push_back(key + value);
        return std::string("second");
    });
    EXPECT_EQ(EventManager::Call_OnRequestTextTokenReplacement("k", "v"), "second");
    // Both listeners were called with the original key and value, although only the later answer
    // was returned.
    EXPECT_EQ(seen, (std::vector<std::string>{"kv", "kv"}));
}

TEST_F(Events, AStateChangeLeavesTheOldStateFirst) {
    std::vector<std::string> calls;
    EventManager::OnExitGameState().Subscribe(
        first.Get(), [&](GameState state) { calls.push_back(fmt::format("exit {}", static_cast<int>(state))); });
    EventManager::OnEnterGameState().Subscribe(
        first.Get(), [&](GameState state) { calls.push_back(fmt::format("enter {}", static_cast<int>(state))); });
    // Cutscene, numbered 1, is the state being left and Paused, numbered 3, the one being entered.
    EventManager::Call_OnChangeGameState(GameState::Cutscene, GameState::Paused);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit 1", "enter 3"}));
}

TEST_F(Events, SoundtracksNeverHearANegativeFade) {
    std::vector<float> fades;
    EventManager::OnPlayMusic().Subscribe(first.Get(), [&](int, bool, float fade, int) { fades.push_back(fade); });
    EventManager::OnStopAmbience().Subscribe(first.Get(), [&](float fade) { fades.push_back(fade); });
    EventManager::Call_OnPlaySoundtrack(2, true, false, -1, 0);
    // The second argument chooses music or ambience. If this call reached the music listener, a
    // fade of 3 would appear in the list.
    EventManager::Call_OnPlaySoundtrack(2, false, false, 3, 0);  // Ambience, which nobody hears.
    EventManager::Call_OnStopSoundtrack(false, -0.5f);
    EXPECT_EQ(fades, (std::vector<float>{0, 0}));
}

TEST_F(Events, EachSubscriptionIsCalled) {
    int calls = 0;
    const auto count = [&] { ++calls; };
    EventManager::OnStartScene().Subscribe(first.Get(), count);
    // The same listener and callback are added twice on purpose: subscriptions are not merged, so
    // one event counts two.
    EventManager::OnStartScene().Subscribe(first.Get(), count);
    EventManager::Call_OnStartScene();
    EXPECT_EQ(calls, 2);

    // A destroyed listener hears nothing more.
    first->Destroy();
    // The destruction takes effect during this step, after which the reference tests as empty.
    Step();
    ASSERT_FALSE(first);
    EventManager::Call_OnStartScene();
    EXPECT_EQ(calls, 2);
}

}  // namespace
