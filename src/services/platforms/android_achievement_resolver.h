#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/platform/xml.h"

namespace Systems::Platforms {

/// Finds the games service's identifier of an achievement in the "games-ids" resource: a
/// "resources" element whose descendants each hold an achievement key in their first attribute and
/// the identifier as their text.
class AndroidAchievementResolver {
public:
    static constexpr std::string_view AchievementsDocumentName = "games-ids";
    static constexpr std::string_view ResourcesElementName = "resources";
    static constexpr std::string_view AchievementPrefix = "achievement";
    static constexpr char UnderscoreCharacter = '_';
    /// Where the compared part of a key begins, after its first underscore. The first letter of the
    /// name is never compared, so "Engineer" and "engineer" both match "achievement_engineer".
    static constexpr int NameIndexOffset = 2;

    /// Reads the resource; without one, or with a damaged one, no name resolves.
    AndroidAchievementResolver();
    /// From a document's text, for a resource read some other way.
    explicit AndroidAchievementResolver(std::string_view document);

    /// Empty when no element matches, or the first that does has no text.
    std::string GetAchievementIdByName(const std::string& achievementName) const;
    static bool IsAchievementConformName(const host::XmlElement& xElement, const std::string& achievementName);

private:
    void Read(std::string_view document);

    std::vector<host::XmlElement> _achievementsList;  ///< Every element below "resources", in document order.
};

}  // namespace Systems::Platforms
