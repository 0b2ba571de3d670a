#pragma once
// ImageReaderController: a scene component, registered under its key, that loads pictures from
// "<folderName>/<key><extraName>/<file name>" through its own cache and shows them on UI images.

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "framework/core/assets/ResourceReaderPool.h"

namespace kesh {

class ImageReaderController : public MonoBehaviour {
    KESH_OBJECT(ImageReaderController, MonoBehaviour)
public:
    // Every registered image reader by key; a destroyed reader reads as none and frees its key.
    static std::map<std::string, Ptr<ImageReaderController>>& readerDic() { return Run().readerDic; }

    std::string key;
    // Appended directly to the key to form the middle folder.
    std::string extraName;
    int max = 10;
    std::string folderName = "Images";
    std::unique_ptr<ResourceReaderPool> readerPool;

    void Start() override;

    static ImageReaderController* GetImageController(const std::string& key);
    std::string ImagePath(const std::string& fileName) const { return folderName + "/" + key + extraName + "/" + fileName; }

    // Loads the sprite (texture) in a routine on this reader and shows it on the image.
    void SetImage(const std::string& fileName, Image* image);
    void SetImage(const std::string& fileName, RawImage* image);

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::map<std::string, Ptr<ImageReaderController>> readerDic;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
