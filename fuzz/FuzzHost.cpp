/*
 * Stands in for a host and its dialog, so that a document object can be loaded, checked and saved
 * in one call. The two callbacks answer from the id they are given and one constant document, and
 * both strip the owner prefix first, so a prefixed and a plain id get the same answer. The
 * callbacks are attached before the load, so that they are in place while it runs.
 */
#include "fuzz/FuzzHost.h"

#include "frame/HostCallbacks.h"
#include "model/XsdObject.h"
#include "platform/testing/ModalDriver.h"

namespace fuzzing {

namespace {

// A key field and two others, one named only per language.
const char* const kMetadata =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ov:Orvex xmlns:ov=\"urn:loomerlib:documents\" version=\"1.0\"><ov:Table TableName=\"t_orders\">"
    "<ov:TableDesc><ov:Content>orders</ov:Content></ov:TableDesc>"
    "<ov:Field DataType=\"string\" IsKey=\"true\"><ov:FieldName>id</ov:FieldName><ov:NickName>id</ov:NickName>"
    "<ov:DisplayName><ov:Content>id</ov:Content></ov:DisplayName>"
    "<ov:Control Control=\"Text\" Order=\"10\" DefaultShow=\"All\"/></ov:Field>"
    "<ov:Field DataType=\"int\"><ov:FieldName>amount</ov:FieldName><ov:NickName>amount</ov:NickName>"
    "<ov:DisplayName><ov:Lang Culture=\"en\">Amount</ov:Lang></ov:DisplayName>"
    "<ov:Control Control=\"Text\" Order=\"20\" DefaultShow=\"All\"/></ov:Field>"
    "<ov:Field DataType=\"datetime\"><ov:FieldName>created</ov:FieldName><ov:NickName>created</ov:NickName>"
    "<ov:DisplayName><ov:Content>created</ov:Content></ov:DisplayName>"
    "<ov:Control Control=\"Text\" Order=\"30\" DefaultShow=\"All\"/></ov:Field>"
    "</ov:Table></ov:Orvex>";

// The object id an owner-prefixed id names, as the reference host takes it.
CString ObjectIdOf(const CString& id)
{
    // Cuts at the first separator: in "demo___qvd_orders" it is at 4, so the rest starts at 7 and
    // gives "qvd_orders". A later separator stays in the id.
    const int separator = id.Find(L"___");
    return separator < 0 ? id : id.Mid(separator + 3);
}

bool Fetch(HostContext, const CString& id, std::string& xml, CString& error)
{
    const CString objectId = ObjectIdOf(id);
    // The prefix is compared with its case; an id shorter than four characters fails too, and
    // `xml` is then left as it was.
    if (objectId.Left(4) != L"qvd_") {
        error = L"“" + objectId + L"”不是元数据。";
        return false;
    }
    xml = kMetadata;
    return true;
}

bool Name(HostContext, const CString& id, CString& name)
{
    // An id that ends with its separator, such as "demo___", leaves an empty name and counts as a
    // failure.
    name = ObjectIdOf(id);
    return !name.IsEmpty();
}

} // namespace

std::string LoadValidateSave(DevicesForm::CXsdObject& object, const std::string& text, bool& opened)
{
    object.m_strXml = text;
    CString message;
    // Load takes its text from m_strXml, so that is set first. Validate runs only on a loaded
    // object, and its message is dropped: callers learn the outcome from `opened`.
    opened = object.Load() && object.Validate(message);
    return opened ? object.Save() : std::string();
}

void AttachQuietHost(DevicesForm::CXsdObject& object)
{
    platform::testing::SetTestEnvironment(true);
    platform::testing::SetFailureReporter([](const std::string&) {});
    object.m_pfnFetchMetadata = DevicesForm::ToHostProc(&Fetch);
    object.m_pfnGetObjectName = DevicesForm::ToHostProc(&Name);
}

} // namespace fuzzing
