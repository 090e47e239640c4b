// The global SOAP functions (header, fault and element dispatch) are
// generated from this empty interface header once for all document
// namespaces.
