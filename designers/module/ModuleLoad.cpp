// The load path of the module document object: the tree read from the
// document into the form model. Nothing here reports an error: what the
// designer does not implement sets the object's unsupported-node flag, what
// it has to rewrite sets the form's m_bNeedsSave, and whatever is absent
// leaves the model's defaults. The data source is read in
// ModuleLoadSource.cpp.

#include <set>
#include <string>

#include "ModuleH.h"
#include "designers/common/ExpressionItems.h"
#include "designers/module/DesktopPageRules.h"
#include "designers/module/ModuleLoadParts.h"
#include "designers/module/ModuleObject.h"
#include "designers/module/PageDataKinds.h"
#include "designers/module/PageDataOfItsKind.h"
#include "designers/module/PageMakerOfItsKind.h"
#include "model/DevicesForm.h"

using namespace Module;
using namespace module_load;
using DevicesForm::CDevicesForm;
using DevicesForm::CPage;
using DevicesForm::CPageDetail;
using DevicesForm::CPageEdit;
using DevicesForm::CPageList;
using DevicesForm::CTable;
using DevicesForm::CTableDetail;
using DevicesForm::PageItem;
using module_page_data::PageDataAs;
using module_page_data::PageDataFits;
using module_page_data::PageDataOfItsKind;

namespace {

// Selectors of the choices read here.
enum MetaDataKind {
    MetaSingleXml = 1,
    MetaSingleKnXml = 4,
    MetaSingleKnVolumeXml = 5,
    MetaMasterDetail = 6,
    MetaSingleDetailList = 7,
    MetaMasterMultiDetail = 8,
    MetaSingleSchema = 9,
};
enum SingleMetaKind { SingleMetaXml = 1, SingleMetaKnXml = 2, SingleMetaSchema = 3 };

enum PageMakerKind {
    MakerSingleTemplate = 14,
    MakerSingleMobileTemplate = 15,
    MakerSingleDialogTemplate = 16,
    MakerClientRoute = 17,
    MakerSingleStatTemplate = 19,
    MakerSingleStatDialogTemplate = 20,
    MakerSingleDetailListTemplate = 21,
    MakerMasterDetailTemplate = 22,
    MakerSingleTreeTemplate = 23,
    MakerMultipleStatTemplate = 24,
    MakerSingleDetailListStatTemplate = 26,
    MakerSingleDetailListStatDialogTemplate = 27,
    MakerSingleMobileStatTemplate = 29,
};

enum PageDataKind {
    DataNormalDetail = 1,
    DataNormalEdit = 2,
    DataNormalList = 3,
    DataMobileEdit = 4,
    DataMobileDetail = 5,
    DataMobileList = 6,
    DataNormalStatList = 7,
    DataMobileStatList = 8,
    DataNormalMultiEdit = 11,
};

constexpr int kScriptCss = 1;

class CModuleLoader {
public:
    CModuleLoader(CModuleObject& object, CDevicesForm& form) : m_object(object), m_form(form) {}

    void Run(const _ov__Module& module)
    {
        m_form.m_strTitle = GetShownLanguageText(module.Title);
        if (module.MetaData)
            ReadMetaData(*module.MetaData);
        // After the metadata, so that a resolver's file name replaces the
        // metadata's and the child tables find their detail tables.
        if (module.Source)
            ReadSource(m_object, m_form, *module.Source);
        // A document named only by a resolver shows the host's name for it,
        // as it does once a save has made the metadata name it.
        NameResolverDocument(Main());
        for (CTableDetail& detail : m_form.m_vecDetailTables)
            NameResolverDocument(detail);
        if (module.PageMaker)
            WalkPageMaker(module.PageMaker->__union_PageMakerType, module.PageMaker->union_PageMakerType);
    }

private:
    CTable& Main() { return m_form.m_MainTable; }
    void Unsupported() { m_object.m_bUnsupportedNodes = true; }

    // ---- Metadata ------------------------------------------------------------

