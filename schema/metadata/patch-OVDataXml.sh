#!/bin/sh
# Post-generation mends of the table-metadata binding (see patch-binding.py).
set -e
exec python3 "$(dirname "$0")/patch-binding.py" "$1" "$2" \
    --attributes-in-order \
    --none-is-minus-one _ov__Field:__union_Field:_ov__union_Field
