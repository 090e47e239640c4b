#pragma once
// How a document object (CXsdObject) keeps what a run read, the same for
// every kind:
// - the reading as read: the tree the load read, held until the next load
//   or the end of the run. The records of what was read (the tables, values
//   and variables as read) point into it, by object; no save writes into it.
// - the save reading: each save writes into a fresh reading of the save base
//   (the text as read) and keeps it as long as what the run holds may point
//   into it, that is until the next save replaces it. The reading of an
//   earlier save is freed then, so that a run holds the reading as read and
//   what its last save needs, whatever the number of saves.

#include <functional>
#include <memory>
#include <string>

namespace DevicesForm {

// One reading of a document text: what a kind's reader made of it (a
// binding context of its own and the tree in it), freed whole with this
// object.
class CDocumentReading {
public:
    CDocumentReading() = default;
    virtual ~CDocumentReading() = default;
    CDocumentReading(const CDocumentReading&) = delete;
    CDocumentReading& operator=(const CDocumentReading&) = delete;
};

class CDocumentReadings {
public:
    // A load starts again: the save base is taken anew at the next save.
    // The reading as read stays until the load holds its own.
    void BeginLoad()
    {
        m_strSaveBase.clear();
        m_bSaveBaseTaken = false;
    }

    // The reading as read: set by the load (null: none read). Returns the
    // one it replaces, which its caller frees once nothing points into it.
    std::unique_ptr<CDocumentReading> HoldReadingAsRead(std::unique_ptr<CDocumentReading> reading)
    {
        m_pReadingAsRead.swap(reading);
        return reading;
    }
    template <class Reading> Reading* ReadingAsRead() const { return static_cast<Reading*>(m_pReadingAsRead.get()); }

    // The reading the save under way writes into, held in place of the last
    // save's, which is freed. Returns it.
    template <class Reading> Reading* HoldSaveReading(std::unique_ptr<Reading> reading)
    {
        Reading* held = reading.get();
        m_pSaveReading = std::move(reading);
        return held;
    }
    void FreeSaveReading() { m_pSaveReading.reset(); }

    // The text every save of the run starts from: `asRead` (the object's
    // TextAsRead) as the first save finds it; for an object that read none,
    // the text `writeHeld` gives of the tree it holds at its first save (a
    // new document's, or one its caller filled). Empty when there is
    // neither. BeginLoad starts it again.
    const std::string& SaveBase(const std::string& asRead, const std::function<bool(std::string&)>& writeHeld);

private:
    std::unique_ptr<CDocumentReading> m_pReadingAsRead;
    std::unique_ptr<CDocumentReading> m_pSaveReading;
    std::string m_strSaveBase;
    bool m_bSaveBaseTaken = false;
};

} // namespace DevicesForm
