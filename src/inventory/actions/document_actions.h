#pragma once

#include <memory>

#include "actionlists/action.h"

namespace PW {

class Document;

/// Whether the player has collected a document.
class ActionDocumentCheck : public ActionCheck {
public:
    ActionDocumentCheck();
    static void Describe(host::Type<ActionDocumentCheck>& type);
    static std::shared_ptr<ActionDocumentCheck> CreateNew(int documentID);

    int documentID = 0;
    int parameterID = -1;  ///< A `Document` parameter that names it instead.

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;
};

enum class DocumentCollectionMethod { Add, Remove, Clear };

/// Gives the player a document, takes one away, or takes them all.
class ActionDocumentCollection : public Action {
public:
    ActionDocumentCollection();
    static void Describe(host::Type<ActionDocumentCollection>& type);
    static std::shared_ptr<ActionDocumentCollection> CreateNew_Add(int documentID);
    static std::shared_ptr<ActionDocumentCollection> CreateNew_Remove(int documentID);
    static std::shared_ptr<ActionDocumentCollection> CreateNew_Clear();

    int documentID = 0;
    int parameterID = -1;
    DocumentCollectionMethod documentCollectionMethod = DocumentCollectionMethod::Add;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

/// Opens a document for reading, and with `willWait` waits until the reader closes it.
class ActionDocumentOpen : public Action {
public:
    ActionDocumentOpen();
    static void Describe(host::Type<ActionDocumentOpen>& type);
    static std::shared_ptr<ActionDocumentOpen> CreateNew(int documentID, bool addToCollection = false,
                                                         bool waitUntilClose = false);

    int documentID = 0;
    int parameterID = -1;
    bool addToCollection = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    bool IsOpen() const;

    std::shared_ptr<Document> runtimeDocument;
};

}  // namespace PW
