#pragma once
// The easy-search document as the designer edits it: the root's first child
// is edited in one working form, the list "ov:KnVolumeEasySearch", and
// written in the stored kind the display mode asks for. Plain functions
// over the binding tree, tested without windows.

#include <optional>
#include <string>
#include <vector>

#include "designers/metadata/DataRightBinding.h"
#include "designers/picklists/CodeTableDocument.h"
#include "platform/core/CString.h"

struct soap;

namespace OVEasySearch {
class _ov__Orvex;
class __ov__union_Orvex;
class ov__KnVolumeEasySearchType;
class _ov__KnVolumeTreeEasySearch;
class _ov__PoorTreeEasySearch;
} // namespace OVEasySearch

// How the drop-down panel shows the items.
enum EasySearchMode { EasySearchList = 0, EasySearchStandardTree = 1, EasySearchSimpleTree = 2 };

// The six texts of the tree settings, in this order.
enum EasySearchTreeText {
    TreeCode = 0,
    TreeParent,
    TreeDisplay,
    TreeLeafField,
    TreeLeafValue,
    TreeRootId,
    TreeTextCount
};

// What the page holds and writes into the working form at save.
struct EasySearchPageValues {
    CString connection;
    int mode = EasySearchList;
    bool leafOnly = false;
    std::vector<CString> treeTexts;
    CString pyField;
    CString sort;
    CString filter;
    bool needParse = false;
    bool sqlInject = true;
    unsigned topCount = 15;
    DataRightValues right;
    // Whether the document as read held a data right of a kind the
    // data-right dialog does not offer: the dialog offers it back for the
    // whole run, also after another kind was chosen. While no kind is
    // chosen (right.index < 0) the right stays as read.
    bool readOfOtherKind = false;

    CString TreeText(int index) const
    {
        return index < static_cast<int>(treeTexts.size()) ? treeTexts[static_cast<size_t>(index)] : CString();
    }
    void SetTreeText(int index, const CString& text)
    {
        if (static_cast<int>(treeTexts.size()) <= index)
            treeTexts.resize(static_cast<size_t>(index) + 1);
        treeTexts[static_cast<size_t>(index)] = text;
    }
};

// The object of a stored kind the document was read in, updated in place
// when it is saved in that kind again; null for a kind it did not hold.
// The list kind needs none: the working form is that object.
struct EasySearchStored {
    OVEasySearch::_ov__KnVolumeTreeEasySearch* tree = nullptr;
    OVEasySearch::_ov__PoorTreeEasySearch* simpleTree = nullptr;
};

OVEasySearch::_ov__Orvex* NewEasySearchRoot(struct soap* ctx);
OVEasySearch::__ov__union_Orvex* FirstEasySearch(OVEasySearch::_ov__Orvex* root);
// The working form: the first child when it is a list with its object.
OVEasySearch::ov__KnVolumeEasySearchType* EasySearchListForm(OVEasySearch::_ov__Orvex* root);

// Whether the designer can show the document: no child yet, or a first
// child of the kinds it converts (the list and tree kinds on table
// metadata). Other kinds open in the code view.
bool IsDesignableEasySearch(OVEasySearch::_ov__Orvex* root);

// Turns the first child into the working list form, which carries every
// member the list shares with the kind read: the older kinds
// ("ov:KnEasySearch", "ov:KnTreeEasySearch") and the trees, whose mode,
// leaf flag and tree texts go into `page` and whose object goes into
// `stored`. True when the document counts as changed (an older kind was
// converted).
bool ConvertToListForm(struct soap* ctx, OVEasySearch::_ov__Orvex* root, EasySearchPageValues& page,
                       EasySearchStored& stored);

// Writes into the list form each of the page's values that differs from
// what the list form holds; what the page holds as read stays as read.
// `sortAsRead` is OrderBy as the run read it.
void WritePageValues(struct soap* ctx, OVEasySearch::ov__KnVolumeEasySearchType& list, const EasySearchPageValues& page,
                     const CString& volumeName, const std::optional<StoredSort>& sortAsRead = std::nullopt);

// The data right of the list form as the data-right dialog numbers it.
DataRightValues ReadListDataRight(const OVEasySearch::ov__KnVolumeEasySearchType& list);

// Puts the object of the kind the mode asks for in the root's first child,
// named: the object read in that kind updated in place, else (the user
// changed the kind) a new one carrying every member it shares with the
// list form. The list form stays for the next save.
bool BuildStoredKind(struct soap* ctx, OVEasySearch::_ov__Orvex* root, const EasySearchPageValues& page,
                     EasySearchStored& stored, const CString& volumeName, const CString& name);
// Puts the list form back as the first child after a write.
void RestoreListForm(OVEasySearch::_ov__Orvex* root, OVEasySearch::ov__KnVolumeEasySearchType* list);

int ReadEasySearchText(struct soap* ctx, OVEasySearch::_ov__Orvex* root, const std::string& text);
bool WriteEasySearchText(struct soap* ctx, OVEasySearch::_ov__Orvex* root, std::string& text);
