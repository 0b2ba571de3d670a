#pragma once
// Camera image effects: behaviours on a camera's object that get each image the camera drew
// (its viewport) and write the image shown (OnRenderImage), with render textures, blits and
// shaders found by name. A small filter kit (blur, brightness, focus blur, fish-eye and colour
// filters) is built on the same hook, each driven by its parameters.

#include <memory>
#include <string>

#include "engine/core/Matrix.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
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

// A shader known by name. The renderer's own are "Sprites/Default" and "Sprites/Outline"; any
// other is content, "Shaders/<name>.shader.json" ({"pass": ..}), and Find returns null when there
// is no such file. A content shader's pass is one of the image passes Graphics::Blit runs:
// "reprojectBlur", "accumulate", "directionalBlur", "depth"; another pass copies the image.
class Shader : public Asset {
    KESH_OBJECT(Shader, Asset)
public:
    static Shader* Find(const std::string& name);
    bool isSupported = true;
    std::string pass;
};

class Graphics {
public:
    // Copies `source` into `destination`, scaled to its size. A material whose shader has an image
    // pass runs it with the material's properties (an "accumulate" pass blends over what
    // `destination` holds); another material is applied as far as the renderer knows its
    // effects (tint); otherwise the image is copied unchanged.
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

// The view-projection of a camera as its image filters see it: the orthographic projection of
// its view times its world-to-camera matrix (the camera looking down +z, its view space down -z).
Matrix4x4 CameraProjectionMatrix(const Camera& camera);
Matrix4x4 CameraWorldToCameraMatrix(const Camera& camera);

// The camera filters below each pass the image through a shader found by name when the object
// starts (a filter whose shader is unsupported switches itself off) and a material made from it
// on the first image; without the shader the image is copied unchanged.
class ShaderImageFilter : public ImageEffect {
    KESH_OBJECT(ShaderImageFilter, ImageEffect)
public:
    Ptr<Shader> SCShader;
    float TimeX = 1;
    void Start() override;
    // Made on first use from the shader; not a field, never saved.
    Material* SCMaterial() const { return material_.get(); }

protected:
    virtual const char* ShaderName() const = 0;
    // The material, made once; null without a shader.
    Material* EnsureMaterial();
    void DropMaterial() { material_.reset(); }
    Camera* MyCamera();
    void AskDepth(bool on);

private:
    std::unique_ptr<Material> material_;
    Ptr<Camera> camera_;
    bool askedDepth_ = false;
};

// Blur by reprojection: each pixel's position seen by the previous image's view-projection.
class MotionBlurFilter : public ShaderImageFilter {
    KESH_OBJECT(MotionBlurFilter, ShaderImageFilter)
public:
    int size = 2;
    float BlurSize = 0.5f;
    Matrix4x4 _previousViewProjectionMatrix = ZeroMatrix();
    void OnEnable() override { AskDepth(true); }
    void OnDisable() override { DropMaterial(); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
    static Matrix4x4 ZeroMatrix() {
        Matrix4x4 z;
        for (auto& column : z.m)
            for (float& v : column) v = 0;
        return z;
    }

protected:
    const char* ShaderName() const override { return "ScreenFilter/MotionBlurWithDepthTexture"; }
};

// Blur by accumulation: each image blended over the images before it.
class MotionBlurFilter2 : public ShaderImageFilter {
    KESH_OBJECT(MotionBlurFilter2, ShaderImageFilter)
public:
    float m_blurAmount = 0.1f;
    std::unique_ptr<RenderTexture> m_accumulationTexture;
    // How many times the accumulation image was made: once, then again at each new size.
    int accumulationRestarts = 0;
    void OnEnable() override { AskDepth(true); }
    void OnDisable() override { DropMaterial(); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

protected:
    const char* ShaderName() const override { return "ScreenFilter/MotionBlurExample"; }
};

// Blur along the camera's own movement since the previous image.
class MotionBlurFilter3 : public ShaderImageFilter {
    KESH_OBJECT(MotionBlurFilter3, ShaderImageFilter)
public:
    int size = 2;
    bool hasLastPos = false;  // lastPos is unset until the first image
    Vector3 lastPos;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

protected:
    const char* ShaderName() const override { return "ScreenFilter/MotionBlur"; }
};

// Shows the camera's depth.
class DepthTextureTest : public ShaderImageFilter {
    KESH_OBJECT(DepthTextureTest, ShaderImageFilter)
public:
    void OnEnable() override { AskDepth(true); }
    void OnDisable() override { AskDepth(false); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

protected:
    const char* ShaderName() const override { return "Custom/DepthTest"; }
};

}  // namespace kesh
