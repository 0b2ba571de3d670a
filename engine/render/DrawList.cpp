#include "engine/render/DrawList.h"

#include <algorithm>

namespace kesh {

void DrawMesh::AddQuad(const Vector2 pos[4], const Vector2 uv[4], const Color col[4]) {
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], col[i], uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void DrawMesh::AddQuad(const Vector2 pos[4], const Vector2 uv[4], Color col) {
    const Color cols[4] = {col, col, col, col};
    AddQuad(pos, uv, cols);
}

void DrawMesh::Append(const DrawMesh& other) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int i : other.indices) indices.push_back(base + i);
}

void DrawList::AddWorld(WorldDrawItem item) {
    if (item.mesh.indices.empty()) return;
    item.sequence = nextSequence++;
    world.push_back(std::move(item));
}

void DrawList::AddScreen(ScreenDrawItem item) {
    if (item.mesh.indices.empty()) return;
    item.sequence = nextSequence++;
    screen.push_back(std::move(item));
}

void DrawList::Clear() {
    world.clear();
    screen.clear();
    nextSequence = 0;
}

DrawList& DrawList::Current() {
    static DrawList list;
    return list;
}

namespace {
struct SourceEntry {
    int id;
    int order;
    DrawList::Source fn;
};
std::vector<SourceEntry>& Sources() {
    static std::vector<SourceEntry> sources;
    return sources;
}
int nextSourceId = 1;
}  // namespace

int DrawList::AddSource(Source source, int order) {
    int id = nextSourceId++;
    auto& s = Sources();
    s.push_back({id, order, std::move(source)});
    std::stable_sort(s.begin(), s.end(), [](const SourceEntry& a, const SourceEntry& b) { return a.order < b.order; });
    return id;
}

void DrawList::RemoveSource(int id) {
    std::erase_if(Sources(), [id](const SourceEntry& e) { return e.id == id; });
}

void DrawList::Internal_RunSources(DrawList& list) {
    std::vector<Source> run;
    for (auto& e : Sources()) run.push_back(e.fn);
    for (auto& f : run) f(list);
}

}  // namespace kesh
