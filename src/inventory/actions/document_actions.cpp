/*
 * Lets an action list ask about, change and open the player's documents, through the runtime
 * documents object that `KickStarter` hands out. Each action settles its document in
 * `AssignValues`, from a list parameter or from its own id, and acts on it afterwards in
 * `CheckCondition`, `Run` or `Skip`. The check and the collection change keep the result as an id,
 * while opening keeps the found document, since it may have to compare it over several calls of
 * `Run`. Without the runtime object, the check is false and the other two finish without effect.
 */
#include "inventory/actions/document_actions.h"

#include "core/kick_starter.h"
#include "inventory/document.h"
#include "inventory/runtime_documents.h"

namespace PW {

// ActionDocumentCheck

ActionDocumentCheck::ActionDocumentCheck()
    : ActionCheck(ActionCategory::Document, "Check", "Asks whether the player has collected a document.") {}

void ActionDocumentCheck::Describe(host::Type<ActionDocumentCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), documentID, parameterID);
    type.About("documentID", "the document, by its id in the inventory manager")
        .About("parameterID", "the list's document parameter that sets documentID instead; -1 for none");
}

std::shared_ptr<ActionDocumentCheck> ActionDocumentCheck::CreateNew(int documentID) {
    const auto action = Action::CreateNew<ActionDocumentCheck>();
    action->documentID = documentID;
    return action;
}

// Writes the result over `documentID`, which is also passed in as the value to keep when no
// parameter applies.
void ActionDocumentCheck::AssignValues(const ActionParameters* parameters) {
    documentID = AssignDocumentID(parameters, parameterID, documentID);
}

bool ActionDocumentCheck::CheckCondition() {
    const auto documents = KickStarter::runtimeDocuments();
    // With no runtime object, the answer is "not collected" and nothing is dereferenced.
    return documents && documents->DocumentIsInCollection(documentID);
}

// ActionDocumentCollection

ActionDocumentCollection::ActionDocumentCollection()
    : Action(ActionCategory::Document, "Add or remove", "Adds a document to the player's collection, or removes it.") {}

void ActionDocumentCollection::Describe(host::Type<ActionDocumentCollection>& type) {
    PW_FIELDS(type.Base<Action>(), documentID, parameterID, documentCollectionMethod);
    type.About("documentID", "the document, by its id in the inventory manager; not for Clear")
        .About("parameterID", "the list's document parameter that sets documentID instead; -1 for none")
        .About("documentCollectionMethod",
               "add the document to the player's collection, remove it, or empty the collection");
}

std::shared_ptr<ActionDocumentCollection> ActionDocumentCollection::CreateNew_Add(int documentID) {
    const auto action = Action::CreateNew<ActionDocumentCollection>();
    action->documentID = documentID;
    return action;
}

std::shared_ptr<ActionDocumentCollection> ActionDocumentCollection::CreateNew_Remove(int documentID) {
    const auto action = CreateNew_Add(documentID);
    action->documentCollectionMethod = DocumentCollectionMethod::Remove;
    return action;
}

// Sets no `documentID`, because `Run` handles `Clear` before it looks up a document.
std::shared_ptr<ActionDocumentCollection> ActionDocumentCollection::CreateNew_Clear() {
    const auto action = Action::CreateNew<ActionDocumentCollection>();
    action->documentCollectionMethod = DocumentCollectionMethod::Clear;
    return action;
}

void ActionDocumentCollection::AssignValues(const ActionParameters* parameters) {
    documentID = AssignDocumentID(parameters, parameterID, documentID);
}

float ActionDocumentCollection::Run() {
    const auto documents = KickStarter::runtimeDocuments();
    if (!documents) return Finish();
    // `Clear` comes before the lookup, so it works whatever `documentID` holds. For the other two
    // methods, an id that finds no document leaves the collection unchanged.
    if (documentCollectionMethod == DocumentCollectionMethod::Clear) {
        documents->ClearCollection();
    } else if (const auto document = Document::Find(documentID)) {
        if (documentCollectionMethod == DocumentCollectionMethod::Add) {
            documents->AddToCollection(document.get());
        } else {
            documents->RemoveFromCollection(document.get());
        }
    }
    return Finish();
}

// ActionDocumentOpen

ActionDocumentOpen::ActionDocumentOpen()
    : Action(ActionCategory::Document, "Open", "Opens a document, and can wait until the player closes it.") {}

void ActionDocumentOpen::Describe(host::Type<ActionDocumentOpen>& type) {
    PW_FIELDS(type.Base<Action>(), documentID, parameterID, addToCollection);
    type.About("documentID", "the document to open, by its id in the inventory manager")
        .About("parameterID", "the list's document parameter that sets documentID instead; -1 for none")
        .About("addToCollection", "the document is also added to the player's collection");
}

std::shared_ptr<ActionDocumentOpen> ActionDocumentOpen::CreateNew(int documentID, bool addToCollection,
                                                                  bool waitUntilClose) {
    const auto action = Action::CreateNew<ActionDocumentOpen>();
    action->documentID = documentID;
    action->addToCollection = addToCollection;
    action->willWait = waitUntilClose;
    return action;
}

// Looks the document up once and keeps it, leaving `documentID` as it was set. If nothing is
// found, `runtimeDocument` is null, and `Run` and `Skip` then open nothing.
void ActionDocumentOpen::AssignValues(const ActionParameters* parameters) {
    runtimeDocument = Document::Find(AssignDocumentID(parameters, parameterID, documentID));
}

bool ActionDocumentOpen::IsOpen() const {
    const auto documents = KickStarter::runtimeDocuments();
    // The test of `runtimeDocument` matters: without it, a missing document would equal an empty
    // `ActiveDocument()` and count as open.
    return documents && runtimeDocument && documents->ActiveDocument() == runtimeDocument;
}

// Works in two phases. The first call adds and opens the document; calls made while `isRunning` is
// set only ask whether it is still the active one, and finish once it has been closed or another
// has taken its place.
float ActionDocumentOpen::Run() {
    const auto documents = KickStarter::runtimeDocuments();
    if (!runtimeDocument || !documents) return Finish();
    if (isRunning) return IsOpen() ? Wait() : Finish();

    if (addToCollection) documents->AddToCollection(runtimeDocument.get());
    documents->OpenDocument(runtimeDocument.get());
    return willWait ? Wait() : Finish();
}

void ActionDocumentOpen::Skip() {
    const auto documents = KickStarter::runtimeDocuments();
    // Cleared ahead of the early return, so that a skipped action does not stay in its waiting
    // phase even when there is no document.
    isRunning = false;
    if (!runtimeDocument || !documents) return;
    if (addToCollection) documents->AddToCollection(runtimeDocument.get());
    // Without waiting, the document would still be open when the list moved on, so the skip opens
    // it too. With waiting, the end state is a closed document, so it is never opened here.
    if (!willWait) {
        documents->OpenDocument(runtimeDocument.get());
    } else if (IsOpen()) {
        // The reader would have closed it before the list went on.
        documents->CloseDocument();
    }
}

}  // namespace PW