    void ReadMetaData(const ov__MetaDataType& metaData)
    {
        const int kind = metaData.__union_MetaDataType;
        const auto& choice = metaData.union_MetaDataType;
        Main().m_Meta.m_nKind = kind;
        switch (kind) {
        case MetaSingleKnXml:
            // Written back as schema metadata.
            m_form.m_bNeedsSave = true;
            if (choice.SingleKnXmlMetaData)
                ReadMainKnXml(*choice.SingleKnXmlMetaData);
            break;
        case MetaMasterDetail:
            if (const _ov__MasterDetailMetaData* meta = choice.MasterDetailMetaData) {
                ReadMainSingle(meta->Master);
                m_form.m_vecDetailTables.clear();
                AddDetailMeta(meta->Detail);
            }
            break;
        case MetaSingleDetailList:
            if (const _ov__SingleDetailListMetaData* meta = choice.SingleDetailListMetaData) {
                ReadMainSingle(meta->Main);
                ReadDetailMetas(meta->Detail);
            }
            break;
        case MetaMasterMultiDetail:
            if (const _ov__MasterMultiDetailMetaData* meta = choice.MasterMultiDetailMetaData) {
                ReadMainSingle(meta->Master);
                ReadDetailMetas(meta->Detail);
            }
            break;
        case MetaSingleSchema:
            if (choice.SingleSchemaMetaData)
                ReadMainSchema(*choice.SingleSchemaMetaData);
            break;
        case MetaSingleXml:
            if (choice.SingleXmlMetaData)
                ReadMainShared(*choice.SingleXmlMetaData);
            break;
        case MetaSingleKnVolumeXml:
            if (choice.SingleKnVolumeXmlMetaData)
                ReadMainShared(*choice.SingleKnVolumeXmlMetaData);
            break;
        default:
            // Nothing chosen yet (a new document) and the kinds the designer
            // does not edit: nothing to read, and the save keeps them as read
            // until the user changes what it writes there.
            break;
        }
    }

    void ReadDetailMetas(const std::vector<ov__DetailMetaDataType*>& details)
    {
        m_form.m_vecDetailTables.clear();
        for (const ov__DetailMetaDataType* detail : details)
            AddDetailMeta(detail);
    }

    void ReadMainSingle(const ov__SingleMetaDataType* meta)
    {
        if (!meta)
            return;
        const auto& choice = meta->union_SingleMetaDataType;
        if (meta->__union_SingleMetaDataType == SingleMetaKnXml && choice.SingleKnXmlMetaData)
            ReadMainKnXml(*choice.SingleKnXmlMetaData);
        else if (meta->__union_SingleMetaDataType == SingleMetaSchema && choice.SingleSchemaMetaData)
            ReadMainSchema(*choice.SingleSchemaMetaData);
        else if (meta->__union_SingleMetaDataType == SingleMetaXml && choice.SingleXmlMetaData)
            ReadMainShared(*choice.SingleXmlMetaData);
        // A table's metadata of another kind (one naming its document by its
        // path, or of a kind this version does not know) names nothing the
        // designer reads; the save keeps it as read.
    }

    // The metadata document a table scheme names; none for a scheme of
    // another kind, which the save keeps as read.
    static const std::wstring* SchemeFileName(const ov__TableSchemeExType* scheme)
    {
        if (!scheme || scheme->__union_TableSchemeExType != kSchemeKnVolume ||
            !scheme->union_TableSchemeExType.KnVolumeLoomerDataXml)
            return nullptr;
        return &scheme->union_TableSchemeExType.KnVolumeLoomerDataXml->FileName;
    }

    // The older form holds the table's title as the schema form does: it is
    // the title the pages show and the save keeps.
    void ReadMainKnXml(const _ov__SingleKnXmlMetaData& meta)
    {
        ReadTableName(&meta.FileName, Main());
        ReadMainShared(meta);
    }

    // The settings every kind of the main table's metadata holds alike:
    // layout, attributes and title. Metadata naming its document in a way
    // the designer does not write (by its path, or as another owner's) has
    // only these read, so that the pages show them and a save that turns it
    // into the schema form carries them over.
    template <class Meta> void ReadMainShared(const Meta& meta)
    {
        ReadTableLayout(meta, Main());
        ReadMainAttributes(meta);
        Main().SetTitle(GetShownLanguageText(meta.TableDesc));
    }

