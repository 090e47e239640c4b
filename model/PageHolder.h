#pragma once
// A part of the model made only when somebody changes it: one page of a
// table, a field's display settings. Until then the holder reads as its
// standard part, a shared one that outlives every holder (a function-local
// static), and costs two pointers: a form may hold thousands of tables and
// fields whose parts nobody asks for.
//
// A value type: a copy holds a part of its own equal to the one copied, a
// move takes the part along. A const read never makes the part; any
// non-const use makes it, a copy of the standard part, first.

#include <memory>

namespace DevicesForm {

template <class Page> class PageHolder {
public:
    // Reads as a freshly constructed page.
    PageHolder() : m_pStandard(&FreshPage()) {}
    // Reads as `standard`, which must outlive the holder and its copies.
    explicit PageHolder(const Page& standard) : m_pStandard(&standard) {}
    ~PageHolder() = default;

    PageHolder(const PageHolder& other)
        : m_pStandard(other.m_pStandard), m_pPage(other.m_pPage ? std::make_unique<Page>(*other.m_pPage) : nullptr)
    {
    }
    // A page once made stays where it is for the life of its holder, as a
    // page held inline would: an assignment copies or moves into it.
    PageHolder& operator=(const PageHolder& other)
    {
        if (this == &other)
            return *this;
        m_pStandard = other.m_pStandard;
        if (m_pPage)
            *m_pPage = *other;
        else if (other.m_pPage)
            m_pPage = std::make_unique<Page>(*other.m_pPage);
        return *this;
    }
    // A holder moved from reads as its standard page again.
    PageHolder(PageHolder&&) noexcept = default;
    PageHolder& operator=(PageHolder&& other) noexcept
    {
        if (this == &other)
            return *this;
        m_pStandard = other.m_pStandard;
        if (!m_pPage)
            m_pPage = std::move(other.m_pPage);
        else if (other.m_pPage)
            *m_pPage = std::move(*other.m_pPage);
        else
            *m_pPage = *m_pStandard;
        return *this;
    }

    const Page& operator*() const { return m_pPage ? *m_pPage : *m_pStandard; }
    const Page* operator->() const { return &**this; }
    Page& operator*()
    {
        if (!m_pPage)
            m_pPage = std::make_unique<Page>(*m_pStandard);
        return *m_pPage;
    }
    Page* operator->() { return &**this; }

    // True once somebody changed (or could have changed) the page.
    bool IsMade() const { return m_pPage != nullptr; }

private:
    static const Page& FreshPage()
    {
        static const Page fresh;
        return fresh;
    }

    const Page* m_pStandard;
    std::unique_ptr<Page> m_pPage;
};

} // namespace DevicesForm
