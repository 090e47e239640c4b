#pragma once
// The module and workflow document objects as the frame reaches them: the
// part every document object shares (host context, host value, callbacks,
// text), and the names the workflow objects keep. Defined beside each
// object, as the single-instance accessors are; each call builds the object
// when none is held.

#include "platform/core/CString.h"

namespace DevicesForm {
class CXsdObject;
}

DevicesForm::CXsdObject* GetModuleDocument();
DevicesForm::CXsdObject* GetWfCreatorDocument();
DevicesForm::CXsdObject* GetWfContentDocument();
DevicesForm::CXsdObject* GetWfProcessDocument();

// The document object the code view of a kind (a CodeViewMode) saves
// through, from the entry points' table of designers; null for the kinds
// that save through the host's named callback.
DevicesForm::CXsdObject* DocumentOfKind(int kind);

// The owner prefix of the workflow objects, and the creator's registration
// name.
void SetWfCreatorNames(const CString& volumeName, const CString& registrationName);
void SetWfContentVolumeName(const CString& volumeName);
void SetWfProcessVolumeName(const CString& volumeName);