    void ReadMainSchema(const _ov__SingleSchemaMetaData& meta)
    {
        ReadTableName(SchemeFileName(meta.Scheme), Main());
        ReadMainShared(meta);
    }

    void NameResolverDocument(CTable& table)
    {
        if (table.m_Meta.m_strCaption.IsEmpty() && !table.m_Meta.m_strName.IsEmpty())
            table.m_Meta.m_strCaption = m_object.LookupObjectName(table.m_Meta.m_strName);
    }

    // The metadata document a table rests on: its id as stored, the host's
    // display name and the fields.
    void ReadTableName(const std::wstring* fileName, CTable& table)
    {
        if (!fileName)
            return;
        const CString name(*fileName);
        table.m_Meta.m_strName = name;
        table.m_Meta.m_strCaption = m_object.LookupObjectName(name);
        m_object.LoadTableMetaData(name, table);
    }

    template <class Meta> static void ReadTableLayout(const Meta& meta, CTable& table)
    {
        CopyIf(meta.ColumnCount, table.m_nColumnCount);
        CopyIf(meta.CommitDetail, table.m_bCommitDetail);
    }

    template <class Meta> void ReadMainAttributes(const Meta& meta)
    {
        CopyIf(meta.DisableAutoDetailLink, Main().m_PcList->m_bDisableAutoDetailLink);
        CopyIf(meta.JsonDataType, Main().m_nJsonDataType);
        CopyTextIf(meta.SearchCtrlMethod, Main().m_strSearchCtrlMethod);
        CopyTextIf(meta.TableName, Main().m_strSchemaTableName);
    }

    template <class Meta> void ReadDetailSingle(const Meta& meta, const std::wstring* fileName, CTableDetail& detail)
    {
        ReadTableName(fileName, detail);
        ReadTableLayout(meta, detail);
        detail.SetTitle(GetShownLanguageText(meta.TableDesc));
    }

    void AddDetailMeta(const ov__DetailMetaDataType* meta)
    {
        CTableDetail detail;
        detail.m_nReadIndex = static_cast<int>(m_form.m_vecDetailTables.size());
        if (meta) {
            detail.m_nListStyle = static_cast<int>(meta->ListStyle);
            CopyIf(meta->IsFix, detail.m_bIsFix);
            const auto& choice = meta->union_SingleMetaDataType;
            if (meta->__union_SingleMetaDataType == SingleMetaKnXml && choice.SingleKnXmlMetaData)
                ReadDetailSingle(*choice.SingleKnXmlMetaData, &choice.SingleKnXmlMetaData->FileName, detail);
            else if (meta->__union_SingleMetaDataType == SingleMetaSchema && choice.SingleSchemaMetaData)
                ReadDetailSingle(*choice.SingleSchemaMetaData, SchemeFileName(choice.SingleSchemaMetaData->Scheme),
                                 detail);
            else if (meta->__union_SingleMetaDataType == SingleMetaXml && choice.SingleXmlMetaData)
                detail.SetTitle(GetShownLanguageText(choice.SingleXmlMetaData->TableDesc));
        }
        m_form.m_vecDetailTables.push_back(std::move(detail));
    }

    // ---- Page makers -----------------------------------------------------------

