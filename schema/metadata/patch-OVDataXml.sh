#!/bin/sh
# Post-generation mends of the table-metadata binding, after the common
# conventions: the common families' own, then this document's (see
# patch-binding.py). Called with <NS>C.cpp <NS>Stub.h.
set -e
here=$(dirname "$0")
families="$here/../patches/apply.py"
if [ -f "$families" ]; then
    python3 "$families" "$1" "$2"
fi
exec python3 "$here/patch-binding.py" "$1" "$2" \
    --none-is-minus-one _ov__Field:__union_Field:_ov__union_Field
