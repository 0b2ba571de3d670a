// The UI layer's engine module: places root canvases and rebuilds layouts before event
// processing and again after LateUpdate, and submits every canvas's meshes to the draw list.

#include "engine/core/EngineAccess.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Raycasters.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace kesh {
namespace {

// Handles from Init, kept so that Shutdown can remove exactly these registrations.
int hookBeforeEvents = 0, hookAfterLate = 0, drawSource = 0;

// Runs twice a frame through the two hooks. Root canvases are placed first because layouts are
// worked out inside their rectangles.
void UpdateCanvases() {
    Canvas::UpdateRootCanvases();
    LayoutRebuilder::RebuildPending();
}

// Screen pixels to the renderer's design pixels.
Vector2 DesignScale() {
    // The lower bound of 1 keeps a zero-sized screen from dividing by zero. Each axis has its own
    // factor: a design width of 1920 on a 960-pixel screen would scale x by 2.
    return {static_cast<float>(Display::DesignWidth) / static_cast<float>(std::max(1, Screen::width())),
            static_cast<float>(Display::DesignHeight) / static_cast<float>(std::max(1, Screen::height()))};
}

// The graphic's material tints every vertex (its "_Color" and "_Alpha").
Color MaterialTint(Graphic* g) {
    const Material* material = g->materialForRendering();
    return material ? ResolveEffects(material, nullptr).tint : Color::white();
}

// Replaces the texture, vertices and indices of d in full, so d may arrive with old contents.
// Alpha is a product: a vertex at 0.8, a tint at 0.5 and an item alpha of 0.5 give 0.2.
void ToDrawMesh(const GraphicMesh& m, const Matrix4x4& toWorld, Vector2 scale, float alpha, Color tint, DrawMesh& d) {
    d.texture = m.texture;
    d.vertices.resize(m.vh.vertices.size());
    for (size_t i = 0; i < m.vh.vertices.size(); ++i) {
        const UIVertex& v = m.vh.vertices[i];
        Vector3 w = toWorld.MultiplyPoint(v.position);
        Color c = v.color * tint;
        c.a *= alpha;
        d.vertices[i] = {{w.x * scale.x, w.y * scale.y}, c, v.uv0};
    }
    d.indices.assign(m.vh.indices.begin(), m.vh.indices.end());
}

// The render mode, camera and plane distance come from the root canvas, while sorting and layer
// come from the canvas itself, so a nested canvas can sort on its own.
void DrawCanvas(Canvas* canvas, DrawList& list) {
    Canvas* root = canvas->rootCanvas();
    RenderMode mode = root->renderMode;
    bool world = mode == RenderMode::WorldSpace;
    Vector2 scale = world ? Vector2{1, 1} : DesignScale();
    for (const CanvasItem& item : WalkCanvas(canvas, WalkPurpose::Draw)) {
        if (item.alpha <= 0) continue;
        const Matrix4x4& toWorld = item.toWorld;
        Color tint = MaterialTint(item.graphic);
        for (const GraphicMesh& m : item.graphic->Meshes()) {
            // Tested before TakeMesh so that no mesh is taken from the list and left unused.
            if (m.vh.indices.empty()) continue;
            DrawMesh mesh = list.TakeMesh();
            ToDrawMesh(m, toWorld, scale, item.alpha, tint, mesh);
            if (world) {
                WorldDrawItem w;
                w.mesh = std::move(mesh);
                w.sortingLayer = canvas->sortingLayerID;
                w.sortingOrder = canvas->renderOrder();
                w.objectLayer = canvas->gameObject()->layer;
                list.AddWorld(std::move(w));
                continue;
            }
            ScreenDrawItem s;
            s.mesh = std::move(mesh);
            s.clip = item.clip;
            // The clip rectangle takes the same scale as the vertices, or it would cut in the
            // wrong place.
            if (item.clip)
                s.clipRect = {item.clipRect.x * scale.x, item.clipRect.y * scale.y, item.clipRect.width * scale.x,
                              item.clipRect.height * scale.y};
            s.sortKey = canvas->renderOrder();
            s.sortingLayer = canvas->sortingLayerID;
            s.sortingOrder = canvas->renderOrder();
            if (mode == RenderMode::ScreenSpaceCamera) {
                s.camera = PtrCast<Camera>(root->worldCamera);
                s.planeDistance = root->planeDistance;
            }
            list.AddScreen(std::move(s));
        }
    }
}

void DrawAll(DrawList& list) {
    for (Canvas* c : Canvas::All()) {
        if (!c->isActiveAndEnabled()) continue;
        // A nested canvas that does not override sorting gets no pass of its own here.
        if (c->isRootCanvas() || c->overrideSorting) DrawCanvas(c, list);
    }
}

void Init() {
    // Window pixels reach the UI through the renderer's letterbox.
    Input::SetWindowMapping([](Vector2 normalized) {
        // Goes from normalized to window pixels to design pixels, then divides by the design scale
        // to reach screen pixels: design x 600 at a factor of 2 is screen x 300.
        Resolution size = Display::windowSize();
        Vector2 design =
            Display::WindowToDesign({normalized.x * static_cast<float>(size.width), normalized.y * static_cast<float>(size.height)});
        Vector2 k = DesignScale();
        return Vector2{design.x / k.x, design.y / k.y};
    });
    // World objects under the pointer: screen pixels through the main camera.
    Physics2DRaycaster::SetScreenToWorld([](Vector2 screen) {
        Camera* cam = Camera::main();
        Vector2 k = DesignScale();
        // With no main camera the screen point is returned unscaled.
        if (!cam) return screen;
        Vector3 w = cam->ScreenToWorldPoint({screen.x * k.x, screen.y * k.y, 0});
        return Vector2{w.x, w.y};
    });
    // The first pass lets events meet up-to-date rectangles; the second lays out what scripts
    // changed before drawing.
    hookBeforeEvents = Engine::AddHook(EnginePhase::Input, UpdateCanvases, 50);
    hookAfterLate = Engine::AddHook(EnginePhase::LateUpdate, UpdateCanvases, 1000);
    drawSource = DrawList::AddSource(DrawAll, 100);
}

// Undoes Init and drops the layout rebuilder's state, so a later Init starts with nothing left
// over and no hook registered twice.
void Shutdown() {
    Engine::RemoveHook(hookBeforeEvents);
    Engine::RemoveHook(hookAfterLate);
    DrawList::RemoveSource(drawSource);
    Input::SetWindowMapping(nullptr);
    Physics2DRaycaster::SetScreenToWorld(nullptr);
    EngineAccess::Clear<LayoutRebuilder>();
}

}  // namespace

// Part of the library's registration.
void RegisterUiModule() { Engine::RegisterModule({"ui", 30, Init, nullptr, Shutdown}); }

}  // namespace kesh
