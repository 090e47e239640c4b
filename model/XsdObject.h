#pragma once
// The document object: stands between one document kind and the form model
// for one designer run. It keeps the host's arguments, holds the document
// text, and loads (text to model), saves (model to text) and validates.

#include <functional>
#include <memory>
#include <string>

#include "model/DocumentReadings.h"
#include "platform/core/CString.h"

namespace DevicesForm {

// A host callback as the document object stores it. The callback types
// belong to the library frame, which stores each one with ToHostProc and
// calls it through HostProcAs<ItsType>; a null pointer stays null.
using HostProc = void (*)();

template <class Proc> HostProc ToHostProc(Proc proc)
{
    return reinterpret_cast<HostProc>(proc);
}

template <class Proc> Proc HostProcAs(HostProc proc)
{
    return reinterpret_cast<Proc>(proc);
}

// The message shown when a document cannot be read.
extern const wchar_t* const kUnreadableDocumentText; // "读取错误，文件格式不对！"

// Shows the unreadable-document message (the frame installs a message box
// without an owner; without one the message goes to the standard error
// stream). Returns the previous reporter.
using UnreadableDocumentReporter = std::function<void(const CString& message)>;
UnreadableDocumentReporter SetUnreadableDocumentReporter(UnreadableDocumentReporter reporter);
// Shows the unreadable-document message through the reporter; for the
// designers that read their document without a document object.
void ReportUnreadableDocument();

class CXsdObject {
public:
    CXsdObject() = default;
    virtual ~CXsdObject() = default;
    CXsdObject(const CXsdObject&) = delete;
    CXsdObject& operator=(const CXsdObject&) = delete;

    // The model as document text (UTF-8); empty when writing failed.
    virtual std::string Save() = 0;
    // The document text into the model. An empty text loads nothing and
    // succeeds; a text that cannot be read is reported and fails, leaving
    // the model as it was.
    virtual bool Load() = 0;
    // On the first problem a save would have, stores its text and returns false.
    virtual bool Validate(CString& message) = 0;

    void* m_pHostContext = nullptr;
    HostProc m_pfnListTablesAndViews = nullptr;
    HostProc m_pfnGetTableFields = nullptr; // the record form (module) or the table form (workflow)
    HostProc m_pfnSave = nullptr;
    HostProc m_pfnPickObject = nullptr;
    HostProc m_pfnListDataConnections = nullptr;
    HostProc m_pfnGetObjectName = nullptr;
    HostProc m_pfnFetchMetadata = nullptr;
    void* m_pHostValue = nullptr; // for the save callback only
    HostProc m_pfnGetReportParameters = nullptr;
    std::string m_strXml;             // the document text, UTF-8
    bool m_bUnsupportedNodes = false; // the document holds elements the designer does not implement

    // The document as read: the text the last load read (empty for a new
    // document, or before a load). A run keeps it until it closes, whatever
    // it saves: every save of the run writes into a tree read afresh from
    // this text (a new document: an empty tree), so that it writes what was
    // read plus the net change of the whole run, and a save (Apply
    // included) does not move what a later set back returns to. Records of
    // read positions (m_nReadIndex) point into this text's tree, by object,
    // and are never renumbered by a save.
    const std::string& TextAsRead() const { return m_strAsRead; }

protected:
    // The load every kind runs. read parses m_strXml and returns true only
    // when the reader reported success and the kind's main element is
    // there; convert then moves the document into the model. A load that
    // succeeds makes m_strXml the text as read (TextAsRead).
    bool RunLoad(const std::function<bool()>& read, const std::function<void()>& convert);
    // The save every kind finishes with: the text when writing succeeded;
    // else the failure and fault on the standard error stream and an empty
    // text.
    static std::string FinishSave(bool written, std::string text, const std::string& fault);
    // A kind that starts a new document in place of the one read forgets
    // the text as read: TextAsRead() is empty again, as before a load.
    void ForgetTextAsRead() { m_strAsRead.clear(); }

    // The load of a kind that keeps what it read: `read` makes a reading of
    // the text (a Reading, null when its reader refuses the text) and
    // `convert` moves it into the model once it is held as the reading as
    // read, which the records of what was read point into until the next
    // load.
    template <class Reading, class Read, class Convert> bool LoadReading(Read read, Convert convert)
    {
        m_readings.BeginLoad();
        std::unique_ptr<Reading> reading;
        return RunLoad(
            [&] {
                reading = read(m_strXml);
                return reading != nullptr;
            },
            [&] {
                Reading& held = *reading;
                // The reading as read before goes once the conversion has
                // made the records of what was read point into this one.
                const std::unique_ptr<CDocumentReading> replaced = m_readings.HoldReadingAsRead(std::move(reading));
                convert(static_cast<const Reading&>(held));
            });
    }
    // The text every save of the run starts from: the text as read, or for
    // an object that read none, what `writeHeld` writes of the tree it
    // holds at its first save (CDocumentReadings::SaveBase).
    const std::string& SaveBase(const std::function<bool(std::string&)>& writeHeld = nullptr)
    {
        return m_readings.SaveBase(m_strAsRead, writeHeld);
    }

    // What a run read and what its last save wrote into, the same for every
    // kind (model/DocumentReadings.h).
    CDocumentReadings m_readings;

private:
    std::string m_strAsRead;
};

} // namespace DevicesForm
