#pragma once
// Camera image effects: behaviours on a camera's object that get each image the camera drew
// (its viewport) and write the image shown (OnRenderImage), with render textures, blits and
// shaders found by name. A small filter kit (blur, brightness, focus blur, fish-eye and colour
// filters) is built on the same hook, each driven by its parameters.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace kesh {

// An image to draw into: a texture with a size that effects read and write.
class RenderTexture : public Texture2D {
    KESH_OBJECT(RenderTexture, Texture2D)
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : Texture2D(width, height) {}
    // Pooled images for an effect's intermediate steps.
    static RenderTexture* GetTemporary(int width, int height);
    static void ReleaseTemporary(RenderTexture* texture);
};

// A shader known by name. The renderer's own are "Sprites/Default" and "Sprites/Outline";
// Find returns null for any other name.
class Shader : public Asset {
    KESH_OBJECT(Shader, Asset)
public:
    static Shader* Find(const std::string& name);
    bool isSupported = true;
};

class Graphics {
public:
    // Copies `source` into `destination`, scaled to its size. A material is applied as far as
    // the renderer knows its effects (tint); otherwise the image is copied unchanged.
    static void Blit(const Texture2D* source, RenderTexture* destination, const Material* material = nullptr);
};

enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class ImageEffect : public MonoBehaviour {
    KESH_OBJECT(ImageEffect, MonoBehaviour)
public:
    // Called once per image of the camera on this object, in component order, while enabled.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination);
};

// Box blur, spread in pixels, repeated `iterations` times.
class BlurEffect : public ImageEffect {
    KESH_OBJECT(BlurEffect, ImageEffect)
public:
    float blurSpread = 0.6f;
    int iterations = 3;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

// Multiplies every colour by `brightness` (1: unchanged).
class BrightnessFilter : public ImageEffect {
    KESH_OBJECT(BrightnessFilter, ImageEffect)
public:
    float brightness = 1;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

// Blur growing from the image's centre to its edges, `size` pixels at the corners.
class FocusBlurFilter : public ImageEffect {
    KESH_OBJECT(FocusBlurFilter, ImageEffect)
public:
    float size = 1;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

// Barrel distortion by `distortion` (0: none).
class FishEyeFilter : public ImageEffect {
    KESH_OBJECT(FishEyeFilter, ImageEffect)
public:
    float distortion = 0.5f;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

// Blends towards grey by `amount`.
class GrayScaleFilter : public ImageEffect {
    KESH_OBJECT(GrayScaleFilter, ImageEffect)
public:
    float amount = 1;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

// Brightness (added) and contrast (around mid grey).
class BrightContrastFilter : public ImageEffect {
    KESH_OBJECT(BrightContrastFilter, ImageEffect)
public:
    float brightness = 0, contrast = 1;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

// Hue shift in degrees, saturation and value factors.
class HsvFilter : public ImageEffect {
    KESH_OBJECT(HsvFilter, ImageEffect)
public:
    float hue = 0, saturation = 1, value = 1;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

// Multiplies by a colour, blended in by `amount`.
class FullColorsFilter : public ImageEffect {
    KESH_OBJECT(FullColorsFilter, ImageEffect)
public:
    Color color = Color::white();
    float amount = 1;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace kesh
