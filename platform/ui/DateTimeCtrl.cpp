// The date-time picker over a QDateTimeEdit; the blank state shows the
// minimum date as an empty text.

#include "platform/ui/DateTimeCtrl.h"

#include <QDateTimeEdit>

#include "platform/ui/ControlRegistry.h"
#include "platform/ui/WndInternal.h"

namespace {

// Doubles as the picker's minimum and its "no value" mark. SetTime accepts only later moments, so
// a value set by the program is never taken for blank.
const QDateTime kBlank(QDate(1752, 9, 14), QTime(0, 0));

class DateTimeWidget : public QDateTimeEdit {
public:
    DateTimeWidget(QWidget* parent, DWORD style) : QDateTimeEdit(parent), mayBeBlank(style & DTS_SHOWNONE)
    {
        // DTS_TIMEFORMAT (0x0009) contains the DTS_UPDOWN bit (0x0001), so the whole mask is
        // compared: a style of 0x0001 gives 1, not 9, and stays a date picker.
        setCalendarPopup(!(style & DTS_UPDOWN) && (style & DTS_TIMEFORMAT) != DTS_TIMEFORMAT);
        setDisplayFormat((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT ? QStringLiteral("HH:mm:ss")
                                                                    : QStringLiteral("yyyy-MM-dd"));
        // Qt shows the special text only while the value equals the minimum, so the minimum has to
        // be kBlank. The text is a space because Qt takes an empty one as no special text.
        setMinimumDateTime(kBlank);
        if (mayBeBlank)
            setSpecialValueText(QStringLiteral(" "));
        setDateTime(QDateTime::currentDateTime());
        // Connected after the first setDateTime, so that giving the picker its initial value
        // notifies nobody.
        connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime&) {
            if (programmatic)
                return;
            NMDATETIMECHANGE info;
            info.dwFlags = IsBlank() ? GDT_NONE : GDT_VALID;
            // Filled even when blank, with kBlank's date, so a receiver has to look at dwFlags
            // before it uses `st`.
            Fill(&info.st);
            platform::ui::NotifyParent(this, DTN_DATETIMECHANGE, info.hdr);
        });
    }

    bool mayBeBlank;
    bool programmatic = false;

    bool IsBlank() const { return mayBeBlank && dateTime() == kBlank; }

    void Fill(SYSTEMTIME* time) const
    {
        QDateTime value = dateTime();
        time->wYear = static_cast<unsigned short>(value.date().year());
        time->wMonth = static_cast<unsigned short>(value.date().month());
        time->wDay = static_cast<unsigned short>(value.date().day());
        // Qt numbers Monday 1 to Sunday 7, SYSTEMTIME Sunday 0 to Saturday 6: 7 % 7 gives 0 and
        // the other days keep their number.
        time->wDayOfWeek = static_cast<unsigned short>(value.date().dayOfWeek() % 7);
        time->wHour = static_cast<unsigned short>(value.time().hour());
        time->wMinute = static_cast<unsigned short>(value.time().minute());
        time->wSecond = static_cast<unsigned short>(value.time().second());
        time->wMilliseconds = 0;
    }
};

DateTimeWidget* Picker(const CWnd* wnd)
{
    return dynamic_cast<DateTimeWidget*>(wnd->GetWidget());
}

QWidget* CreatePicker(const ControlTemplate& control, QWidget* parent)
{
    return new DateTimeWidget(parent, control.style);
}

const ControlClassRegistration kDateTime(ControlClass::DateTime,
                                         {CreatePicker, [] { return std::make_unique<CDateTimeCtrl>(); }});

} // namespace

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateControl(L"SysDateTimePick32", L"", style, rect, parent, id);
}

BOOL CDateTimeCtrl::SetFormat(const wchar_t* format)
{
    auto* picker = Picker(this);
    if (!picker || !format)
        return FALSE;
    picker->setDisplayFormat(platform::ui::ToQString(format));
    return TRUE;
}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* time) const
{
    auto* picker = Picker(this);
    if (!picker || !time)
        return GDT_ERROR;
    // A blank picker leaves `time` untouched.
    if (picker->IsBlank())
        return GDT_NONE;
    picker->Fill(time);
    return GDT_VALID;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time)
{
    auto* picker = Picker(this);
    if (!picker)
        return FALSE;
    // setDateTime emits its signal before it returns, so the flag has to cover both calls below
    // and be cleared on every path out.
    picker->programmatic = true;
    bool done = true;
    if (!time) {
        done = picker->mayBeBlank;
        if (done)
            picker->setDateTime(kBlank);
    } else {
        QDate date(time->wYear, time->wMonth, time->wDay);
        QTime clock(time->wHour, time->wMinute, time->wSecond);
        // A date such as February 30 or an hour of 24 is refused and the shown value stays. The
        // date must be valid even when the format shows only the time.
        done = date.isValid() && clock.isValid() && QDateTime(date, clock) > kBlank;
        if (done)
            picker->setDateTime(QDateTime(date, clock));
    }
    picker->programmatic = false;
    return done;
}

bool CDateTimeCtrl::IsBlank() const
{
    auto* picker = Picker(this);
    return picker && picker->IsBlank();
}
