#pragma once
// The process-wide single instances: the form model, the table-metadata
// designer's working context and the five document objects. Each accessor
// builds its object on first use; the resets delete it so that the next call
// builds a fresh one. The entry points decide which they reset.
//
// The objects belong to the form model and the designers; each accessor is
// defined beside the class it builds (the form model's in the frame, which
// may see the model).

namespace DevicesForm {
class CDevicesForm;
}
class CDataXmlContext;
class CDataXml;
class CModuleObject;
class CWfCreatorObject;
class CWfContentObject;
class CWfProcessObject;

DevicesForm::CDevicesForm* GetDevicesForm();
CDataXmlContext* GetDataXmlContext();
CDataXml* GetDataXml();
CModuleObject* GetModuleObject();
CWfCreatorObject* GetWfCreatorObject();
CWfContentObject* GetWfContentObject();
CWfProcessObject* GetWfProcessObject();

void ResetDevicesForm();
void ResetDataXml();
void ResetModuleObject();
void ResetWfCreatorObject();
void ResetWfContentObject();
void ResetWfProcessObject();

// Whether an object is held now, for the entry points' and tests' checks.
bool IsDevicesFormBuilt();
bool IsDataXmlContextBuilt();
bool IsDataXmlBuilt();
bool IsModuleObjectBuilt();
bool IsWfCreatorObjectBuilt();
bool IsWfContentObjectBuilt();
bool IsWfProcessObjectBuilt();
