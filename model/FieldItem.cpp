/*
 * Sets a field's defaults and converts its upload size between whole megabytes, which are edited,
 * and the stored thousandths. Both forms are kept, so that a fraction read from a document
 * survives until the megabytes change.
 */
#include "model/FieldItem.h"

#include <limits>

namespace DevicesForm {

namespace {
constexpr unsigned kStoredPerMegabyte = 1000;
}

bool IsIntegerDataType(int dataType)
{
    return dataType == DataTypeLong || dataType == DataTypeShort || dataType == DataTypeInt;
}

CFieldItem::CFieldItem()
{
    Reset();
}

CFieldItem::CFieldItem(const CString& name, const CString& nickName, const CString& displayName)
    : Name(name), NickName(nickName), DisplayName(displayName)
{
    // Runs after the names are set and leaves them alone.
    Reset();
}

void CFieldItem::Reset()
{
    DefaultShow = L"Detail Insert List Update";
    TextHead = false;
    Align = 1;
    TitleAlign = 1;
    HintKind = 1;
    HintPosition = 0;
    UnitNum = 1;
    CheckValue = L"1";
    UnCheckValue = L"0";
    MaxSize = 10;
    // Reset together with MaxSize; otherwise an earlier 10500 would still match 10 megabytes and
    // be returned.
    m_nDocumentMaxSize = 10 * kStoredPerMegabyte;
    UploadToDatabase = true;
    ShowFileName = true;
    BrowserCache = true;
    UploadToDisk = false;
    QueryMode = 1;
    Span = false;
    PlaceHolder = true;
}

// Stored 2500 shows as 2 and returns 2500; with MaxSize edited to 3 it returns 3000. A negative
// size gives 0.
unsigned CFieldItem::GetDocumentMaxSize() const
{
    if (MaxSize < 0)
        return 0;
    const unsigned megabytes = static_cast<unsigned>(MaxSize);
    // The stored value still belongs to the megabytes shown: keep its
    // fraction instead of rounding it away.
    if (m_nDocumentMaxSize / kStoredPerMegabyte == megabytes)
        return m_nDocumentMaxSize;
    // Caps the megabytes so that the multiplication cannot wrap around.
    const unsigned largest = std::numeric_limits<unsigned>::max() / kStoredPerMegabyte;
    return (megabytes > largest ? largest : megabytes) * kStoredPerMegabyte;
}

void CFieldItem::SetDocumentMaxSize(unsigned stored)
{
    m_nDocumentMaxSize = stored;
    const unsigned megabytes = stored / kStoredPerMegabyte;
    MaxSize = static_cast<int>(megabytes);
}

// The destination must already hold enough fields, as nothing is inserted. Copying runs front to
// back, so overlapping ranges work only when the destination lies before first.
FieldList::iterator CopyFieldItems(FieldList::const_iterator first, FieldList::const_iterator last,
                                   FieldList::iterator destination)
{
    for (; first != last; ++first, ++destination)
        *destination = *first;
    return destination;
}

} // namespace DevicesForm
