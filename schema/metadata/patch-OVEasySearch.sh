#!/bin/sh
# Post-generation mends of the easy-search binding, after the common
# conventions: the common families' own, then this document's (see
# patch-binding.py). Called with <NS>C.cpp <NS>Stub.h.
set -e
here=$(dirname "$0")
families="$here/../patches/apply.py"
if [ -f "$families" ]; then
    python3 "$families" "$1" "$2"
fi
exec python3 "$here/patch-binding.py" "$1" "$2" \
    --strict-choice _ov__union_Orvex \
    --derived-under-own-name _ov__union_Orvex:LoomerEasySearch:_ov__LoomerTreeEasySearch:ov:LoomerTreeEasySearch \
    --derived-under-own-name _ov__union_Orvex:KnEasySearch:_ov__KnTreeEasySearch:ov:KnTreeEasySearch \
    --derived-under-own-name _ov__union_Orvex:KnVolumeEasySearch:_ov__KnVolumeTreeEasySearch:ov:KnVolumeTreeEasySearch \
    --strict-choice _ov__union_DependencyType \
    --empty-choice-holder ov__DependencyType:DependencyType:0
