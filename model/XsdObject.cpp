#include "model/XsdObject.h"

#include <iostream>
#include <utility>

namespace DevicesForm {

const wchar_t* const kUnreadableDocumentText = L"读取错误，文件格式不对！";

namespace {

UnreadableDocumentReporter& Reporter()
{
    static UnreadableDocumentReporter reporter;
    return reporter;
}

} // namespace

void ReportUnreadableDocument()
{
    const CString message = kUnreadableDocumentText;
    if (Reporter()) {
        Reporter()(message);
        return;
    }
    std::cerr << message.ToUtf8() << std::endl;
}

UnreadableDocumentReporter SetUnreadableDocumentReporter(UnreadableDocumentReporter reporter)
{
    return std::exchange(Reporter(), std::move(reporter));
}

bool CXsdObject::RunLoad(const std::function<bool()>& read, const std::function<void()>& convert)
{
    if (m_strXml.empty()) {
        m_strAsRead.clear();
        return true;
    }
    // A text the reader rejected is unreadable even when part of it was
    // attached: converting it would hand the designer a half document that
    // the next save truncates.
    if (!read()) {
        ReportUnreadableDocument();
        return false;
    }
    m_strAsRead = m_strXml;
    convert();
    return true;
}

std::string CXsdObject::FinishSave(bool written, std::string text, const std::string& fault)
{
    if (written)
        return text;
    std::cerr << "Error writing address.xml file" << std::endl << fault << std::endl;
    return std::string();
}

} // namespace DevicesForm
