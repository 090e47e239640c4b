#pragma once
// The easy-search document as the designer edits it: the root's first child
// is edited in one working form, the list "ov:KnVolumeEasySearch", and
// written in the stored kind the display mode asks for. Plain functions
// over the binding tree, tested without windows.

#include <string>
#include <vector>

#include "designers/metadata/DataRightBinding.h"
#include "platform/core/CString.h"

struct soap;

namespace OVEasySearch {
class _ov__Orvex;
class __ov__union_Orvex;
class ov__KnVolumeEasySearchType;
class ov__DependencyType;
class _ov__EmptyDataRight;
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
    int topCount = 15;
    DataRightValues right;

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

// Values of the opened document that no control shows, written back with
// every kind the designer writes.
struct EasySearchKept {
    bool present = false;
    CString description;
    CString nameExpression;
    CString displayNameExpression;
    CString idField;
    CString nameField;
    CString searchMethod;
    CString emptyMarco;
    OVEasySearch::ov__DependencyType* dependency = nullptr;
    OVEasySearch::_ov__EmptyDataRight* emptyRight = nullptr;
    // The table name of a simple tree's scheme, kept while the tree stays on
    // the metadata it was read with.
    CString schemeFileName;
    CString schemeTableName;
};

OVEasySearch::_ov__Orvex* NewEasySearchRoot(struct soap* ctx);
OVEasySearch::__ov__union_Orvex* FirstEasySearch(OVEasySearch::_ov__Orvex* root);
// The working form: the first child when it is a list with its object.
OVEasySearch::ov__KnVolumeEasySearchType* EasySearchListForm(OVEasySearch::_ov__Orvex* root);

// Whether the designer can show the document: no child yet, or a first
// child of the kinds it converts (the list and tree kinds on table
// metadata). Other kinds open in the code view.
bool IsDesignableEasySearch(OVEasySearch::_ov__Orvex* root);

// The kept values of a first child of the list, standard-tree or
// simple-tree kind; nothing kept for any other.
EasySearchKept ReadKeptValues(OVEasySearch::_ov__Orvex* root);

// Turns the first child into the working list form: the older kinds
// ("ov:KnEasySearch", "ov:KnTreeEasySearch") and the trees, whose mode,
// leaf flag and tree texts go into `page`. True when the document counts
// as changed (an older kind was converted).
bool ConvertToListForm(struct soap* ctx, OVEasySearch::_ov__Orvex* root, EasySearchPageValues& page);

// Writes the page's values into the list form.
void WritePageValues(struct soap* ctx, OVEasySearch::ov__KnVolumeEasySearchType& list, const EasySearchPageValues& page,
                     const CString& volumeName);

// The data right of the list form as the data-right dialog numbers it.
DataRightValues ReadListDataRight(const OVEasySearch::ov__KnVolumeEasySearchType& list);

// Builds the first child of the stored kind from the list form, names it
// and gives it the kept values, and puts it in the root's first child; the
// list form stays untouched for the next save.
bool BuildStoredKind(struct soap* ctx, OVEasySearch::_ov__Orvex* root, const EasySearchPageValues& page,
                     const EasySearchKept& kept, const CString& volumeName, const CString& name);
// Puts the list form back as the first child after a write.
void RestoreListForm(OVEasySearch::_ov__Orvex* root, OVEasySearch::ov__KnVolumeEasySearchType* list);

int ReadEasySearchText(struct soap* ctx, OVEasySearch::_ov__Orvex* root, const std::string& text);
bool WriteEasySearchText(struct soap* ctx, OVEasySearch::_ov__Orvex* root, std::string& text);