    template <class Choice> void WalkPageMaker(int kind, const Choice& choice)
    {
        // A mobile page maker stored under a desktop page maker's name holds
        // mobile pages, as under its own.
        if (const auto* mobile = module_page_maker::MobileStoredAsDesktop(kind, choice)) {
            Main().m_bMobilePages = true;
            ReadMobileItems(mobile);
            return;
        }
        switch (kind) {
        case MakerSingleTemplate:
            ReadDesktopItems(choice.SingleTemplateMarkerPageMaker);
            break;
        case MakerSingleDialogTemplate:
            // The dialog kinds say the list opens its pages in a popup window,
            // whatever its operators say (a view model's carry none).
            Main().m_PcList->m_bIsDialog = true;
            ReadDesktopItems(choice.SingleDialogTemplateMarkerPageMaker);
            break;
        case MakerSingleStatTemplate:
            ReadDesktopItems(choice.SingleStatTemplateMarkerPageMaker);
            break;
        case MakerSingleStatDialogTemplate:
            Main().m_PcList->m_bIsDialog = true;
            ReadDesktopItems(choice.SingleStatDialogTemplateMarkerPageMaker);
            break;
        case MakerSingleDetailListTemplate:
            ReadDesktopItems(choice.SingleDetailListTemplateMarkerPageMaker);
            break;
        case MakerMasterDetailTemplate:
            ReadDesktopItems(choice.MasterDetailTemplateMarkerPageMaker);
            break;
        case MakerMultipleStatTemplate:
            ReadDesktopItems(choice.MultipleStatTemplateMarkerPageMaker);
            break;
        case MakerSingleDetailListStatTemplate:
            ReadDesktopItems(choice.SingleDetailListStatTemplateMarkerPageMaker);
            break;
        case MakerSingleDetailListStatDialogTemplate:
            Main().m_PcList->m_bIsDialog = true;
            ReadDesktopItems(choice.SingleDetailListStatDialogTemplateMarkerPageMaker);
            break;
        // Wherever a mobile page maker stands, its pages are the form's
        // mobile pages, so that a save keeps them.
        case MakerSingleMobileTemplate:
            Main().m_bMobilePages = true;
            ReadMobileItems(choice.SingleMobileTemplateMarkerPageMaker);
            break;
        case MakerSingleMobileStatTemplate:
            Main().m_bMobilePages = true;
            ReadMobileItems(choice.SingleMobileStatTemplateMarkerPageMaker);
            break;
        case MakerClientRoute:
            // A route in a route's mobile part would give the mobile clients
            // desktop pages of their own, which the form does not have.
            if (m_inMobilePart) {
                Unsupported();
                break;
            }
            if (const _ov__ClientRoutePageMaker* route = choice.ClientRoutePageMaker) {
                WalkPageMaker(route->PC.__union_PageMakerType, route->PC.union_PageMakerType);
                if (route->Mobile) {
                    Main().m_bMobilePages = true;
                    const bool outerPart = m_inMobilePart;
                    m_inMobilePart = true;
                    WalkPageMaker(route->Mobile->__union_PageMakerType, route->Mobile->union_PageMakerType);
                    m_inMobilePart = outerPart;
                }
            }
            break;
        case MakerSingleTreeTemplate:
            if (const ov__SingleTreeMarkerPageMakerType* tree = choice.SingleTreeTemplateMarkerPageMaker) {
                if (tree->DefaultNewRootCaption)
                    Main().SetNewRootCaption(CString(*tree->DefaultNewRootCaption));
                CopyTextIf(tree->DefaultNewChildCaption, Main().m_strNewChildCaption);
                CopyIf(tree->ShowNewRootButton, Main().m_bShowNewRootButton);
                CopyIf(tree->ShowUpDownButton, Main().m_bShowUpDownButton);
                // Where the desktop pages of a form of another kind stand,
                // its items are those pages, which the save keeps writing
                // there.
                if (m_form.m_nFormKind != DevicesForm::FormTree && !m_inMobilePart)
                    ReadDesktopItems(tree);
            }
            break;
        default: // exception, dialog detail list, open content and the rest
            Unsupported();
            break;
        }
    }

    // The page's scripts, emptied and refilled.
    static void ReadScripts(const std::vector<ov__UserScriptType*>& scripts, CPage& page)
    {
        page.m_vecScripts.clear();
        for (const ov__UserScriptType* script : scripts) {
            if (!script)
                continue;
            PageItem item;
            item.m_nType = script->Type ? static_cast<int>(*script->Type) : kScriptCss;
            item.m_bTypeStated = script->Type != nullptr;
            item.m_strPath = CString(script->__item);
            item.m_nUseAppPath = script->UseAppPath && !*script->UseAppPath ? 0 : 1;
            item.m_bUseAppPathStated = script->UseAppPath && *script->UseAppPath;
            item.m_bRead = true;
            page.m_vecScripts.push_back(item);
        }
    }

