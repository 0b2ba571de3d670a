#pragma once
// Checks shared by the tests of graphics that keep their meshes between frames.

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Graphic.h"

namespace kesh::test {

// Mesh rebuilds over `frames` frames.
inline std::uint64_t RebuildsOver(int frames) {
    std::uint64_t before = Graphic::MeshRebuildCount();
    Engine::Step(frames);
    return Graphic::MeshRebuildCount() - before;
}

// The graphic's kept mesh is the one a fresh build of the same inputs makes now.
inline void ExpectKeptMeshIsFresh(Graphic* g, const char* name) {
    const auto& kept = g->Meshes();
    ASSERT_EQ(kept.size(), 1u) << name;
    VertexHelper fresh;
    g->BuildMesh(fresh);
    ASSERT_EQ(kept[0].vh.vertices.size(), fresh.vertices.size()) << name;
    for (size_t i = 0; i < fresh.vertices.size(); ++i) {
        EXPECT_EQ(kept[0].vh.vertices[i].position, fresh.vertices[i].position) << name << " vertex " << i;
        EXPECT_EQ(kept[0].vh.vertices[i].color, fresh.vertices[i].color) << name << " vertex " << i;
        EXPECT_EQ(kept[0].vh.vertices[i].uv0, fresh.vertices[i].uv0) << name << " vertex " << i;
    }
    EXPECT_EQ(kept[0].vh.indices, fresh.indices) << name;
}

}  // namespace kesh::test
