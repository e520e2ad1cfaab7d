#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actionlists/action.h"

namespace host {
class AnimationClip;
}

namespace PW {

class Char;
class Speech;
enum class SpeechMenuLimit;
enum class SpeechMenuType;

/// An action about one speaker: a character, a player, or with neither the narrator.
class SpeakerAction : public Action {
public:
    static void Describe(host::Type<SpeakerAction>& type);

    host::Ref<Char> speaker;
    int constantID = 0;
    int parameterID = -1;  ///< With `isPlayer`, an integer parameter that gives the player's ID.
    bool isPlayer = false;
    int playerID = -1;  ///< Negative for the active player.

    void AssignValues(const ActionParameters* parameters) override;
    host::Ref<Char> Speaker() const { return runtimeSpeaker; }

protected:
    using Action::Action;

private:
    host::Ref<Char> runtimeSpeaker;
};

class ActionSpeech : public SpeakerAction {
public:
    static void Describe(host::Type<ActionSpeech>& type);
    static std::shared_ptr<ActionSpeech> CreateNew(Char* charToSpeak, std::string subtitleText,
                                                   bool waitUntilFinish = true, int translationID = -1);

    ActionSpeech();

    std::string messageText;
    int lineID = -1;
    std::vector<int> multiLineIDs;  ///< Of the second and later parts, when the settings separate lines.
    bool isBackground = false;
    bool noAnimation = false;
    float waitTimeOffset = 0;  ///< Seconds to wait after the line.

    // For the speaker's animation engine.
    std::shared_ptr<host::AnimationClip> headClip;
    std::shared_ptr<host::AnimationClip> mouthClip;
    bool play2DHeadAnim = false;
    std::string headClip2D;
    int headLayer = 0;
    bool play2DMouthAnim = false;
    std::string mouthClip2D;
    int mouthLayer = 0;

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    struct Line {
        std::string text;
        int lineID;
    };
    enum class Stage { Speaking, BetweenLines, Lingering };

    std::vector<Line> TranslatedLines() const;
    std::string WithTokensExpanded(const std::string& text) const;
    float Begin();
    void StartSpeech();
    float FollowSpeech();

    bool runActionListInBackground = false;
    std::optional<ActionParameters> parameters_;
    std::vector<Line> lines_;
    std::size_t splitIndex = 0;
    Stage stage_ = Stage::Speaking;
    std::shared_ptr<Speech> speech_;
};

class ActionSpeechStop : public Action {
public:
    static void Describe(host::Type<ActionSpeechStop>& type);

    ActionSpeechStop();

    bool forceMenus = false;  ///< Subtitle menus go at once, without their transition.
    SpeechMenuLimit speechMenuLimit{};
    SpeechMenuType speechMenuType{};
    std::string limitToCharacters;  ///< Names, separated by commas.

    float Run() override;
};

class ActionSpeechWait : public SpeakerAction {
public:
    static void Describe(host::Type<ActionSpeechWait>& type);

    ActionSpeechWait();

    int lineID = -1;  ///< From 0, waits for that line rather than for a speaker.

    float Run() override;
    void Skip() override {}
};

}  // namespace PW
