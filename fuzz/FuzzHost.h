#pragma once
// What a document-object fuzz target needs of a host: callbacks that always
// answer, and message boxes answered without a person.

#include <string>

namespace DevicesForm {
class CXsdObject;
}

namespace fuzzing {

// Loads and checks `text` with `object`; its save when both pass.
std::string LoadValidateSave(DevicesForm::CXsdObject& object, const std::string& text, bool& opened);

// Wires `object` to a host that answers as the reference host does over a
// repository that holds one small table-metadata document under every
// metadata id ("qvd_…") and names every object by its id: an owner prefix
// ("demo___qvd_orders") names the same object, and an id of another kind is
// no metadata. So references in a fuzzed document resolve. Message boxes
// (the unreadable-document message among them) are answered as a careful
// user would, without a word.
void AttachQuietHost(DevicesForm::CXsdObject& object);

} // namespace fuzzing
