#pragma once
// Bytes as an image file. A picture that decodes must encode, and decode again to the same size
// and the same pixels.

#include <cstring>
#include <string>

#include "engine/render/Texture2D.h"

namespace kesh::fuzz {

// Empty when the bytes were refused or went through soundly, else what went wrong.
inline std::string ImageFault(const std::string& bytes) {
    ImageData image;
    if (!DecodePng(bytes, image)) return {};
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return "a decoded image has no pixels or the wrong number of them";
    std::string png;
    if (!EncodePng(image, png)) return "a decoded image does not encode";
    ImageData again;
    if (!DecodePng(png, again)) return "an encoded image does not decode";
    if (again.width != image.width || again.height != image.height) return "an image changed size through encode and decode";
    if (std::memcmp(again.pixels.data(), image.pixels.data(), image.pixels.size() * sizeof(Color32)) != 0)
        return "an image changed its pixels through encode and decode";
    return {};
}

}  // namespace kesh::fuzz