    // The custom return address of the insert and the update page alike:
    // save writes it for both.
    static void ReadReturn(const _ov__CompositeMarkerPageMakerType_Item& item, CPageEdit& page)
    {
        CopyTextIf(item.DestUrl, page.m_strReturnPage);
        if (item.CustomUrl)
            page.m_CustomReturnUrl = ReadJuelConfigItem(static_cast<const ov__JuelConfigItem*>(item.CustomUrl));
        page.m_strAlertMessage = GetShownLanguageText(item.AlertMessage);
    }

    // Whether the item is the first of a main-table page's style: the save
    // updates that one and keeps any later one as read, so the load shows it.
    static bool FirstOfItsPage(std::set<std::wstring>& seen, const std::wstring& style)
    {
        if (style != L"List" && style != L"Insert" && style != L"Update" && style != L"Detail")
            return true;
        return seen.insert(style).second;
    }

    template <class Maker> void ReadDesktopItems(const Maker* maker)
    {
        if (!maker)
            return;
        size_t detailList = 0;
        std::set<std::wstring> seen;
        for (const _ov__CompositeMarkerPageMakerType_Item& item : maker->Item) {
            const std::wstring& style = item.Style;
            if (!FirstOfItsPage(seen, style))
                continue;
            // Page data stored under its base's name reads as its own kind.
            const ov__PageDataType pageData = item.PageData ? PageDataOfItsKind(*item.PageData) : ov__PageDataType();
            const int dataKind = item.PageData ? pageData.__union_PageDataType : 0;
            const auto* data = item.PageData ? &pageData.union_PageDataType : nullptr;
            // Settings of another kind than the page's show what they share
            // with the page's own; the save keeps them as read.
            const bool own = PageDataFits(style, dataKind, true);
            CTable& main = Main();
            if (style == L"List") {
                CPageList& page = *main.m_PcList;
                CopyTextIf(item.Template, page.m_strTemplate);
                CopyIf(item.DataType, page.m_nDataType);
                ReadScripts(item.Script, page);
                if (!own)
                    ReadStatListData(PageDataAs<_ov__NormalStatListData>(pageData), page, m_form.m_nFormKind);
                else if (dataKind == DataNormalList && data->NormalListData)
                    ReadListData(*data->NormalListData, page, m_form.m_nFormKind);
                else if (dataKind == DataNormalStatList && data->NormalStatListData)
                    ReadStatListData(*data->NormalStatListData, page, m_form.m_nFormKind);
            } else if (style == L"Insert" || style == L"Update") {
                const bool insert = style == L"Insert";
                CPageEdit& page = insert ? *main.m_PcInsert : *main.m_PcUpdate;
                ReadReturn(item, page);
                ReadScripts(item.Script, page);
                if (!own) {
                    ReadEditData(PageDataAs<ov__NormalEditDataType>(pageData), page);
                } else if (dataKind == DataNormalMultiEdit && data->NormalMultiEditData) {
                    ReadEditData(*data->NormalMultiEditData, page);
                    CopyIf(data->NormalMultiEditData->UseTabStyle, page.m_bEditDetails);
                } else if (dataKind == DataNormalEdit && data->NormalEditData) {
                    ReadEditData(*data->NormalEditData, page);
                }
            } else if (style == L"Detail") {
                CPageDetail& page = *main.m_PcDetail;
                ReadScripts(item.Script, page);
                if (!own)
                    ReadDetailData(PageDataAs<ov__NormalDetailDataType>(pageData), page);
                else if (dataKind == DataNormalDetail && data->NormalDetailData)
                    ReadDetailData(*data->NormalDetailData, page);
            } else if (style.find(L"CDetailList") != std::wstring::npos) {
                // The n-th such item is the list of the n-th detail table,
                // whatever number its style carries.
                const size_t index = detailList++;
                if (index >= m_form.m_vecDetailTables.size())
                    continue;
                CPageList& page = *m_form.m_vecDetailTables[index].m_PcList;
                if (!own)
                    ReadDetailListData(PageDataAs<ov__NormalListDataType>(pageData), page);
                else if (dataKind == DataNormalList && data->NormalListData)
                    ReadDetailListData(*data->NormalListData, page);
            }
        }
    }

