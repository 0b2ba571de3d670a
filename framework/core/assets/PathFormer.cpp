/*
 * Turns a PathType into a folder path by asking Application at each call; PathFormer fills its
 * rootPath from the result.
 */
#include "framework/core/assets/PathFormer.h"

#include "engine/scene/Application.h"

namespace kesh {

std::string StandardFolder(PathType type) {
    switch (type) {
    case PathType::data: return Application::dataPath();
    // The read-only data shipped with the content.
    case PathType::streaming: return Application::dataPath() + "/StreamingAssets";
    case PathType::persisten: return Application::persistentDataPath();
    case PathType::temporary: return Application::temporaryCachePath();
    }
    // RootPathInit checks for this empty result and then keeps its earlier rootPath.
    return {};
}

}  // namespace kesh
