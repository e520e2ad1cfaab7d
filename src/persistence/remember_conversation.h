/*
 * Declares the component that keeps a conversation's options, and its record, which holds one text
 * list for each kept property.
 */
#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct ConversationData : RememberData {
    static void Describe(host::Type<ConversationData>& type);

    // Entries follow the order of the options, so the third entry of each list belongs to the
    // third option.
    std::string _optionStates;
    std::string _optionLocks;
    std::string _optionChosens;
    int lastOption = 0;
    std::string _optionLabels;
    std::string _optionLineIDs;
};

/// Remembers the states and labels of a conversation's options.
class RememberConversation : public RememberAs<ConversationData> {
public:
    static void Describe(host::Type<RememberConversation>& type);

private:
    void Fill(ConversationData& data) override;
    void Apply(const ConversationData& data) override;
};

}  // namespace PW
