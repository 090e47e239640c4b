#pragma once
// A reading of a document text into a binding tree of a context of its own
// (DevicesForm::CDocumentReading, model/DocumentReadings.h), for the
// document objects of every kind:
// the reading as read that the records of a run point into, and the
// reading each save writes into.

#include <memory>
#include <string>

#include "model/DocumentReadings.h"
#include "schema/SoapContext.h"

template <class Root> class TreeReading : public DevicesForm::CDocumentReading {
public:
    using NewRoot = Root* (*)(struct soap*, int);
    using ReadRoot = Root* (*)(struct soap*, Root*);

    // An empty root made by `newRoot`, for a document nothing was read of.
    explicit TreeReading(NewRoot newRoot) : m_root(newRoot(m_ctx, -1)) {}

    // `text` read into a new root by `read` (a generated soap_read_X);
    // null when the reader refuses it.
    static std::unique_ptr<TreeReading> Read(const std::string& text, NewRoot newRoot, int (*read)(struct soap*, Root*))
    {
        auto reading = std::make_unique<TreeReading>(newRoot);
        if (!reading->m_root || loomer::schema::ReadFromString(reading->m_ctx, text, [&](struct soap* ctx) {
                                    return read(ctx, reading->m_root);
                                }) != SOAP_OK)
            return nullptr;
        return reading;
    }

    // What LoadReading reads a text with: `read` into a new root made by
    // `newRoot`, kept when `accept` takes the root (the kind's main element
    // is there); null otherwise.
    template <class Accept> static auto Reader(NewRoot newRoot, int (*read)(struct soap*, Root*), Accept accept)
    {
        return [newRoot, read, accept](const std::string& text) {
            std::unique_ptr<TreeReading> reading = Read(text, newRoot, read);
            if (reading && !accept(*reading->GetRoot()))
                reading.reset();
            return reading;
        };
    }

    // The tree a save writes into: `base` read afresh (SaveBase), or an
    // empty root made by `newRoot` when there is no base or the reader
    // refuses it (`fill` then sets what a new document holds).
    template <class Fill>
    static std::unique_ptr<TreeReading> ForSave(const std::string& base, NewRoot newRoot,
                                                int (*read)(struct soap*, Root*), Fill fill)
    {
        std::unique_ptr<TreeReading> reading = base.empty() ? nullptr : Read(base, newRoot, read);
        if (!reading) {
            reading = std::make_unique<TreeReading>(newRoot);
            fill(*reading->m_root);
        }
        return reading;
    }

    struct soap* Context() const { return m_ctx; }
    Root* GetRoot() const { return m_root; }

private:
    loomer::schema::SoapContext m_ctx;
    Root* m_root;
};
