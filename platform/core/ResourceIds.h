#pragma once
// Resource ids by kind. The numbers of strings, dialogs, icons, bitmaps,
// cursors and menus repeat across kinds (string 2000 and dialog 2000 are
// different things), so each kind is its own type and one cannot be passed
// where another is expected. Control ids and command ids stay plain ints, as
// they travel in notifications and messages.

enum class ResourceKind { String, Dialog, Icon, Bitmap, Cursor, Menu };

template <ResourceKind Kind> struct ResourceId {
    unsigned value = 0;
    constexpr ResourceId() = default;
    constexpr explicit ResourceId(unsigned v) : value(v) {}
    constexpr bool operator==(ResourceId other) const { return value == other.value; }
    constexpr bool operator!=(ResourceId other) const { return value != other.value; }
    constexpr bool operator<(ResourceId other) const { return value < other.value; }
};

using StringId = ResourceId<ResourceKind::String>;
using DialogId = ResourceId<ResourceKind::Dialog>;
using IconId = ResourceId<ResourceKind::Icon>;
using BitmapId = ResourceId<ResourceKind::Bitmap>;
using CursorId = ResourceId<ResourceKind::Cursor>;
using MenuId = ResourceId<ResourceKind::Menu>;
