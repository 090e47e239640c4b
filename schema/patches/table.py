"""Which mends each binding takes, by namespace: "*" for those every binding
takes. A mend named with a value ("strict-choice", "_ov__union_Orvex") takes
that value; a mend named more than once takes all of its values. The mends
themselves, and the order they run in, are in mends.py.
"""

MENDS = {
    "*": [
        "defaulted-attributes",
        ("none-is-minus-one", "_ov__union_MultiLanguageType"),
        ("none-is-minus-one", "_ov__LinkDisplay::__union_LinkDisplay"),
        ("none-is-minus-one", "_ov__union_TabSheets"),
        ("none-is-minus-one", "_ov__union_DingTalkAction"),
        "null-alternatives",
        "lower-bounds",
        "empty-choice-holders",
        "blank-choice-holders",
        "strict-bit-lists",
        # Nothing in the system sets or reads it: written back as read.
        ("ordered-bit-lists", "ov__NormalConditionType_SearchType"),
        "enum-writers",
        "int-enums",
        "bounded-writers",
        "bounded-texts",
        "double-text",
        "required-children",
        "open-content",
        "named-ids",
        "attribute-order",
        "derived-kind-with-type",
        "simple-derived-type",
        "hint-text-required",
        "link-display-required",
        "wide-defaults",
        "digits-only-numbers",
        "nil-alternatives",
        "nil-items",
        "nil-texts-refused",
        "expected-types",
        "expected-simple-types",
        "attribute-values",
        "named-occurs",
        "text-only-content",
        # The module's choices with open content: an element that a named
        # alternative began to read never falls through to open content.
        ("strict-choice", "_ov__union_SourceType"),
        ("strict-choice", "_ov__union_CompositeSource_Item"),
        ("strict-choice", "_ov__union_OperateRightConfig"),
        ("strict-choice", "_ov__union_ObjectOperateRightConfig"),
        ("strict-choice", "_ov__union_OperateRightType"),
        ("strict-choice", "_ov__union_ObjectOperateRightType"),
        ("strict-choice", "_ov__union_StandardObjectOperators"),
        ("strict-choice", "_ov__union_UpdatedActions"),
    ],
    # The table-metadata document.
    "OVDataXml": [
        ("none-is-minus-one", "_ov__union_Field"),
    ],
    # The code-table document.
    "OVCodeTable": [
        ("strict-choice", "_ov__union_Orvex"),
        ("empty-when-absent", "ov__SqlCodeTableType::Sql"),
        ("strict-choice", "_ov__union_DependencyType"),
        ("empty-choice-reads", "ov__DependencyType:DependencyType:0"),
    ],
    # The workflow documents: their tables and the named table reference
    # hold a metadata choice.
    "WfCreator": [
        ("strict-choice", "_ov__union_BaseTableType"),
    ],
    "WfContent": [
        ("strict-choice", "_ov__union_Orvex_Table"),
        ("strict-choice", "_ov__union_BaseTableType"),
    ],
    "WfProcess": [
        ("strict-choice", "_ov__union_Orvex_Table"),
        ("strict-choice", "_ov__union_BaseTableType"),
    ],
    # The module document: its two choices hold -1 when nothing is chosen;
    # the kinds of page maker, creator, redirector and log take open content
    # only when no named kind has begun reading the element.
    "Module": [
        ("none-is-minus-one", "_ov__union_Module"),
        ("none-is-minus-one", "_ov__union_Module_"),
        ("strict-choice", "_ov__union_PageMakerType"),
        ("strict-choice", "_ov__union_PostCreatorType"),
        ("strict-choice", "_ov__union_RedirectorType"),
        ("strict-choice", "_ov__union_LogConfigType"),
    ],
    # The easy-search document.
    "OVEasySearch": [
        ("strict-choice", "_ov__union_Orvex"),
        ("derived-under-own-name", "_ov__union_Orvex:LoomerEasySearch:_ov__LoomerTreeEasySearch:ov:LoomerTreeEasySearch"),
        ("derived-under-own-name", "_ov__union_Orvex:KnEasySearch:_ov__KnTreeEasySearch:ov:KnTreeEasySearch"),
        ("derived-under-own-name",
         "_ov__union_Orvex:KnVolumeEasySearch:_ov__KnVolumeTreeEasySearch:ov:KnVolumeTreeEasySearch"),
        ("strict-choice", "_ov__union_DependencyType"),
        ("empty-choice-reads", "ov__DependencyType:DependencyType:0"),
    ],
}


def taken(namespace):
    """{mend name: [values]} of the mends `namespace` takes."""
    out = {}
    for entry in MENDS["*"] + MENDS.get(namespace, []):
        name, value = (entry, None) if isinstance(entry, str) else entry
        out.setdefault(name, [])
        if value is not None:
            out[name].append(value)
    return out
