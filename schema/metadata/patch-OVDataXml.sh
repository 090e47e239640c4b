#!/bin/sh
# Post-generation mends of the table-metadata binding: first those of the
# common families, then this document's own (see patch-binding.py).
set -e
here=$(dirname "$0")
for common in "$here/../patches/apply.py" "$here/../PatchBinding.py"; do
    if [ -f "$common" ]; then
        python3 "$common" "$1" "$2"
    fi
done
exec python3 "$here/patch-binding.py" "$1" "$2" \
    --attributes-in-order --open-content-lines \
    --none-is-minus-one _ov__Field:__union_Field:_ov__union_Field
