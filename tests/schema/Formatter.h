#pragma once
// Reads a document with a binding and writes it back, as `format` does: the
// schema tests compare what came out, or why and where the read stopped.

#include <functional>
#include <string>

#include "schema/SoapContext.h"

struct Formatted {
    bool ok = false;
    std::string text; // what the writer made, or the error
    int line = 0;     // where a refused read stopped
    int code = SOAP_OK;
};

using FormatFn = std::function<Formatted(const std::string&)>;

template <class Root> FormatFn Formatter(int (*read)(struct soap*, Root*), int (*write)(struct soap*, const Root*))
{
    return [read, write](const std::string& text) {
        using namespace loomer::schema;
        Formatted f;
        SoapContext ctx;
        Root root;
        if (ReadFromString(ctx, text, [&](struct soap* s) { return read(s, &root); }) != SOAP_OK) {
            f.code = ctx.get()->error;
            f.text = ErrorText(ctx);
            f.line = LastReadLine(ctx);
            return f;
        }
        f.ok = WriteToString(ctx, f.text, [&](struct soap* s) { return write(s, &root); }) == SOAP_OK;
        if (!f.ok)
            f.text = ErrorText(ctx);
        return f;
    };
}
