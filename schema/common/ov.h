// The documents' own namespace. Every document header and fragment imports
// this first, so that all seven kinds bind "ov" to the same URI.

//gsoap ov schema namespace: urn:loomerlib:documents
//gsoap ov schema elementForm: qualified
//gsoap ov schema attributeForm: unqualified
