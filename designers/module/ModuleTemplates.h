#pragma once
// The list-item templates of the mobile list page: read from the library's
// template configuration, the field rows a template asks for, and the row
// HTML made from a template and the fields chosen for its placeholders.
//
// Configuration (other elements and attributes are ignored):
//   <ModuleTemplate><Mobile><ListItem><Folders>
//     <Folder Title="...">
//       <Templates>
//         <Template Title="..." PicPath="pic.png" HasArrawPicPath="pic-arrow.png">
//           <Data>row HTML with OV_QV_Field_NickName_1 ... placeholders</Data>
//           <Fields><Field IsPic="1"/><Field IsPic="0"/></Fields>
//         </Template>

#include <string>
#include <vector>

#include "platform/core/CString.h"

// The configuration's place below the library's folder.
extern const wchar_t* const kModuleTemplateConfig;

struct ModuleTemplate {
    CString m_strTitle;
    CString m_strPicPath;      // relative to the library's folder
    CString m_strArrowPicPath; // the same picture with an arrow; empty: no arrow offered
    CString m_strData;         // the row HTML with placeholders
    std::vector<bool> m_vecFieldIsPic;

    bool FirstFieldIsPicture() const { return !m_vecFieldIsPic.empty() && m_vecFieldIsPic.front(); }
    bool HasTimeField() const;
};

struct ModuleTemplateFolder {
    CString m_strTitle;
    std::vector<ModuleTemplate> m_vecTemplates;
};

using ModuleTemplateFolders = std::vector<ModuleTemplateFolder>;

// The folders of a configuration text (UTF-8) or file; empty when it cannot
// be read or lacks an element on the way to its folders.
ModuleTemplateFolders ParseModuleTemplates(const std::string& text);
ModuleTemplateFolders ReadModuleTemplates(const CString& path);

// The field rows, in the order they are shown and filled.
enum TemplateRow { RowPicture = 0, RowTitle = 1, RowSubtitle = 2, RowTime = 3, TemplateRowCount = 4 };

struct TemplateRows {
    bool shown[TemplateRowCount] = {false, false, false, false};
};

// The rows a template asks for; none without a template.
TemplateRows RowsOfTemplate(const ModuleTemplate* chosen);

// The template's HTML with the placeholder of every shown row that has a
// choice (a nick name) replaced by that choice.
CString FillTemplateFields(const ModuleTemplate& chosen, const TemplateRows& rows,
                           const CString (&choices)[TemplateRowCount]);

// The HTML handed to the list page: the arrow placeholder becomes the
// arrow's class attribute (or is removed), white space trimmed at both ends.
CString FinishTemplateHtml(const CString& html, bool arrow);

// Reads a preview picture file whole; on failure the message to show.
bool ReadPreviewFile(const CString& path, std::string& bytes, CString& message);
