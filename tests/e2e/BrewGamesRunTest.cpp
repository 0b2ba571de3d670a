// The brewing pot played headless from New Game (content/Scripts/brew-games.txt): the five
// ingredients picked up in the boy's rooms, dragged from the bag onto the pot in its window; the
// game's status and the used props are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

Json BrewSaved(const Json& store, const char* entry) {
    if (!store.is_object() || !store.contains(entry) || !store[entry].is_string()) return Json();
    return Json::parse(store[entry].get<std::string>(), nullptr, false);
}

TEST(BrewGamesRun, TheFiveIngredientsArePickedUpAndBrewedFromTheBag) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "brew-games.txt", 9000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("brew games script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "读取资源不存在"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    Json statuses = BrewSaved(store, "MiniGameStatusSaveManager");
    ASSERT_TRUE(statuses.is_object()) << store.dump();
    EXPECT_EQ(statuses["statusDatas"].value("C1_GG15_Brew", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("MiniGameWindowC1_GG15_Brew", 0), 2) << "the window closed";
    // Each ingredient is owned and used.
    Json props = BrewSaved(store, "PropItemSaveManager");
    ASSERT_TRUE(props.is_object() && props.contains("propItemDatas")) << store.dump();
    for (const char* item : {"Item_FireWeed", "Item_Honey", "Item_InsertPowder", "Item_Snow", "Item_LuckyPotion"})
        EXPECT_TRUE(props["propItemDatas"].contains(item) && props["propItemDatas"][item].value("isUsed", false)) << item << "\n"
                                                                                                                 << props.dump();
}

}  // namespace
