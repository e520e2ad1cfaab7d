/*
 * Flattens an XML document into a list of elements at construction, then answers lookups by
 * scanning that list in order. The first element whose key fits the name gives the identifier. A
 * document that does not parse, or has another root element, leaves the list empty, and every
 * lookup then returns an empty string.
 */
#include "services/platforms/android_achievement_resolver.h"

#include "host/content/content.h"

namespace Systems::Platforms {
namespace {

void CollectDescendants(const host::XmlElement& element, std::vector<host::XmlElement>& found) {
    for (const host::XmlElement& child : element.children) {
        // Adding the child before its descendants gives document order, which decides between
        // several matches. The elements are copied, so the list outlives the parsed tree.
        found.push_back(child);
        CollectDescendants(child, found);
    }
}

}  // namespace

AndroidAchievementResolver::AndroidAchievementResolver() {
    if (const auto resource = host::Resources::Load<host::TextAsset>(AchievementsDocumentName)) Read(resource->text);
}

AndroidAchievementResolver::AndroidAchievementResolver(std::string_view document) { Read(document); }

void AndroidAchievementResolver::Read(std::string_view document) {
    const auto root = host::XmlElement::Parse(document);
    if (!root || root->name != ResourcesElementName) return;
    CollectDescendants(*root, _achievementsList);
}

std::string AndroidAchievementResolver::GetAchievementIdByName(const std::string& achievementName) const {
    for (const host::XmlElement& element : _achievementsList) {
        if (IsAchievementConformName(element, achievementName)) return element.text;
    }
    return {};
}

bool AndroidAchievementResolver::IsAchievementConformName(const host::XmlElement& xElement,
                                                          const std::string& achievementName) {
    if (xElement.attributes.empty()) return false;
    const std::string& value = xElement.attributes.front().second;
    if (value.find(AchievementPrefix) == std::string::npos) return false;

    // Without an underscore the key is compared from its second letter.
    const std::size_t underscore = value.find(UnderscoreCharacter);
    // In "achievement_engineer" the underscore is at 11, so start is 12 + 2 - 1 = 13 and "ngineer"
    // is compared.
    const std::size_t start = (underscore == std::string::npos ? 0 : underscore + 1) + NameIndexOffset - 1;
    // A key that ends at or just after its underscore has nothing to compare, and would match any name.
    if (start >= value.size()) return false;
    // The rest of the key may stand anywhere in the name, with its case respected: "ngineer" is
    // found in "Engineer" but not in "ENGINEER".
    return achievementName.find(std::string_view(value).substr(start)) != std::string::npos;
}

}  // namespace Systems::Platforms
