#pragma once
// The named table reference that the three workflow namespaces hold in the
// same form: one table of cases, run against each namespace's binding.

#include <string>
#include <vector>

#include "tests/schema/RoundTrip.h"

namespace loomer::testing {

// An ov:BaseTableType document element with `attributes` around `children`.
inline std::string BaseTable(const std::string& children, const std::string& attributes = "ListStyle=\"Table\"")
{
    return Document("ov:BaseTableType", children, attributes);
}

// Reads and writes the metadata choice and the list style; refuses what a
// table reference cannot hold.
template <class Type> void ExpectBaseTableForm(const Binding<Type>& binding)
{
    const std::string metaData = "<ov:SingleXmlMetaData DataXml=\"qvd_a\"/>";
    const std::vector<WriteCase> writes{
        {"list style alone", BaseTable(""), "ListStyle=\"Table\""},
        {"list style by number", BaseTable("", "ListStyle=\"2\""), "ListStyle=\"None\""},
        {"its metadata", BaseTable(metaData, "ListStyle=\"Normal\""),
         "ListStyle=\"Normal\">\n\t<ov:SingleXmlMetaData DataXml=\"qvd_a\">"},
        {"another kind of metadata kept as it is", BaseTable("<ov:SingleClassMetaData ClassRegName=\"k\"/>"),
         "<ov:SingleClassMetaData ClassRegName=\"k\"/>"},
    };
    for (const WriteCase& c : writes) {
        SCOPED_TRACE(c.what);
        ExpectWrites(binding, c.in, c.out);
    }
    const std::vector<BadCase> refused{
        {"no list style", BaseTable("", ""), SOAP_REQUIRED},
        {"list style out of range", BaseTable("", "ListStyle=\"3\""), SOAP_TYPE},
        {"two metadata children", BaseTable(metaData + metaData), SOAP_TAG_MISMATCH},
        {"a table's resolver", BaseTable(metaData + "<ov:TableResolver/>"), SOAP_TAG_MISMATCH},
    };
    for (const BadCase& c : refused) {
        SCOPED_TRACE(c.what);
        ExpectReadFails(binding, c.in, c.code);
    }
}

} // namespace loomer::testing
