#!/bin/sh
# Post-generation mends of the code-table binding: first those of the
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
    --strict-choice _ov__union_Orvex \
    --strict-choice _ov__union_DependencyType \
    --empty-choice-holder ov__DependencyType:DependencyType:0
