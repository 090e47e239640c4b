#pragma once
// One field (column) of a table and how it is edited and shown.

#include <type_traits>
#include <utility>
#include <vector>

#include "model/Dispay.h"
#include "model/JuelValue.h"
#include "model/PageHolder.h"

namespace DevicesForm {

// Data type codes of a field (the document's data-type enumeration).
enum DataTypeCode {
    DataTypeBinary = 0,
    DataTypeDate = 1,
    DataTypeDecimal = 2,
    DataTypeDouble = 3,
    DataTypeText = 4,
    DataTypeLong = 5,
    DataTypeString = 6,
    DataTypeGuid = 7,
    DataTypeBit = 8,
    DataTypeShort = 9,
    DataTypeXml = 10,
    DataTypeMoney = 11,
    DataTypeDateTime = 12,
    DataTypeBlob = 13,
    DataTypeByte = 14,
    DataTypeInt = 15,
    DataTypeGeography = 16,
};

// Control kinds of a field (0 to 17), the codes every designer uses.
enum ControlKindCode {
    ControlText = 0,
    ControlLabel = 1,
    ControlDate = 2,
    ControlDateTime = 3,
    ControlCombo = 5,
    ControlCheckBox = 7,
    ControlPassword = 8,
    ControlEasySearch = 9,
    ControlMultipleEasySearch = 10,
    ControlCheckBoxList = 11,
    ControlRichText = 12,
    ControlRadioGroup = 13,
    ControlHidden = 14,
    ControlTextArea = 15,
    ControlUpload = 16,
};

// Where a field's values are looked up (CFieldItem::SourceKind).
enum LookupKind {
    LookupNone = 0,
    LookupCodeTable = 1,
    LookupEasySearch = 2,
};

// long, short and int.
bool IsIntegerDataType(int dataType);

using TextPair = std::pair<CString, CString>;
using TextPairList = std::vector<TextPair>;

class CFieldItem {
public:
    CFieldItem();
    CFieldItem(const CString& name, const CString& nickName, const CString& displayName);

    // Restores the defaults of the page, hint, layout, check and upload
    // settings; names, types, sources and displays stay as they are.
    void Reset();

    void SetName(CString text) { Name = text; }
    CString GetName() const { return Name; }
    void SetNickName(CString text) { NickName = text; }
    void SetDisplayName(CString text) { DisplayName = text; }
    CString GetHint() const { return Hint; }
    CString GetLabelDecoder() const { return LabelDecoder; }
    CString GetCodeTable() const { return CodeTable; }
    void SetCodeTable(CString text) { CodeTable = text; }
    CString GetEasySearch() const { return EasySearch; }
    void SetEasySearch(CString text) { EasySearch = text; }
    CString GetDefaultShow() const { return DefaultShow; }
    CString GetCheckValue() const { return CheckValue; }
    CString GetUnCheckValue() const { return UnCheckValue; }
    CString GetEmptyTitle() const { return EmptyTitle; }
    CString GetServerPathField() const { return ServerPathField; }
    CString GetContentField() const { return ContentField; }
    CString GetMimeTypeField() const { return MimeTypeField; }
    CString GetSizeField() const { return SizeField; }
    CString GetFileExt() const { return FileExt; }

    // The upload size as the document holds it (thousandths of a megabyte).
    // A size read from a document writes back unchanged, also when it is no
    // whole number of megabytes, until MaxSize is edited.
    unsigned GetDocumentMaxSize() const;
    void SetDocumentMaxSize(unsigned stored);

    CString Name;        // the column name
    CString NickName;    // the field's identifier on pages
    CString DisplayName; // its caption
    bool IsKey = false;
    int DataType = DataTypeBinary; // DataTypeCode
    bool IsAutoInc = false;
    bool IsEmpty = false; // the value may be empty (nullable column)
    bool PlaceHolder = true;
    int HintKind = 1; // 0 none, 1 place-holder hint, 2 hint element
    CString Hint;
    int HintPosition = 0; // 0 "PlaceHolder", 1 "Front", 2 "End"
    int Length = 0;
    CString LabelDecoder;      // code table decoding a text-label field
    CString CodeTable;         // without the volume prefix
    CString EasySearch;        // without the volume prefix
    int SourceKind = 0;        // 0 none, 1 code table, 2 easy search
    TextPairList AdditionInfo; // code table: data nick name, decoder nick name
    TextPairList RefValue;     // the same for the easy search
    int Layout = 0;            // 0 "PerUnit", 1 "PerLine"
    int UnitNum = 1;
    int ControlType = ControlText; // ControlKindCode, 0 to 17
    unsigned Order = 0;            // the control's Order, as wide as stored
    CString DefaultShow = L"Detail Insert List Update";
    int ListWidth = 0; // written when 1 or more
    bool TextHead = false;
    int QueryMode = 1; // Search: 0 "true", 1 "false", 2 "only"
    bool Span = false; // range query; numeric and date types only
    // The list and detail pages' display settings, made when somebody first
    // changes them: most fields keep the standard ones, and a table may hold
    // thousands of fields.
    PageHolder<CDispay> ListDisplay;
    PageHolder<CDispay> DetailDisplay;
    bool ReadOnly = false;
    JuelValue DefaultValue;
    JuelValue QueryDefaultValue;
    JuelValue QueryEndDefaultValue;
    int Align = 1; // 0 center, 1 left, 2 right
    int TitleAlign = 1;
    CString CheckValue = L"1";
    CString UnCheckValue = L"0";
    CString EmptyTitle;
    bool UploadToDatabase = true; // "数据库"
    bool ShowFileName = true;     // "下载时显示数据库表中对应的文件名"
    bool BrowserCache = true;     // "缓存到浏览器"
    CString UploadContext;
    bool UploadToDisk = false; // takes precedence over the database
    CString UploadPath;        // "存放路径"
    CString VirtualPath;       // "虚拟路径"
    CString ServerPathField;
    CString ContentField;
    CString MimeTypeField;
    CString SizeField;
    int MaxSize = 10; // megabytes ("最大容量(MB)")
    CString FileExt;

    // The control kind and search mode as the document held them, -1 for a
    // field made in the designer. A document may give a field its own control
    // on some pages; those entries are the document's, written back as read
    // until the user changes one of the two they depend on.
    int ReadControlType = -1;
    int ReadQueryMode = -1;

private:
    unsigned m_nDocumentMaxSize = 10000; // as last read, see GetDocumentMaxSize
};

using FieldList = std::vector<CFieldItem>;

// A growing field list moves its items rather than copying them.
static_assert(std::is_nothrow_move_constructible_v<CFieldItem>, "CFieldItem must move without throwing");
static_assert(std::is_nothrow_move_assignable_v<CFieldItem>, "CFieldItem must move without throwing");

// Assigns the fields of [first, last) one by one to consecutive fields from
// destination on; returns the end of the destination range.
FieldList::iterator CopyFieldItems(FieldList::const_iterator first, FieldList::const_iterator last,
                                   FieldList::iterator destination);

} // namespace DevicesForm
