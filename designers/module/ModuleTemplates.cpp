/*
 * Turns the template configuration into folders of templates, and one chosen template into
 * finished row HTML. Both parse functions load a markup cursor and hand it to ReadFolders, which
 * walks down to the folders and lets ReadTemplate read each template. For the HTML, RowsOfTemplate
 * decides which rows apply, FillTemplateFields puts the chosen names into the field placeholders,
 * and FinishTemplateHtml settles the arrow placeholder last.
 */
#include "designers/module/ModuleTemplates.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "frame/MarkupEx.h"
#include "platform/core/FileNames.h"

const wchar_t* const kModuleTemplateConfig = L"conf/ModuleTemplate/ModuleTemplate.config";

namespace {

const wchar_t* const kPlaceholders[] = {L"OV_QV_Field_NickName_1", L"OV_QV_Field_NickName_2", L"OV_QV_Field_NickName_3",
                                        L"OV_QV_Field_NickName_4"};
const wchar_t* const kArrowPlaceholder = L"OV_QV_ARROW_RIGHT";
const wchar_t* const kArrowAttribute = L"class=\"mui-navigate-right\"";

// Down one level to the first child of that name.
bool Into(CMarkupEx& markup, const wchar_t* name)
{
    return markup.FindChildElem(name) && markup.IntoElem();
}

// Expects the cursor's current child to be the Template element. It leaves the cursor on that same
// child, so the caller's loop finds the next sibling; every step in here needs its step out.
ModuleTemplate ReadTemplate(CMarkupEx& markup)
{
    ModuleTemplate result;
    result.m_strTitle = markup.GetChildAttrib(L"Title");
    result.m_strPicPath = markup.GetChildAttrib(L"PicPath");
    result.m_strArrowPicPath = markup.GetChildAttrib(L"HasArrawPicPath");
    markup.IntoElem();
    if (markup.FindChildElem(L"Data"))
        result.m_strData = markup.GetChildData();
    // The fields follow the data.
    if (Into(markup, L"Fields")) {
        // Only the text "0" marks a field as no picture; any other value counts as one.
        while (markup.FindChildElem(L"Field"))
            result.m_vecFieldIsPic.push_back(markup.GetChildAttrib(L"IsPic") != L"0");
        markup.OutOfElem();
    }
    markup.OutOfElem();
    return result;
}

ModuleTemplateFolders ReadFolders(CMarkupEx& markup)
{
    ModuleTemplateFolders folders;
    // The walk stops at the first missing element and gives an empty result. These outer levels
    // are not stepped out of again, as both callers drop the markup afterwards.
    if (!markup.FindElem(L"ModuleTemplate") || !Into(markup, L"Mobile") || !Into(markup, L"ListItem") ||
        !Into(markup, L"Folders"))
        return folders;
    while (markup.FindChildElem(L"Folder")) {
        ModuleTemplateFolder folder;
        folder.m_strTitle = markup.GetChildAttrib(L"Title");
        markup.IntoElem();
        if (Into(markup, L"Templates")) {
            while (markup.FindChildElem(L"Template"))
                folder.m_vecTemplates.push_back(ReadTemplate(markup));
            markup.OutOfElem();
        }
        markup.OutOfElem();
        // A folder without a Templates element is still listed, with no templates in it.
        folders.push_back(std::move(folder));
    }
    return folders;
}

} // namespace

bool ModuleTemplate::HasTimeField() const
{
    // Searches the row HTML itself, so the time row does not depend on the number of fields.
    return m_strData.Find(L"model_date") >= 0;
}

ModuleTemplateFolders ParseModuleTemplates(const std::string& text)
{
    CMarkupEx markup;
    if (!markup.SetDoc(text))
        return {};
    return ReadFolders(markup);
}

ModuleTemplateFolders ReadModuleTemplates(const CString& path)
{
    CMarkupEx markup;
    if (!markup.Load(path))
        return {};
    return ReadFolders(markup);
}

TemplateRows RowsOfTemplate(const ModuleTemplate* chosen)
{
    TemplateRows rows;
    if (!chosen)
        return rows;
    rows.shown[RowTitle] = true;
    rows.shown[RowTime] = chosen->HasTimeField();
    // A leading picture uses up one field: the subtitle then needs 3 fields (picture, title,
    // subtitle), otherwise 2. The title row is shown even for a template without fields.
    const size_t fields = chosen->m_vecFieldIsPic.size();
    if (chosen->FirstFieldIsPicture()) {
        rows.shown[RowPicture] = true;
        rows.shown[RowSubtitle] = fields >= 3;
    } else {
        rows.shown[RowSubtitle] = fields >= 2;
    }
    return rows;
}

CString FillTemplateFields(const ModuleTemplate& chosen, const TemplateRows& rows,
                           const CString (&choices)[TemplateRowCount])
{
    CString html = chosen.m_strData;
    // Without a picture field the placeholders start with the main title.
    const int shift = chosen.FirstFieldIsPicture() ? 0 : 1;
    for (int row = RowPicture; row < TemplateRowCount; ++row) {
        // With a picture the title (row 1) fills index 1, the placeholder ending in 2. Without one
        // it fills index 1 - 1 = 0, and the picture row gives -1 and is skipped.
        const int placeholder = row - shift;
        if (!rows.shown[row] || choices[row].IsEmpty() || placeholder < 0)
            continue;
        html.Replace(kPlaceholders[placeholder], choices[row]);
    }
    return html;
}

CString FinishTemplateHtml(const CString& html, bool arrow)
{
    CString result = html;
    result.Replace(kArrowPlaceholder, arrow ? kArrowAttribute : L"");
    // Trimmed after the replacement, because a removed arrow placeholder can leave white space at
    // an end.
    result.Trim();
    return result;
}

bool ReadPreviewFile(const CString& path, std::string& bytes, CString& message)
{
    namespace fs = std::filesystem;
    bytes.clear();
    const fs::path file(TextToFileName(path));
    std::error_code error;
    if (!fs::exists(file, error)) {
        message = L"无效效果图路径！";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    // Opening a directory as a stream can succeed on some platforms, so that case is tested
    // separately.
    if (!in.is_open() || fs::is_directory(file, error)) {
        message = L"创建文件失败！";
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        message = L"获取图像像素大小失败！";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that became shorter since its size was taken fails here, and no partial bytes are
    // handed out. An empty file succeeds with empty bytes.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        bytes.clear();
        message = CString(L"读取图像\"") + path + L"\"失败！";
        return false;
    }
    return true;
}
