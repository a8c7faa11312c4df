#pragma once
// PNG files of painted images, for previews and picture checks.
#include <string>

#include "app/art/image.h"

namespace app::art {

// False (with the reason in the log) when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);
// The picture in a PNG file as straight-alpha RGBA8; an empty image (and a log line) when the file
// is missing or not a picture.
Image LoadPng(const std::string& path);

}  // namespace app::art
