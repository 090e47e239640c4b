#!/bin/sh
# Post-generation mends of the easy-search binding, after the common
# conventions: the common families' own, then this document's (see
# patch-binding.py). Called with <NS>C.cpp <NS>Stub.h.
exec python3 "$(dirname "$0")/patch-binding.py" "$1" "$2" \
    --strict-choice _ov__union_Orvex \
    --derived-under-own-name _ov__union_Orvex:LoomerEasySearch:_ov__LoomerTreeEasySearch:ov:LoomerTreeEasySearch \
    --derived-under-own-name _ov__union_Orvex:KnEasySearch:_ov__KnTreeEasySearch:ov:KnTreeEasySearch \
    --derived-under-own-name _ov__union_Orvex:KnVolumeEasySearch:_ov__KnVolumeTreeEasySearch:ov:KnVolumeTreeEasySearch \
    --strict-choice _ov__union_DependencyType \
    --empty-choice-holder ov__DependencyType:DependencyType:0
