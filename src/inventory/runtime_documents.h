#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/objects/object.h"

namespace PW {

class Document;
struct PlayerData;

/// Which documents the player holds, which one is open, and where each was left.
class RuntimeDocuments : public host::Component {
public:
    static void Describe(host::Type<RuntimeDocuments>& type);

    void OnInitPersistentEngine();

    const std::shared_ptr<Document>& ActiveDocument() const { return activeDocument; }
    void OpenDocument(Document* document);
    void OpenDocument(int documentID);
    void CloseDocument();

    bool DocumentIsInCollection(int documentID) const;
    void AddToCollection(const Document* document);
    void RemoveFromCollection(const Document* document);
    void ClearCollection();
    /// In the order of collecting; with categories, only those in one of them.
    std::vector<int> GetCollectedDocumentIDs(const std::vector<int>& categoryIDs = {}) const;

    /// Pages count from 1.
    int GetLastOpenPage(const Document* document) const;
    void SetLastOpenPage(const Document* document, int page);

    void SavePlayerDocuments(PlayerData& playerData) const;
    void AssignPlayerDocuments(const PlayerData& playerData);

private:
    struct Bookmark {
        int documentID;
        int page;
    };

    void GetDocumentsOnStart();
    void StorePage(int documentID, int page);

    std::shared_ptr<Document> activeDocument;
    host::Ref<Document> closing_;
    std::vector<int> collectedDocuments;
    std::vector<Bookmark> lastOpenPages;  ///< In the order of first reading, which saves show.
};

}  // namespace PW
