#pragma once
// Set-up shared by every test program: offscreen windows and a fixed
// environment, before anything of the platform is used.

namespace platform::testing {
void InitTestEnvironment(int& argc, char** argv);
} // namespace platform::testing
