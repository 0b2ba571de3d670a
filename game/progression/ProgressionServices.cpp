/*
 * Connects the world layer's service interfaces to the progression classes that do the work. The
 * adapters hold no data: each call is forwarded to VellicorGameManager, GameController or
 * TMPParserTranser. Constructing the run state performs the whole binding, so registering that
 * state is enough to have it done at every engine start.
 */
#include "game/progression/ProgressionServices.h"

#include <memory>
#include <utility>

#include "engine/core/RunState.h"
#include "game/progression/GameController.h"
#include "game/progression/SocialManager.h"
#include "game/progression/TMPParserTranser.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/WorldServices.h"

namespace kesh {

namespace {

class GameModeGate : public IGameModeGate {
public:
    bool ScrollDraging() const override { return VellicorGameManager::scrollDraging(); }
    void InStoryModel(std::function<void()> done) override { VellicorGameManager::InStoryModel(std::move(done)); }
    void InPlayModel(std::function<void()> done) override { VellicorGameManager::InPlayModel(std::move(done)); }
};

class Chapters : public IChapters {
public:
    // Returns null when no chapter is stored, so callers must check the result.
    std::shared_ptr<const ChapterVO> CurrentChapter() override { return GameController::Instance().GetCurChapter(); }
};

class RichText : public IRichText {
public:
    std::string TextTransRich(const std::string& text) override { return TMPParserTranser::TextTransRich(text); }
};

}  // namespace

void BindGameModeGate() { WorldServices::BindGates(std::make_unique<GameModeGate>()); }

void BindProgressionServices() {
    // Installs the framework's input gates, which are separate from the world's gate bound next.
    VellicorGameManager::InstallGates();
    BindGameModeGate();
    WorldServices::BindChapters(std::make_unique<Chapters>());
    WorldServices::BindRichText(std::make_unique<RichText>());
    SocialManager::Internal_BindWorld();
}

namespace {
// Made at every engine start after the world's and the framework's state: binds the layer's
// services into them for the run.
struct ProgressionServicesState {
    ProgressionServicesState() { BindProgressionServices(); }
};
}  // namespace

// Registration calls this after the library's other run states, so those already exist when the
// constructor binds the services.
void RegisterProgressionServicesRun() { RunState::Register<ProgressionServicesState>(); }

}  // namespace kesh
