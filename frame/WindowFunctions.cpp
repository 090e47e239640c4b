/*
 * Fits rectangles and windows laid out at 96 pixels per inch to the recorded resolution, and
 * derives folder paths that end in a slash. The scaling reads the shared ScreenDpiX and
 * ScreenDpiY, so it has no effect until both are set.
 */
#include "frame/WindowFunctions.h"

#include "frame/res/Resource.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Wnd.h"

namespace {

int ScaleCoordinate(int value, int dpi)
{
    // Truncation towards zero, as integer division gives it.
    return static_cast<int>(static_cast<long long>(value) * dpi / 96);
}

} // namespace

void ScaleRectForDpi(int& left, int& top, int& right, int& bottom)
{
    const int dpiX = ScreenDpiX;
    const int dpiY = ScreenDpiY;
    if (dpiX <= 0 || dpiY <= 0)
        return;
    // At 120 the shift is 12, so a left of 100 becomes 125 + 12 = 137. Both edges move alike, so
    // the shift leaves the size alone.
    const int shiftX = (dpiX - 96) / 2;
    const int shiftY = (dpiY - 96) / 2;
    left = ScaleCoordinate(left, dpiX) + shiftX;
    right = ScaleCoordinate(right, dpiX) + shiftX;
    top = ScaleCoordinate(top, dpiY) + shiftY;
    bottom = ScaleCoordinate(bottom, dpiY) + shiftY;
}

void ScaleWindowForDpi(CWnd* window)
{
    if (!window || !window->GetSafeHwnd() || ScreenDpiX <= 0 || ScreenDpiY <= 0)
        return;
    CRect rect;
    window->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, but a child is moved in its parent's. The current
    // place is the input, so a second call would scale again.
    if (CWnd* parent = window->GetParent())
        parent->ScreenToClient(&rect);
    ScaleRectForDpi(rect.left, rect.top, rect.right, rect.bottom);
    window->MoveWindow(&rect, TRUE);
}

void ApplyButtonIcon(CButton& button)
{
    if (!button.GetSafeHwnd())
        return;
    button.SetIcon(IDI_HELP);
    button.SetHotIcon(IDI_HELP);
    // Help buttons are flat wherever they stand.
    button.SetFlatStyle();
    button.RedrawWindow();
}

void EnableTabTexture(CWnd* window)
{
    (void)window;
}

CString DirectoryOfPath(const CString& path)
{
    const int slash = path.ReverseFind(L'/');
    if (slash < 0)
        return CString();
    return path.Left(slash + 1);
}

CString GetModuleDirectory(const void* address)
{
    const CString folder = address ? GetModuleFolder(address) : GetProgramFolder();
    if (folder.IsEmpty())
        return CString();
    // A root folder already ends in a slash and must not get a second.
    if (folder.Right(1) == L"/")
        return folder;
    return folder + L"/";
}
