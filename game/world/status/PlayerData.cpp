/*
 * Asks the chapter service for the chapter on every call, and gives null without a service.
 */
#include "game/world/status/PlayerData.h"

#include "game/world/WorldServices.h"

namespace kesh {

std::shared_ptr<const ChapterVO> PlayerData::ChapterVo() const {
    IChapters* chapters = WorldServices::Chapters();
    return chapters ? chapters->CurrentChapter() : nullptr;
}

}  // namespace kesh
