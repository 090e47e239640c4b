#pragma once
// Why a module document may go to the code view instead of the module
// designer, read from its text alone (independently of the designer's
// loader): the parts the designer does not implement; and parts it keeps as
// read, which the tests of edits look for.

#include <string>
#include <vector>

namespace code_view_reasons {

// A data source, or a page maker anywhere in the walk of the page makers (a
// client-route page maker's desktop and mobile choices included), of an
// alternative the designer does not implement; a client-route page maker in
// a route's mobile part; or a page maker choosing none. Each as "WHAT
// ov:NAME".
std::vector<std::string> UnimplementedParts(const std::string& text);

// Page settings of another alternative than the page they stand for (a
// mobile list's settings on the desktop list page, settings of a kind this
// version does not know), each as "WHERE page data ov:NAME of STYLE", WHERE
// "desktop" or "mobile". The designer opens such a document and keeps them
// as read until the user edits that page.
std::vector<std::string> PageDataOfAnotherKind(const std::string& text);

} // namespace code_view_reasons
