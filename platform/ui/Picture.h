#pragma once
// A picture decoded from the bytes of an image file (PNG, JPEG, BMP, GIF and
// the other usual formats), drawn stretched into a rectangle of a surface.

#include <memory>
#include <string>

#include "platform/ui/WinTypes.h"

class CDC;

class CPicture {
public:
    CPicture();
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Decodes the bytes; false (and nothing held) when they are no picture.
    bool Load(const std::string& bytes);
    void Release();
    bool IsLoaded() const;
    // Pixels; 0 without a picture.
    int GetWidth() const;
    int GetHeight() const;
    // Draws the part `source` of the picture (picture pixels) stretched into
    // `target` of the surface; nothing without a picture or a surface.
    void Render(CDC& dc, const CRect& target, const CRect& source) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
