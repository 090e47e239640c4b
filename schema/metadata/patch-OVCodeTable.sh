#!/bin/sh
# Post-generation mends of the code-table binding, after the common
# conventions: the common families' own, then this document's (see
# patch-binding.py). Called with <NS>C.cpp <NS>Stub.h.
exec python3 "$(dirname "$0")/patch-binding.py" "$1" "$2" \
    --strict-choice _ov__union_Orvex \
    --empty-when-absent ov__SqlCodeTableType:Sql:ov:Sql \
    --strict-choice _ov__union_DependencyType \
    --empty-choice-holder ov__DependencyType:DependencyType:0
