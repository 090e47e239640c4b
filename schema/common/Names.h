// Text types that carry a name or an address. Held as written: nothing
// checks their lexical form.

typedef std::wstring xsd__Name;
typedef std::wstring xsd__anyURI;
