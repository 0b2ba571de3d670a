// Registration of the engine_render library: its types, engine modules and resource loaders.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlEvents.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

namespace kesh {

// Defined beside the code they start.
void RegisterRenderModule();
// These are declared here by hand, so name, signature and namespace must match the definitions; a
// mismatch shows up only when linking.
void RegisterMaterialLoader();
void RegisterSpriteLoaders();
void RegisterDrawListRun();
void RegisterShaderLoader();

void RegisterEngineRenderTypes() {
    // When BeginLibrary returns false nothing below runs: no type, loader or run data is
    // registered by this call.
    if (!TypeRegistry::Get().BeginLibrary("engine_render")) return;
    RegisterType<kesh::Camera>();
    RegisterType<kesh::RenderTexture>();
    RegisterType<kesh::Shader>();
    RegisterType<kesh::ImageEffect>();
    RegisterType<kesh::BlurEffect>();
    RegisterType<kesh::BrightnessFilter>();
    RegisterType<kesh::FocusBlurFilter>();
    RegisterType<kesh::FishEyeFilter>();
    RegisterType<kesh::GrayScaleFilter>();
    RegisterType<kesh::BrightContrastFilter>();
    RegisterType<kesh::HsvFilter>();
    RegisterType<kesh::FullColorsFilter>();
    RegisterType<kesh::Light2D>();
    RegisterType<kesh::Volume>();
    // LineRenderer comes before its base class Renderer, so the list does not follow inheritance.
    RegisterType<kesh::LineRenderer>();
    RegisterType<kesh::Material>();
    RegisterType<kesh::Renderer>();
    RegisterType<kesh::SortingLayerSettings>();
    RegisterType<kesh::Sprite>();
    RegisterType<kesh::SpriteSheet>();
    RegisterType<kesh::SpriteRenderer>();
    RegisterType<kesh::SortingGroup>();
    RegisterType<kesh::Texture2D>();
    RegisterRenderModule();
    // Ties the ".mat.json" and ".mat" endings to LoadMaterial for the Material type.
    RegisterMaterialLoader();
    RegisterSpriteLoaders();
    RegisterType<kesh::TrailRenderer>();
    // Run data goes to RunState instead of the type registry; each RunData is nested in the class
    // it belongs to.
    RunState::Register<SortingLayers::RunData>();
    RunState::Register<Renderer::RunData>();
    RunState::Register<SdlEvents::RunData>();
    RegisterDrawListRun();
    // ShaderImageFilter leaves ShaderName pure virtual, so RegisterType is used here with a class
    // that cannot be instantiated. The four filters after it each supply a shader name.
    RegisterType<kesh::ShaderImageFilter>();
    RegisterType<kesh::MotionBlurFilter>();
    RegisterType<kesh::MotionBlurFilter2>();
    RegisterType<kesh::MotionBlurFilter3>();
    RegisterType<kesh::DepthTextureTest>();
    RegisterShaderLoader();
}

}  // namespace kesh