    static void ReadDetailData(const ov__NormalDetailDataType& detail, CPageDetail& page)
    {
        page.m_bShowTitle = detail.ShowTitle;
        CopyTextIf(detail.TitleFormat, page.m_strTitleFormat);
        page.m_bIgnoreEmptyField = detail.IgnoreEmptyField;
        CopyIf(detail.SpaceMode, page.m_nSpaceMode);
    }

    static void ReadEditData(const ov__NormalEditDataType& data, CPageEdit& page)
    {
        page.m_bShowTitle = data.ShowTitle;
        CopyTextIf(data.SaveButtonCaption, page.m_strSaveCaption);
    }

    static void ReadRowOperatorStyle(const _ov__NormalListDataType_RowOperatorStyle* style, CPageList& page)
    {
        if (!style)
            return;
        CopyIf(style->Style, page.m_nRowOperatorStyle);
        CopyTextIf(style->MenuCaption, page.m_strMenuCaption);
        page.m_bRowOperatorStyleStated = style->Style != nullptr;
        page.m_bMenuCaptionStated = style->MenuCaption != nullptr;
        CopyTextIf(style->FixOperatorIds, page.m_strFixOperatorIds);
    }

    // The operation column's position and the multi-delete flag go into the
    // pair the list page shows and the save writes for the form kind (the
    // source was read before the page makers).
    static void ReadListData(const ov__NormalListDataType& data, CPageList& page, int formKind)
    {
        page.SetNoDataCaption(CString(data.NoDataCaption));
        page.SetOperationCaption(CString(data.OperationCaption));
        page.m_bShowListHeader = data.ShowListHeader;
        CopyIf(data.OperatorPosition, OperatorPositionOf(page, formKind));
        page.m_nOperatorWidth = static_cast<int>(data.OperatorWidth);
        CopyIf(data.SearchCheckBox, page.m_nSearchCheckBox);
        page.m_bShowTitle = data.ShowTitle;
        CopyIf(data.ShowHintInHead, page.m_bShowHintInHead);
        MultiDeleteOf(page, formKind) = data.ShowMultiDelete;
        page.m_bShowPage = data.ShowPage;
        CopyIf(data.AutoInsertQueryCondition, page.m_bAutoInsertQueryCondition);
        CopyTextIf(data.TitleFormat, page.m_strTitleFormat);
        ReadRowOperatorStyle(data.RowOperatorStyle, page);
    }

    static void ReadStatListData(const _ov__NormalStatListData& data, CPageList& page, int formKind)
    {
        ReadListData(data, page, formKind);
        CopyTextIf(data.SubTotalCaption, page.m_strSubTotalCaption);
        CopyIf(data.SubTotalPosition, page.m_nSubTotalPosition);
        CopyTextIf(data.TotalCaption, page.m_strTotalCaption);
        CopyIf(data.TotalPosition, page.m_nTotalPosition);
        CopyIf(data.AutoQuery, page.m_bAutoQuery);
    }

    static void ReadDetailListData(const ov__NormalListDataType& data, CPageList& page)
    {
        page.SetNoDataCaption(CString(data.NoDataCaption));
        page.SetOperationCaption(CString(data.OperationCaption));
        page.m_bShowListHeader = data.ShowListHeader;
        CopyIf(data.OperatorPosition, page.m_nDetailOperatorPosition);
        page.m_nOperatorWidth = static_cast<int>(data.OperatorWidth);
        page.m_bShowPage = data.ShowPage;
        ReadRowOperatorStyle(data.RowOperatorStyle, page);
    }

