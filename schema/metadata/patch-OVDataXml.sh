#!/bin/sh
# Post-generation mends of the table-metadata binding, after the common
# conventions: the common families' own, then this document's (see
# patch-binding.py). Called with <NS>C.cpp <NS>Stub.h.
exec python3 "$(dirname "$0")/patch-binding.py" "$1" "$2" \
    --none-is-minus-one _ov__Field:__union_Field:_ov__union_Field
