#pragma once
// The library's own images, registered by id when the library loads.

// Registers every image file of the library's res/ folder under its id.
void RegisterLoomerImages();
