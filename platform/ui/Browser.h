#pragma once
// Opens an address (a help page) in the default web browser; false when no
// browser could be started. Under test, BrowserHook records the address
// instead.

bool OpenInBrowser(const wchar_t* address);