    template <class Maker> void ReadMobileItems(const Maker* maker)
    {
        if (!maker)
            return;
        CTable& main = Main();
        std::set<std::wstring> seen;
        for (const _ov__CompositeMarkerPageMakerType_Item& item : maker->Item) {
            const std::wstring& style = item.Style;
            if (!FirstOfItsPage(seen, style))
                continue;
            // Page data stored under its base's name reads as its own kind.
            const ov__PageDataType pageData = item.PageData ? PageDataOfItsKind(*item.PageData) : ov__PageDataType();
            const int dataKind = item.PageData ? pageData.__union_PageDataType : 0;
            const auto* data = item.PageData ? &pageData.union_PageDataType : nullptr;
            // Settings of another kind than the page's show what they share
            // with the page's own; the save keeps them as read.
            const bool own = PageDataFits(style, dataKind, false);
            if (style == L"List") {
                CPageList& page = *main.m_MobileList;
                ReadScripts(item.Script, page);
                if (!own)
                    ReadMobileStatListData(PageDataAs<_ov__MobileStatListData>(pageData), page);
                else if (dataKind == DataMobileList && data->MobileListData)
                    ReadMobileListData(*data->MobileListData, page);
                else if (dataKind == DataMobileStatList && data->MobileStatListData)
                    ReadMobileStatListData(*data->MobileStatListData, page);
            } else if (style == L"Insert" || style == L"Update") {
                CPageEdit& page = style == L"Insert" ? *main.m_MobileInsert : *main.m_MobileUpdate;
                ReadReturn(item, page);
                ReadScripts(item.Script, page);
                if (!own)
                    ReadMobileEditData(PageDataAs<ov__MobileEditDataType>(pageData), page);
                else if (dataKind == DataMobileEdit && data->MobileEditData)
                    ReadMobileEditData(*data->MobileEditData, page);
            } else if (style == L"Detail") {
                CPageDetail& page = *main.m_MobileDetail;
                ReadScripts(item.Script, page);
                if (!own)
                    ReadMobileDetailData(PageDataAs<_ov__MobileDetailData>(pageData), page);
                else if (dataKind == DataMobileDetail && data->MobileDetailData)
                    ReadMobileDetailData(*data->MobileDetailData, page);
            }
        }
        // Without a list item the row layout is the page maker's own row
        // template, which every save writes beside the list's.
        if (!seen.count(L"List") && maker->RowDisplay)
            main.m_MobileList->SetRowLayout(CString(maker->RowDisplay->__item));
    }

    static void ReadMobileListData(const ov__MobileListDataType& list, CPageList& page)
    {
        page.SetNoDataCaption(CString(list.NoDataCaption));
        page.m_bSingleDelete = list.ShowDeleteButton;
        if (list.RowDisplay)
            page.SetRowLayout(CString(list.RowDisplay->__item));
    }

    static void ReadMobileStatListData(const _ov__MobileStatListData& list, CPageList& page)
    {
        ReadMobileListData(list, page);
        CopyIf(list.AutoQuery, page.m_bAutoQuery);
        CopyIf(list.AutoInsertQueryCondition, page.m_bAutoInsertQueryCondition);
    }

    static void ReadMobileEditData(const ov__MobileEditDataType& edit, CPageEdit& page)
    {
        CopyTextIf(edit.SaveButtonCaption, page.m_strSaveCaption);
        page.m_bCollapseLast = edit.CollapseLast;
        CopyIf(edit.CollapseBaseOrder, page.m_nCollapsePosition);
    }

    static void ReadMobileDetailData(const _ov__MobileDetailData& detail, CPageDetail& page)
    {
        page.m_bIgnoreEmptyField = detail.IgnoreEmptyField;
        CopyIf(detail.ShowImage, page.m_bShowImage);
        page.m_bCollapseLast = detail.CollapseLast;
        CopyIf(detail.CollapseBaseOrder, page.m_nCollapsePosition);
    }

    CModuleObject& m_object;
    CDevicesForm& m_form;
    // While the walk is in the mobile part of a route.
    bool m_inMobilePart = false;
};

} // namespace

void CModuleObject::ConvertModule(const _ov__Module& module)
{
    CModuleLoader(*this, Form()).Run(module);
}
