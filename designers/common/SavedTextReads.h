#pragma once
// The check every designer's save runs on the text it wrote before handing
// it to the host (SaveThroughHost, frame/SystemMessage.h): the text read
// with the binding of its kind, as the designer reads it when it opens.

#include "frame/SystemMessage.h"

enum class SavedKind { TableMetadata, CodeTable, EasySearch, Module, WfCreator, WfContent, WfProcess };

// Reads a text with the binding of `kind`.
ReadBackCheck ReadsBackAs(SavedKind kind);
