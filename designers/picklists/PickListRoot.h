#pragma once
// The root of a pick-list document, alike in the code-table and easy-search
// namespaces: a new root writes version "1.0", and the document's one kind
// is the first entry of the root's choice list.

// A root made by the namespace's allocator, with its version set; null when
// the allocation failed.
template <class Root> Root* VersionedRoot(Root* root)
{
    if (root)
        root->version = L"1.0";
    return root;
}

// The first entry of the root's choice list; null for no root or no entry.
template <class Root> auto* FirstRootEntry(Root* root)
{
    using Entry = decltype(root->__union_Orvex);
    if (!root || root->__size_Orvex < 1 || !root->__union_Orvex)
        return Entry(nullptr);
    return &root->__union_Orvex[0];
}
