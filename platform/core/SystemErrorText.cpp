#include "platform/core/SystemErrorText.h"

#include <cerrno>
#include <cstring>

namespace {

struct ErrorText {
    int code;
    const wchar_t* text;
};

// The errors a file read or write meets in practice.
const ErrorText kTexts[] = {
    {EACCES, L"没有权限"},
    {EPERM, L"不允许这样操作"},
    {ENOENT, L"文件或文件夹不存在"},
    {ENOTDIR, L"路径中有一部分不是文件夹"},
    {EISDIR, L"这是一个文件夹"},
    {EEXIST, L"文件已经存在"},
    {EROFS, L"文件系统是只读的"},
    {ENOSPC, L"磁盘空间不足"},
    {EDQUOT, L"超出了磁盘配额"},
    {EFBIG, L"文件太大"},
    {ENAMETOOLONG, L"文件名太长"},
    {ELOOP, L"符号链接的层次太多"},
    {EIO, L"输入输出错误"},
    {EBUSY, L"文件正被占用"},
    {ETXTBSY, L"文件正被占用"},
    {EMFILE, L"打开的文件太多"},
    {ENFILE, L"打开的文件太多"},
    {ENOMEM, L"内存不足"},
    {EXDEV, L"不能跨文件系统移动文件"},
    {ESTALE, L"网络文件已失效"},
};

} // namespace

CString SystemErrorText(int code)
{
    for (const ErrorText& each : kTexts) {
        if (each.code == code)
            return CString(each.text);
    }
    char buffer[256] = {};
    // The GNU strerror_r returns the text, which may or may not be the buffer.
    const char* system = strerror_r(code, buffer, sizeof buffer);
    CString text;
    text.Format(L"系统错误 %d（%s）", code, CString(system ? system : "").GetString());
    return text;
}
